/*
 * Runs generator scripts through Script::rungeneratorscript and looks at the dungeon floors they
 * leave behind. A script calls functions such as addfloor and shop; the floors gather in
 * DungeonStandin, while failures gather as error screens in MechanicsStandin, so most tests run a
 * script and then read those two lists. The last tests go through Game::createdungeon, which takes
 * the names of generator files instead of script text. Styles, switches and the script error are
 * shared state that outlasts a single run.
 */
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/Script.h"
#include "standins/DungeonFloorStandin.h"
#include "standins/DungeonStandin.h"
#include "standins/MechanicsStandin.h"
#include "support/game/ScriptFixture.h"

namespace {

class GeneratorScript : public ScriptFixture {
protected:
    static std::vector<std::shared_ptr<DungeonFloorStandin>>& floors() {
        return DungeonStandin::state().floor;
    }
    static std::vector<std::vector<std::string>>& reports() {
        return MechanicsStandin::state().errorreports;
    }
    // Compares fields as text, so numbers and lists need no unpacking: a list holding Dagger reads
    // [Dagger], and a price of 0 reads 0.
    static std::string text(const dyn::Value& record, const char* key) {
        return record.asDict().get(key).toString();
    }
};

TEST_F(GeneratorScript, BlankTextRunsNothing) {
    // An error planted beforehand must survive, which shows that blank text does not even clear
    // the error of an earlier run.
    Script::state().error = "earlier";
    Script::rungeneratorscript("   ", "blank");
    EXPECT_TRUE(floors().empty());
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(Script::state().error, "earlier");
}

TEST_F(GeneratorScript, FloorsComeInPairsOfOneStyle) {
    // Styles are taken from the back of the list, one for every two floors: floor 1 takes 6, floor
    // 2 shares it, floor 3 takes 5, and 4 is left over. Depths count from 1.
    DungeonStandin::state().stylelist = {4, 5, 6};
    Script::rungeneratorscript("addfloor(); addfloor(); addfloor();", "pairs");
    ASSERT_EQ(floors().size(), 3u);
    const std::int32_t styles[] = {6, 6, 5};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(floors()[i]->depth, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(floors()[i]->style.toInt(), styles[i]);
        EXPECT_TRUE(floors()[i]->theme.starts_with("music_combat"));
        EXPECT_TRUE(floors()[i]->templatename.empty());
    }
    EXPECT_EQ(DungeonStandin::state().stylelist, std::vector<std::int32_t>{4});
    EXPECT_TRUE(reports().empty());
}

TEST_F(GeneratorScript, AnOddFloorWithoutStylesLeftHasNone) {
    Script::rungeneratorscript("addfloor(\"normal\");", "nostyle");
    ASSERT_EQ(floors().size(), 1u);
    // With no style to take, the floor is still made and its style is null. The argument of
    // addfloor becomes the template name, which is empty when none is given.
    EXPECT_TRUE(floors()[0]->style.isNull());
    EXPECT_EQ(floors()[0]->templatename, "normal");
    EXPECT_FALSE(floors()[0]->standardenemies);
}

TEST_F(GeneratorScript, TheSwitchesDefaultToOnAndHoldForLaterFloors) {
    // Called without an argument, a switch turns on. The values live in
    // GeneratorFunctions::state(), not in the script, so the boss floor of the second run still
    // gets the standard enemies.
    Script::rungeneratorscript("usestandardenemies(); useitempositionsforother();"
                               "addfloor(\"normal\");",
                               "switches");
    Script::rungeneratorscript("addfloor(\"boss\");", "next");
    ASSERT_EQ(floors().size(), 2u);
    EXPECT_TRUE(floors()[1]->standardenemies);
    EXPECT_TRUE(GeneratorFunctions::state()._usestandardenemies);
    EXPECT_TRUE(GeneratorFunctions::state()._useitempositionsforother);
    Script::rungeneratorscript("usestandardenemies(false);", "off");
    EXPECT_FALSE(GeneratorFunctions::state()._usestandardenemies);
    // Both switches answer by name on the class too.
    const dyn::Class& cls = GeneratorFunctions::reflection();
    // The switch is off at this point, so reading true back from the state proves that the write
    // by name reached the same field.
    cls.setStatic("_usestandardenemies", dyn::Value(true));
    EXPECT_TRUE(GeneratorFunctions::state()._usestandardenemies);
    EXPECT_TRUE(cls.getStatic("_useitempositionsforother").truth());
}

TEST_F(GeneratorScript, NodeDescriptionsGoIntoTheFloorsLists) {
    Script::rungeneratorscript(
        "var f = addfloor();"
        "f.otherstufflist = [health(), copyshop(), upgrade(), teammate(\"Bo\"),"
        "  shop([\"Dagger\"], [3]), shop(), trade([\"Dagger\"], [\"Broadsword\"])];",
        "nodes");
    // A script error would leave the list unfilled, so the test has to stop here before the list
    // is dereferenced and indexed.
    ASSERT_TRUE(reports().empty());
    const dyn::Array& stuff = *floors()[0]->otherstufflist;
    ASSERT_EQ(stuff.size(), 7u);
    EXPECT_EQ(text(stuff[0], "type"), "health");
    EXPECT_EQ(text(stuff[1], "type"), "copyshop");
    EXPECT_EQ(text(stuff[2], "type"), "upgrade");
    EXPECT_EQ(text(stuff[3], "name"), "Bo");
    EXPECT_EQ(text(stuff[4], "items"), "[Dagger]");
    EXPECT_EQ(text(stuff[4], "prices"), "[3]");
    EXPECT_EQ(text(stuff[5], "items"), "[]");
    // A shop without arguments has an empty item list but null prices, while a trade without a
    // price gets 0. Code that reads these records must tell the two apart.
    EXPECT_TRUE(stuff[5].asDict().get("prices").isNull());
    EXPECT_EQ(text(stuff[6], "wanted"), "[Dagger]");
    EXPECT_EQ(text(stuff[6], "offered"), "[Broadsword]");
    EXPECT_EQ(text(stuff[6], "price"), "0");
}

TEST_F(GeneratorScript, ListsAndHelpersAreBound) {
    // The script does part of the checking itself: a floor is added only if its condition holds.
    // The first is f, then "same" if pick, rand and chance behave, then last, then "boss found" if
    // getfinalboss reads Barnaby from that floor's list. A total of four therefore means both
    // conditions held.
    Script::rungeneratorscript("var f = addfloor();"
                               "f.requiredenemylist = level1enemies;"
                               "if (pick == rand && chance(100) && !chance(0)) addfloor(\"same\");"
                               "var last = addfloor(); last.requiredenemylist = [\"Barnaby\"];"
                               "if (getfinalboss() == \"Barnaby\") addfloor(\"boss found\");"
                               "f.easyenemylist = shuffle([pick(level2enemies)]);",
                               "bound");
    // The streamed text is evaluated only when the assertion fails, so reports() is not indexed
    // while it is empty.
    ASSERT_TRUE(reports().empty()) << reports()[0][0];
    ASSERT_EQ(floors().size(), 4u);
    EXPECT_EQ(floors()[1]->templatename, "same");
    EXPECT_EQ(floors()[3]->templatename, "boss found");
    EXPECT_EQ(dyn::Value::array(floors()[0]->requiredenemylist).toString(),
              "[Frog,Gardener,Wolf Puppy,Baby Squid]");
    ASSERT_EQ(floors()[0]->easyenemylist->size(), 1u);
    EXPECT_FALSE(floors()[0]->easyenemylist->front().isNull());
}

TEST_F(GeneratorScript, FailuresShowTheErrorScreenNamingTheFile) {
    struct Case {
        const char* script;
        // Floors made before the failure stay. The two shop cases run addfloor first and leave 1;
        // the third does not parse, so nothing of it runs and it leaves 0.
        std::size_t floors;
        const char* detail;
    };
    // A game operation's own error is logged; the screen shows where the script stopped.
    for (Case c : {Case{"addfloor(); shop(\"Dagger\");", 1,
                        "error: Error creating shop: Generator expects item list to be an "
                        "array of strings, but it isn't."},
                   Case{"addfloor(); shop([\"Dagger\"], 3);", 1,
                        "error: Error creating shop: Generator expects price list to be an "
                        "array of ints, but it isn't."},
                   Case{"addfloor(; addfloor();", 0, "Unexpected \";\""}}) {
        SCOPED_TRACE(c.script);
        // Each case expects exactly one report and its own floor count, so what the case before
        // left has to go first.
        resetscripting();
        Script::rungeneratorscript(c.script, "broken");
        EXPECT_EQ(floors().size(), c.floors);
        ASSERT_EQ(reports().size(), 1u);
        const auto& lines = reports()[0];
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[0], "Error! There's a problem with the script in this generator file:");
        EXPECT_EQ(lines[1], "\"[yellow]data/text/generators/broken.scx[]\"");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], "The game can't continue, so we're returning to the title screen.");
        EXPECT_EQ(lines[4], "(The game might be unstable now, so you should probably restart.)");
        EXPECT_EQ(lines[6], "[gray]Error details:[]");
        // Two forms are accepted: the detail itself on the screen, or a line for an unknown error
        // with the detail found in the log.
        EXPECT_TRUE(lines[7] == c.detail ||
                    (lines[7].starts_with("??? Unknown error: ") && logged(c.detail)))
            << lines[7];
    }
}

