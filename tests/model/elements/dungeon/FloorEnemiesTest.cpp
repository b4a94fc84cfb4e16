/*
 * Checks how a floor gets its enemies from six lists of names, one per level. The fixture writes a
 * template with three easy and three hard slots; a test then fills the lists, sets the super
 * counts, the jester's run or the episode, turns on the standard enemies and loads the floor at a
 * depth. Loading takes names off the lists, so the tests look at what stands on the floor and, in
 * several, at what a list still holds. All of this is shared state that has to be in place before
 * the load.
 */
#include <algorithm>

#include "FloorFixture.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/RunEpisode.h"

namespace {

using Names = std::vector<std::string>;

class StandardEnemies : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // Each entry is a node's index, its marker and the nodes it links to: the easy slots 1 to
        // 3 and the hard slots 8 to 10 form two arms off the start.
        level("t_slots", "0,EDITOR_PLAYER,1,8|1,EDITOR_POSSIBLE_ENEMY_EASY,2|"
                         "2,EDITOR_POSSIBLE_ENEMY_EASY,3|3,EDITOR_POSSIBLE_ENEMY_EASY|"
                         "8,EDITOR_POSSIBLE_ENEMY_HARD,9|9,EDITOR_POSSIBLE_ENEMY_HARD,10|"
                         "10,EDITOR_POSSIBLE_ENEMY_HARD");
    }
    // Replaces all six lists, leaving those past the end of the argument empty, so no names stay
    // behind from an earlier case. Index 0 here is level 1.
    static void lists(const std::vector<Names>& levels) {
        for (std::size_t i = 0; i < 6; ++i) {
            auto list = std::make_shared<dyn::Array>();
            if (i < levels.size())
                for (const auto& n : levels[i]) list->push_back(dyn::Value(n));
            states::Dungeon::state().levelenemies[i] = list;
        }
    }
    // Reads what is left of a list in its order; the level counts from 1, so left(1) shows the
    // first list given to lists().
    static Names left(std::int32_t level) {
        Names out;
        for (const auto& v : *states::Dungeon::levelenemies(level)) out.push_back(v.toString());
        return out;
    }
    // An episode with nothing set but its level, which is what the choice of boss and of the fifth
    // floor's hard pair turns on here.
    static std::shared_ptr<elements::templates::EpisodeTemplate> oflevel(std::int32_t level) {
        auto e = std::make_shared<elements::templates::EpisodeTemplate>();
        e->level = level;
        return e;
    }
    // Sorted, because the slots are shuffled and the order of the nodes says nothing; the expected
    // names in the tables must be in alphabetical order too.
    static Names placed(const Floor& f) {
        Names out = enemies(f);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(StandardEnemies, EachFloorTakesItsNamesOffTheEndsOfTheLevelLists) {
    struct Case {
        const char* what;
        std::int32_t depth;
        // Each count asks for supers drawn from the list one level below its number: super2 takes
        // from level 1, super5 from level 4. For jesterrun, -1 stands for no jester, otherwise it
        // is the depth he appears on.
        std::int32_t super2, super3, super4, super5, jesterrun;
        Names placed;
        std::int32_t level; // a list to look at afterwards, and what it holds then
        Names remaining;
    };
    const std::vector<Names> levels = {
        {"Frog", "Gardener", "Wolf Puppy"}, {"Loud Bird", "Snowman", "Paper Knight", "Cactus"},
        {"Banshee", "Gargoyle", "Yeti"},    {"Warlock", "Dire Wolf", "Handyman"},
        {"Sorceress", "Kraken", "Drake"},   {"Barnaby", "Wizard"}};
    // On floor 2 the super request walks level 1 from its end, passes over Wolf Puppy, which has
    // no super, and takes Gardener, leaving Frog and Wolf Puppy. The two ordinary enemies, Cactus
    // and Paper Knight, come off the end of level 2. On the jester's run he takes a place without
    // using up a name.
    const Case cases[] = {
        {"floor 1", 1, 0, 0, 0, 0, -1, {"Gardener", "Wolf Puppy"}, 1, {"Frog"}},
        {"floor 2 with a super from level 1",
         2,
         1,
         0,
         0,
         0,
         -1,
         {"Cactus", "Paper Knight", "Super Gardener"},
         1,
         {"Frog", "Wolf Puppy"}},
        {"floor 2 on the jester's run",
         2,
         0,
         0,
         0,
         0,
         2,
         {"Cactus", "Jester", "Paper Knight"},
         2,
         {"Loud Bird", "Snowman"}},
        {"floor 3 takes its easy enemy from level 2",
         3,
         0,
         0,
         0,
         0,
         -1,
         {"Cactus", "Gargoyle", "Yeti"},
         2,
         {"Loud Bird", "Snowman", "Paper Knight"}},
        {"floor 4 with a super from level 2",
         4,
         0,
         1,
         0,
         0,
         -1,
         {"Dire Wolf", "Handyman", "Super Paper Knight"},
         2,
         {"Loud Bird", "Snowman", "Cactus"}},
        {"floor 5 with both supers",
         5,
         0,
         0,
         1,
         1,
         -1,
         {"Dire Wolf", "Drake", "Super Banshee", "Super Handyman"},
         5,
         {"Sorceress", "Kraken"}},
        // The choice is made, and its name taken out, before no row fits.
        {"floor 5 asking for more than one level-5 super",
         5,
         0,
         0,
         0,
         2,
         -1,
         {},
         4,
         {"Warlock", "Dire Wolf"}},
        {"floor 6", 6, 0, 0, 0, 0, -1, {"Wizard"}, 6, {"Barnaby"}},
        {"floor 6 on the jester's run", 6, 0, 0, 0, 0, 6, {"Jester"}, 6, {"Barnaby", "Wizard"}},
        {"floor 7", 7, 0, 0, 0, 0, -1, {}, 1, {"Frog", "Gardener", "Wolf Puppy"}}};
    // The floor 5 case needs a super from level 3 and one from level 4. With these two marked,
    // Banshee is found at the front of its list, behind Gargoyle and Yeti, and Handyman at the end
    // of his.
    for (const char* name : {"Banshee", "Handyman"})
        Gamedata::getfightertemplate(name)->hassuper = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The load below removes names, so every case starts from full lists.
        lists(levels);
        Rules::state().superenemieslevel2 = c.super2;
        Rules::state().superenemieslevel3 = c.super3;
        Rules::state().superenemieslevel4 = c.super4;
        Rules::state().superenemieslevel5 = c.super5;
        ProgressTracking::state().jesterrun = c.jesterrun;
        // With this set, loading the template also places the enemies, so it must come after the
        // lists and counts and before load.
        GeneratorFunctions::state()._usestandardenemies = true;
        auto f = load("t_slots", c.depth);
        EXPECT_EQ(placed(*f), c.placed);
        EXPECT_EQ(left(c.level), c.remaining);
    }
}

