/*
 * Runs dungeon generator scripts, both inline texts and the shipped episodes' files, and checks
 * the floors they leave and what the error screen reports. Inline texts go straight to
 * Script::rungeneratorscript; files go through Game::createdungeon, which takes an episode's
 * script names and gives way to a generator= launch argument. Floors, styles, switches and reports
 * live in global state and pile up from one script to the next. Loops therefore call
 * resetscripting() before each case, and the counts that follow are for that case alone.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <unistd.h>

#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/app/ApplicationMain.h"
#include "game/config/LaunchArguments.h"
#include "game/data/Cells.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/Script.h"
#include "game/state/RunEpisode.h"
#include "lumenkit/Random.h"
#include "kit/app/LaunchOptions.h"
#include "elements/dungeon/Floor.h"
#include "states/frontend/Errorstate.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/ScriptFixture.h"

namespace {

class GeneratorScript : public ScriptFixture {
protected:
    // Gives the live global list, not a copy, so it reflects the latest script run, and a reset or
    // a second build changes what it shows.
    static std::vector<elements::Floor::Ptr>& floors() { return states::Dungeon::state().floor; }
    // The error screen's reports so far, each as the screen shows it; a report replaces
    // the one before, so only the last one's lines are kept.
    static std::vector<std::vector<std::string>> reports() {
        const auto& e = states::Errorstate::state();
        // With two reports both entries would hold the second one's lines. Element 0 is the first
        // report only while the size is 1, which is why the tests assert the size before reading
        // it.
        return std::vector<std::vector<std::string>>(static_cast<std::size_t>(e.reports),
                                                     e.errortext);
    }
    using Kind = elements::DungeonBlockType;
    // The contestants standing on a floor, each with its own party-mode template.
    static int teammates(const elements::Floor& f) {
        // A TEAMMATE node counts only if its template's animation is "player" plus its own name in
        // lower case, so a template named "Warrior" needs "playerwarrior". Nodes without a
        // template are passed over before the name is read.
        int n = 0;
        for (const auto& node : f.nodes)
            if (node->type == Kind::TEAMMATE && node->enemytemplate &&
                node->enemytemplate->combatAnimation ==
                    "player" + Cells::lower(node->enemytemplate->name))
                ++n;
        return n;
    }
    // The kinds of a floor's nodes that are part of the map, in node order.
    static std::vector<Kind> kinds(const elements::Floor& f) {
        std::vector<Kind> out;
        // Invisible nodes stay in the floor's node list, so counting on f.nodes directly would
        // include places the map doesn't have.
        for (const auto& n : f.nodes)
            if (n->type != Kind::INVISIBLE) out.push_back(n->type);
        return out;
    }
};

TEST_F(GeneratorScript, BlankTextRunsNothing) {
    // The planted error shows that a blank text returns before the error state is cleared; a run
    // that started would not leave "earlier" standing.
    Script::state().error = "earlier";
    Script::rungeneratorscript("   ", "blank");
    EXPECT_TRUE(floors().empty());
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(Script::state().error, "earlier");
}

TEST_F(GeneratorScript, FloorsComeInPairsOfOneStyle) {
    // One style is taken from the back of the list for every two floors: floors 1 and 2 share 6,
    // floor 3 takes 5, and 4 is left over for the check after the loop.
    states::Dungeon::state().stylelist = {4, 5, 6};
    Script::rungeneratorscript("addfloor(); addfloor(); addfloor();", "pairs");
    ASSERT_EQ(floors().size(), 3u);
    const std::int32_t styles[] = {6, 6, 5};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(floors()[i]->depth, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(static_cast<int>(floors()[i]->style.value()), styles[i]);
        EXPECT_TRUE(floors()[i]->theme.starts_with("music_combat"));
        // addfloor() without an argument only creates the floor; a layout name appears once a
        // template is asked for.
        EXPECT_TRUE(floors()[i]->templatename.empty());
    }
    EXPECT_EQ(states::Dungeon::state().stylelist, std::vector<std::int32_t>{4});
    EXPECT_TRUE(reports().empty());
}

TEST_F(GeneratorScript, AnOddFloorWithoutStylesLeftHasNone) {
    Script::rungeneratorscript("addfloor(\"normal\");", "nostyle");
    ASSERT_EQ(floors().size(), 1u);
    // No style list is set up here, so the first floor has nothing to draw. That is no error: the
    // style stays without a value, and the layout and start position are still filled in.
    EXPECT_FALSE(floors()[0]->style.has_value());
    EXPECT_TRUE(floors()[0]->templatename.starts_with("normal_"));
    EXPECT_TRUE(floors()[0]->playerstartposition);
}

TEST_F(GeneratorScript, TheSwitchesDefaultToOnAndHoldForLaterFloors) {
    states::Dungeon::resetfornewplayer();
    // Both switches are called without an argument, which must mean on.
    Script::rungeneratorscript("usestandardenemies(); useitempositionsforother();"
                               "addfloor(\"normal\");",
                               "switches");
    // This second script touches neither switch, so its floor shows that the settings outlive the
    // script that made them. Its floor is also added to the first one instead of replacing it.
    Script::rungeneratorscript("addfloor(\"normal\");", "next");
    ASSERT_EQ(floors().size(), 2u);
    for (const auto& f : floors()) {
        const auto k = kinds(*f);
        EXPECT_GE(std::count(k.begin(), k.end(), Kind::ENEMY), 2) << f->depth;
    }
    EXPECT_TRUE(GeneratorFunctions::state()._usestandardenemies);
    EXPECT_TRUE(GeneratorFunctions::state()._useitempositionsforother);
    Script::rungeneratorscript("usestandardenemies(false);", "off");
    EXPECT_FALSE(GeneratorFunctions::state()._usestandardenemies);
    // Both switches answer by name on the class too.
    const dyn::Class& cls = GeneratorFunctions::reflection();
    // Writing through the class must reach the same field that the C++ state reads, so the switch
    // turned off just above is seen as on again.
    cls.setStatic("_usestandardenemies", dyn::Value(true));
    EXPECT_TRUE(GeneratorFunctions::state()._usestandardenemies);
    EXPECT_TRUE(cls.getStatic("_useitempositionsforother").truth());
}

TEST_F(GeneratorScript, ContentRecordsArePlacedOnTheFloor) {
    // The last statement stores the result of a comparison: the shop looked up at the UPGRADE node
    // must be null, so chattyblacksmith becomes true. The check of that flag at the end thus also
    // proves the null lookup.
    Script::rungeneratorscript(
        "var f = addfloor();"
        "f.templategenerate(\"graph_tutorial2\", [], [\"Frog\"], [], [\"Dagger\"],"
        "  [shop([\"Dagger\"], [3]), upgrade()], [], false);"
        // The records by name: SHOP is kind 8, UPGRADE 6; a node without one gives null.
        "f.getshop(f.findnode(8)).chattyshopkeeper = true;"
        "f.getsmith(f.findnode(6)).chattyblacksmith = f.getshop(f.findnode(6)) == null;",
        "nodes");
    ASSERT_TRUE(reports().empty());
    const elements::Floor& f = *floors()[0];
    EXPECT_EQ(f.templatename, "graph_tutorial2");
    const auto k = kinds(f);
    // Exactly one of each is expected: the enemy, the item, the shop and the upgrade handed to the
    // template, plus the stairs.
    for (Kind want : {Kind::ENEMY, Kind::ITEM, Kind::SHOP, Kind::UPGRADE, Kind::STAIRS})
        EXPECT_EQ(std::count(k.begin(), k.end(), want), 1) << static_cast<int>(want);
    ASSERT_EQ(f.shops.size(), 1u);
    ASSERT_TRUE(f.shops[0]->contents && f.shops[0]->contents->size() == 1u);
    EXPECT_EQ(f.shops[0]->contents->at(0)->rewardname, "Dagger");
    // A shop entry keeps its price in the level field, so the 3 from the script's price list is
    // looked for here.
    EXPECT_EQ(f.shops[0]->contents->at(0)->level, 3) << "the price given";
    // The lookup by node has to return the very record held in the floor's list, because a script
    // changes shops and smiths through it.
    EXPECT_EQ(f.getshop(f.findnode(Kind::SHOP).get()), f.shops[0]);
    EXPECT_EQ(f.getsmith(f.findnode(Kind::UPGRADE).get()), f.anvils.at(0));
    EXPECT_TRUE(f.shops[0]->chattyshopkeeper);
    EXPECT_TRUE(f.anvils.at(0)->chattyblacksmith);
}

TEST_F(GeneratorScript, ListsAndHelpersAreBound) {
    states::Dungeon::resetfornewplayer();
    // Copied before the script runs, so the comparison below uses the list as it was at the start.
    const auto level1 = *states::Dungeon::levelenemies(1);
    // Each condition that holds adds one floor, so the floor count tells whether all of them held:
    // the first floor, one for pick, rand and chance, one for the missing final boss, the floor
    // named last, and one for Barnaby make five. The ordinary level 1 enemy on the first boss
    // floor must not count as a final boss.
    Script::rungeneratorscript("var f = addfloor(\"boss\");"
                               "if (pick == rand && chance(100) && !chance(0)) addfloor();"
                               "f.addenemies([level1enemies[0]], []);"
                               "if (getfinalboss() == null) addfloor();"
                               "var last = addfloor(\"boss\");"
                               "last.addenemies([], [\"Barnaby\"]);"
                               "if (getfinalboss() == \"Barnaby\") addfloor(\"boss\");",
                               "bound");
    // The streamed text is evaluated only when the assertion fails, so reports()[0] is not read
    // while the list is empty.
    ASSERT_TRUE(reports().empty()) << reports()[0][0];
    ASSERT_EQ(floors().size(), 5u);
    EXPECT_EQ(floors()[0]->findnode(Kind::ENEMY)->enemytemplate->name, level1.at(0).toString());
    // Index 3 is the floor the script calls last; the floors at 1 and 2 come from the conditions
    // before it.
    EXPECT_EQ(floors()[3]->findnode(Kind::ENEMY)->enemytemplate->name, "Barnaby");
}

TEST_F(GeneratorScript, FailuresShowTheErrorScreenNamingTheFile) {
    struct Case {
        const char* script;
        // Floors standing after the failure. Statements that ran before a runtime fault keep their
        // effect, so the first addfloor() counts; a text that doesn't parse runs nothing and
        // leaves 0.
        std::size_t floors;
        const char* detail;
    };
    // A game operation's own error and a limit are shown in their words, with the line.
    for (Case c :
         {Case{"addfloor(); shop(\"Dagger\");", 1,
               "Error creating shop: Generator expects item list to be an "
               "array of strings, but it isn't."},
          Case{"addfloor(); shop([\"Dagger\"], 3);", 1,
               "Error creating shop: Generator expects price list to be an "
               "array of ints, but it isn't."},
          Case{"addfloor();\nvar a = [];\na[16777215] = 1;", 1, "Array index too large: 16777215"},
          Case{"addfloor(; addfloor();", 0, "Unexpected \";\""}}) {
        SCOPED_TRACE(c.script);
        resetscripting();
        Script::rungeneratorscript(c.script, "data/text/generators/broken.scx");
        EXPECT_EQ(floors().size(), c.floors);
        ASSERT_EQ(reports().size(), 1u);
        // Copied by value, because reports() returns a temporary that is gone at the end of this
        // statement.
        const auto lines = reports()[0];
        // Indexes up to 7 are read below, so the test has to stop here if the screen shows fewer
        // lines.
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[0], "Error! There's a problem with the script in this generator file:");
        EXPECT_EQ(lines[1], "\"[yellow]data/text/generators/broken.scx[]\"");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], "The game can't continue, so we're returning to the title screen.");
        EXPECT_EQ(lines[4], "(The game might be unstable now, so you should probably restart.)");
        EXPECT_EQ(lines[6], "[gray]Error details:[]");
        EXPECT_EQ(lines[7], c.detail);
    }
}

TEST_F(GeneratorScript, EveryShippedEpisodeBuildsItsDungeon) {
    int episodes = 0;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            SCOPED_TRACE(c->name + " " + e->episodename);
            resetscripting();
            EXPECT_TRUE(Game::createdungeon(e->generator));
            EXPECT_TRUE(reports().empty()) << reports()[0][0];
            // The finale: three floors of contestants, then the host's stage.
            const bool finale = c->name == "Backstage";
            ASSERT_EQ(floors().size(), finale ? 4u : 6u);
            for (const auto& f : floors()) {
                // Only the last floor of the finale is the stage. It holds ZIZARAVA in place of
                // stairs, while in the other episodes even the sixth floor must have its stairs.
                const bool stage = finale && f == floors().back();
                EXPECT_TRUE(f->playerstartposition) << f->depth;
                EXPECT_TRUE(f->findnode(stage ? Kind::ZIZARAVA : Kind::STAIRS)) << f->depth;
                // Both directions are checked: the stage has the FINALE style and no other floor
                // does. A floor without a style compares unequal, so it passes as an ordinary one.
                EXPECT_EQ(f->style == elements::FloorStyle::FINALE, stage) << f->depth;
                if (finale && !stage) {
                    EXPECT_EQ(teammates(*f), 2) << f->depth;
                }
            }
            if (!finale) {
                EXPECT_FALSE(Game::checkfinalboss().isNull());
            }
            ++episodes;
        }
    // Without this the test would pass on empty game data, since the loops would then check
    // nothing.
    EXPECT_GT(episodes, 0);
}

// A player sees where an episode is: its floors stand in areas of its own, the same on every
// run, and a late episode opens neither in the area nor on the layout of its character's first
// at one seed.
TEST_F(GeneratorScript, EachEpisodeOpensInItsOwnAreasWhateverTheRunsPool) {
    using elements::FloorStyle;
    struct Opening {
        std::optional<FloorStyle> area;
        std::string layout;
    };
    // Builds the episode's dungeon and returns its floors' styles in order. With pool set, the
    // run's style list is filled and shuffled first, so that comparing two calls shows whether the
    // episode depends on it.
    const auto build = [&](const elements::templates::EpisodeTemplate& e, bool pool) {
        resetscripting();
        if (pool) {
            states::Dungeon::state().stylelist = Game::getstylelist();
            lumenkit::Random::set_seed(11);
            lumenkit::Random::shuffle(states::Dungeon::state().stylelist);
        }
        // Seeded again after the shuffle, which uses up random draws of its own. Both variants
        // thus enter the generator with the same random state, and the pool is the only difference
        // left.
        lumenkit::Random::set_seed(5);
        EXPECT_TRUE(Game::createdungeon(e.generator));
        std::vector<std::optional<FloorStyle>> areas;
        for (const auto& f : floors()) areas.push_back(f->style);
        return areas;
    };
    std::map<std::string, std::map<int, Opening>> openings;
    for (const auto& c : Gamedata::state().charactertemplates) {
        // The finale has four floors, not six, and would fail the size check below.
        if (c->name == "Backstage") continue;
        for (const auto& e : c->episodes) {
            SCOPED_TRACE(c->name + " " + e->episodename);
            const auto own = build(*e, false);
            ASSERT_EQ(own.size(), 6u);
            EXPECT_EQ(build(*e, true), own) << "the run's shuffled pool moved an area";
            // Stops one short of the end: with six floors it checks floors 1 to 5 and leaves the
            // last one's style open.
            for (std::size_t i = 0; i + 1 < own.size(); ++i) {
                ASSERT_TRUE(own[i]) << "floor " << i + 1 << " has no area";
                const auto regular = Game::getstylelist();
                EXPECT_NE(std::find(regular.begin(), regular.end(), std::int32_t(*own[i])),
                          regular.end())
                    << "floor " << i + 1;
            }
            // floors() now holds the second build, the one with the pool, while own comes from the
            // first. Both started from the same seed. The inner key is the episode's level, so a
            // later episode of the same level would replace an earlier one.
            openings[c->name][e->level] = {own.front(), floors().front()->templatename};
        }
    }
    EXPECT_EQ(openings.size(), 6u);
    for (const auto& [character, levels] : openings) {
        SCOPED_TRACE(character);
        // Both levels are read with at() below, which throws on a missing key.
        ASSERT_TRUE(levels.count(1) && levels.count(6));
        EXPECT_NE(levels.at(1).area, levels.at(6).area);
        EXPECT_NE(levels.at(1).layout, levels.at(6).layout);
    }
}

// Each episode's dungeon, over a few seeds: its boss is of a level that fits the episode's
// (at most one above it, or the lowest bosses' level), and the sixth-level episodes meet every
// ordinary fighter of level 6, whom no other floor draws.
TEST_F(GeneratorScript, BossesFitTheirEpisodesAndTheLevelSixFightersAreMet) {
    // Starts at the top level and drops to that of the weakest boss, which the level check below
    // uses as its floor.
    int lowest = 6;
    // Names of the ordinary level 6 fighters not yet found on a floor; each one met in a dungeon
    // is struck off.
    std::set<std::string> unmet;
    for (const std::string& name : Gamedata::completeenemylist(-1)) {
        const auto t = Gamedata::getfightertemplate(name);
        if (t->boss) lowest = std::min(lowest, t->level);
        if (!t->boss && t->level == 6) unmet.insert(name);
    }
    ASSERT_EQ(unmet.size(), 8u);
    std::int32_t runs = 0;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            if (c->name == "Backstage") continue;
            for (std::int32_t seed = 1; seed <= 10; ++seed) {
                SCOPED_TRACE(c->name + " " + e->episodename + " seed " + std::to_string(seed));
                resetscripting();
                // The generator's seed is the running count, not the loop's seed, so no two builds
                // share one. The second episode's "seed 1" in a failure trace, for example, was
                // built with 11.
                lumenkit::Random::set_seed(++runs);
                RunEpisode::state().activeepisode = e;
                ASSERT_TRUE(Game::createdungeon(e->generator));
                const auto boss = Gamedata::getfightertemplate(Game::checkfinalboss().toString());
                ASSERT_TRUE(boss);
                EXPECT_TRUE(boss->boss) << boss->name;
                // The larger bound wins: if the weakest boss were of level 3, a level 1 episode
                // could have it, as max(2, 3) is 3, and a level 4 episode could go up to 5.
                EXPECT_LE(boss->level, std::max(e->level + 1, lowest)) << boss->name;
                for (const auto& f : floors())
                    for (const auto& node : f->nodes)
                        if (node->type == Kind::ENEMY && node->enemytemplate) {
                            const auto& t = *node->enemytemplate;
                            if (!t.boss && t.level == 6) {
                                EXPECT_EQ(e->level, 6) << t.name;
                            }
                            // Erasing a name that isn't in the set does nothing, so every enemy
                            // can be passed here without a check.
                            unmet.erase(t.name);
                        }
            }
        }
    // Comparing with an empty set, instead of testing empty(), makes a failure print the names
    // that were never met.
    EXPECT_EQ(unmet, std::set<std::string>{});
    // The active episode is global and would otherwise still be set for the tests that follow.
    RunEpisode::state().activeepisode = nullptr;
}

TEST_F(GeneratorScript, AMissingGeneratorIsReportedNotThrown) {
    struct Case {
        // The scripts run in this order. In the second case warrior_1 builds its six floors before
        // castle is found to be missing, so those floors stay.
        std::vector<std::string> names;
        const char* error;
        std::size_t floors;
    };
    for (const Case& c :
         {Case{{}, "No level generator script found for this episode.", 0},
          Case{{"warrior_1", "castle"},
               "Level generator script \"data/text/generators/castle.scx\" not found.",
               6}}) {
        resetscripting();
        EXPECT_FALSE(Game::createdungeon(c.names));
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0][0], c.error);
        // The first script has run; nothing is finished after the fault.
        EXPECT_EQ(floors().size(), c.floors);
    }
}

TEST_F(GeneratorScript, ALaunchGeneratorFileBuildsEveryRunInsteadOfTheEpisodes) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    const fs::path file = fs::temp_directory_path() /
                          ("rollmire_launchgenerator_" + std::to_string(::getpid()) + ".scx");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before createdungeon opens it.
    std::ofstream(file) << "var f = addfloor();\n"
                           "f.templategenerate(\"normal\", [], [], [], [], [upgrade(), "
                           "copyshop()], []);\n";
    // The unrelated argument in front shows that generator= is found by its key and not by its
    // position.
    LaunchArguments::current().arguments = {"mod=x", "generator=" + file.string()};
    resetscripting();
    EXPECT_TRUE(Game::createdungeon({"warrior_1"}));
    EXPECT_TRUE(reports().empty());
    ASSERT_EQ(floors().size(), 1u) << "the file's one floor, not the episode's six";
    EXPECT_TRUE(floors()[0]->findnode(Kind::UPGRADE));
    EXPECT_TRUE(floors()[0]->findnode(Kind::COPYSHOP));
    fs::remove(file);
    // The launch argument is still in force, but its file is gone. The call has to fail with a
    // report and must not fall back to warrior_1.
    resetscripting();
    EXPECT_FALSE(Game::createdungeon({"warrior_1"}));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0][0], "Level generator script \"" + file.string() + "\" not found.");
    ApplicationMain::state().reset();
}

// A broken launch generator is named on the error screen as it was given, an absolute path
// too, not as an episode's file under data/text/generators/.
TEST_F(GeneratorScript, ABrokenLaunchGeneratorIsNamedByItsOwnPath) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() /
                          ("rollmire_brokengenerator_" + std::to_string(::getpid()) + ".scx");
    std::ofstream(file) << "addfloor(;\n";
    LaunchArguments::current().arguments = {"generator=" + file.string()};
    resetscripting();
    Game::createdungeon({"warrior_1"});
    ASSERT_EQ(reports().size(), 1u);
    ASSERT_GE(reports()[0].size(), 2u);
    EXPECT_EQ(reports()[0][0], "Error! There's a problem with the script in this generator file:");
    EXPECT_EQ(reports()[0][1], "\"[yellow]" + file.string() + "[]\"");
    fs::remove(file);
    // A leftover generator= argument would redirect later createdungeon calls in this process to a
    // file that no longer exists.
    LaunchArguments::current().reset();
}

TEST_F(GeneratorScript, ALaunchGeneratorThatIsNoScriptFileIsRefusedByName) {
    namespace fs = std::filesystem;
    const fs::path big = fs::temp_directory_path() /
                         ("rollmire_biggenerator_" + std::to_string(::getpid()) + ".scx");
    // One byte over the limit, 1048577 in all. The content is only spaces, so nothing but the size
    // can cause the report.
    std::ofstream(big) << std::string(kit::app::LaunchOptions::kMaxGeneratorBytes + 1, ' ');
    const struct {
        std::string file, report;
    } cases[] = {
        {"/dev/zero", "Level generator script /dev/zero is not a regular file."},
        {big.string(), "Level generator script " + big.string() + " is larger than 1048576 bytes."},
    };
    for (const auto& c : cases) {
        LaunchArguments::current().arguments = {"generator=" + c.file};
        resetscripting();
        EXPECT_FALSE(Game::createdungeon({"warrior_1"})) << c.file;
        ASSERT_EQ(reports().size(), 1u) << c.file;
        EXPECT_EQ(reports()[0][0], c.report);
        // A refused launch file must not lead to the episode's own dungeon being built in its
        // place.
        EXPECT_TRUE(floors().empty()) << c.file;
    }
    fs::remove(big);
    ApplicationMain::state().reset();
}

} // namespace