TEST_F(GeneratorScript, EveryShippedEpisodeBuildsItsDungeon) {
    int episodes = 0;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            SCOPED_TRACE(c->name + " " + e->episodename);
            resetscripting();
            // Building a dungeon uses up styles, one per pair of floors, so each episode starts
            // with a fresh list, set before createdungeon runs.
            DungeonStandin::state().stylelist = Game::getstylelist();
            Game::createdungeon(e->generator);
            EXPECT_TRUE(reports().empty()) << reports()[0][7];
            EXPECT_GE(floors().size(), 2u);
            EXPECT_FALSE(Game::checkfinalboss().isNull());
            ++episodes;
        }
    // Without this the test would pass with no templates loaded, as the loops would have nothing
    // to visit.
    EXPECT_GT(episodes, 0);
}

TEST_F(GeneratorScript, ADungeonNeedsItsGeneratorFiles) {
    struct Case {
        std::vector<std::string> names;
        const char* error;
    };
    for (const Case& c : {Case{{}, "No level generator script found for this episode."},
                          Case{{"nowhere"}, "Level generator script \"nowhere\" not found."}}) {
        // A missing generator is thrown as a dyn::Error, not shown as an error screen. Catching it
        // by hand allows the message to be compared, and ADD_FAILURE covers the case where nothing
        // is thrown.
        try {
            Game::createdungeon(c.names);
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const dyn::Error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

} // namespace