// Ordinary fighters share level 6 with the bosses: the boss floor passes over them.
TEST_F(StandardEnemies, TheBossFloorTakesTheLastBossOfLevelSix) {
    struct Case {
        Names level6, placed, remaining;
    };
    // In the first case Gardener and Frog at the end are skipped and Barnaby goes, though Wizard
    // is a boss too. With no boss in the list the floor isn't left empty: the last name, Gardener,
    // is taken.
    const Case cases[] = {
        {{"Wizard", "Barnaby", "Frog", "Gardener"}, {"Barnaby"}, {"Wizard", "Frog", "Gardener"}},
        {{"Frog", "Gardener"}, {"Gardener"}, {"Frog"}}};
    for (const Case& c : cases) {
        lists({{}, {}, {}, {}, {}, c.level6});
        GeneratorFunctions::state()._usestandardenemies = true;
        auto f = load("t_slots", 6);
        EXPECT_EQ(placed(*f), c.placed);
        EXPECT_EQ(left(6), c.remaining);
    }
}

// The boss floor's boss fits the episode's level: the last boss of the highest level at most
// one above it, else of the lowest level above with one; without an episode, level 6's.
TEST_F(StandardEnemies, TheBossFloorTakesABossThatFitsTheEpisode) {
    struct Case {
        const char* what;
        std::int32_t episode; // 0: none
        Names level3;
        Names placed;
    };
    // At level 1 the limit is level 2, which holds no boss, so the search goes up and finds Queen
    // Bee in level 3; without her it goes on to Buster in level 5. At level 4 the limit is 5, and
    // Buster wins over Queen Bee because the highest fitting level comes first.
    const Case cases[] = {{"level 1", 1, {"Banshee", "Queen Bee", "Yeti"}, {"Queen Bee"}},
                          {"level 2", 2, {"Queen Bee"}, {"Queen Bee"}},
                          {"level 3", 3, {"Queen Bee"}, {"Queen Bee"}},
                          {"level 1, her taken on an earlier floor", 1, {"Banshee"}, {"Buster"}},
                          {"level 4", 4, {"Queen Bee"}, {"Buster"}},
                          {"level 6", 6, {"Queen Bee"}, {"Wizard"}},
                          {"no episode", 0, {"Queen Bee"}, {"Wizard"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lists({{}, {}, c.level3, {}, {"Kraken", "Buster", "Drake"}, {"Wizard", "Ancient Golem"}});
        // Null means no episode and has to be set as well, or the last case would run with the
        // level 6 episode of the one before.
        RunEpisode::state().activeepisode = c.episode > 0 ? oflevel(c.episode) : nullptr;
        GeneratorFunctions::state()._usestandardenemies = true;
        auto f = load("t_slots", 6);
        EXPECT_EQ(placed(*f), c.placed);
    }
}

// A sixth-level episode's fifth floor meets one of level 6's ordinary fighters in its hard
// pair, passing over the bosses; other episodes' fifth floors keep to level 5.
TEST_F(StandardEnemies, TheSixthLevelsFifthFloorMeetsALevelSixFighter) {
    struct Case {
        std::int32_t episode;
        Names level6, placed;
    };
    // Ancient Golem takes the place Kraken has in the other two cases. When level 6 holds only a
    // boss, both hard enemies come from level 5 as usual, and in a level 5 episode the Golem isn't
    // touched.
    const Case cases[] = {
        {6, {"Ancient Golem", "Wizard"}, {"Ancient Golem", "Dire Wolf", "Drake", "Handyman"}},
        {6, {"Wizard"}, {"Dire Wolf", "Drake", "Handyman", "Kraken"}},
        {5, {"Ancient Golem"}, {"Dire Wolf", "Drake", "Handyman", "Kraken"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        lists({{},
               {},
               {},
               {"Warlock", "Dire Wolf", "Handyman"},
               {"Sorceress", "Kraken", "Drake"},
               c.level6});
        RunEpisode::state().activeepisode = oflevel(c.episode);
        GeneratorFunctions::state()._usestandardenemies = true;
        auto f = load("t_slots", 5);
        EXPECT_EQ(placed(*f), c.placed);
    }
}

// Neither level 1 name has a super, so the request is dropped and the floor gets three enemies
// from level 2, as if none had been asked for.
TEST_F(StandardEnemies, NoSuperCandidateFallsBackOnNormalEnemiesWithAWarning) {
    lists({{"Wolf Puppy", "Baby Squid"}, {"Snowman", "Cactus", "Copycat"}});
    Rules::state().superenemieslevel2 = 1;
    // The steps of load are written out here because autoaddenemies is called directly instead of
    // through the standard enemies flag; the depth must be set before it, as it picks the lists.
    auto f = Floor::make();
    f->depth = 2;
    f->loadtemplate("t_slots");
    f->autoaddenemies();
    // The count itself goes back to 0, not just this floor's share of it.
    EXPECT_EQ(Rules::state().superenemieslevel2, 0);
    EXPECT_TRUE(logged("not enough super enemies yet to provide a super level 2 here"));
    EXPECT_EQ(placed(*f), (Names{"Cactus", "Copycat", "Snowman"}));
}

TEST_F(StandardEnemies, AListThatRunsOutIsLoggedAndPlacesNothing) {
    lists({{"Frog"}});
    GeneratorFunctions::state()._usestandardenemies = true;
    auto f = load("t_slots", 1);
    // Floor 1 takes two names: Frog fills one slot, and the second request leaves its slot without
    // an enemy.
    EXPECT_EQ(placed(*f), Names{"Frog"});
    EXPECT_TRUE(logged("the level 1 enemy list has run out"));
}

} // namespace
