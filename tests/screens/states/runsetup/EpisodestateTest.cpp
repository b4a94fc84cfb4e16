/*
 * Starts, replays and continues runs through Episodestate and reads the outcome back from the
 * game's shared states: the active episode, the player, the current floor, the dungeon and the
 * jester run. Dungeons are compared as text, dumped after one start and again after another. Since
 * those states outlive a single start, a later start within a test works on what the earlier one
 * left behind, and several tests rely on that. Saved runs come from a helper that builds them in
 * memory.
 */
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/FloorDump.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/script/Script.h"
#include "game/state/RunEpisode.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/FinaleCharacterSelection.h"
#include "states/runsetup/Remixstate.h"
#include "support/game/FightFixture.h"
#include "game/saves/ContinueSave.h"

namespace {

using states::Episodestate;

class EpisodestateTest : public FightFixture {
protected:
    static std::shared_ptr<elements::Fighter> player() { return Game::player(); }
    // The dump is returned as a string, so it can still be compared after a second start has
    // replaced the floors.
    static std::string dungeon() {
        return elements::FloorDump::describe(states::Dungeon::state().floor);
    }
    // Builds a saved run without a save file. The jester run is fixed at 3, a value the tests can
    // recognise after continuing, and the two seeds differ by one: seed 21 gives 21 and 22. The
    // floor counts from zero, like currentfloor.
    static dyn::Value record(const std::string& character, int episode, int floor, int seed) {
        auto r = std::make_shared<utils::ContinueSave>(character, episode);
        r->playerstate.asDict().set("jesterrun", dyn::Value(3));
        r->floorstate.asDict().set("floor", dyn::Value(floor));
        r->startingseed = seed;
        r->descendseed = seed + 1;
        return dyn::Value::instance(r);
    }
};

TEST_F(EpisodestateTest, TheJesterRunFollowsTheQuestAndTheCountOfGames) {
    struct Case {
        int quest, games;
        const char* character;
        int expected;
    };
    const Case cases[] = {
        {0, 0, "Thief", -1}, {0, 1, "Thief", 2},  {1, 1, "Warrior", -1}, {2, 1, "Warrior", 2},
        {5, 3, "Witch", 5},  {6, 2, "Witch", -1}, {7, 1, "Thief", -1},   {9, 5, "Warrior", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quest) + " " + std::to_string(c.games) + " " + c.character);
        // Both flags are written anew for each case, because the start below raises numberofgames
        // and would otherwise shift the next row.
        Savedata::setflagint("jesterquest", c.quest);
        Savedata::setflagint("numberofgames", c.games);
        EXPECT_EQ(Episodestate::pickjesterrun(c.character), c.expected);
        // The start has to pick the jester run before it counts the game. The first row shows it:
        // with 0 games the result stays -1 although the counter ends at 1, and a count of 1 would
        // have given 2 as in the second row.
        ASSERT_TRUE(Episodestate::startgameascharacter(c.character));
        EXPECT_EQ(ProgressTracking::state().jesterrun, c.expected);
        EXPECT_EQ(Savedata::getflagint("numberofgames"), c.games + 1);
    }
}

TEST_F(EpisodestateTest, ANewRunStandsOnItsFirstFloorWithAFreshPlayerAndEmptySlots) {
    // All five slots begin filled, so finding them empty later proves that the start cleared them.
    RunRemixes::state().remixes.assign(5, Gamedata::getremixtemplate("Thick Skin"));
    BuildConfig::state().cheat_startwithgold = 40;
    // The lower case name must still find the episode, whose own spelling "Warrior" is what the
    // checks below read.
    ASSERT_TRUE(Episodestate::startgameascharacter("warrior"));
    const auto& e = RunEpisode::state().activeepisode;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->character, "Warrior");
    EXPECT_EQ(e->level, 1);
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->name, "Warrior");
    ASSERT_TRUE(player()->charactertemplate);
    EXPECT_EQ(player()->charactertemplate->name, "Warrior");
    EXPECT_EQ(player()->gold, 40);
    EXPECT_EQ(Game::state().currentfloor, 0);
    EXPECT_FALSE(states::Dungeon::state().floor.empty());
    EXPECT_TRUE(floorstarting());
    // Compares with five null pointers: the slots are emptied but their number stays.
    EXPECT_EQ(RunRemixes::state().remixes, std::vector<states::Remixstate::RemixPtr>(5));
    // The episode's start script switched rule changes on.
    EXPECT_TRUE(Rules::state().remix);
}

TEST_F(EpisodestateTest, AReplayedStartingSeedRebuildsTheSameDungeon) {
    const auto e = Episodestate::getepisode("Thief", 1);
    ProgressTracking::state().jesterrun = 4;
    ASSERT_TRUE(Episodestate::startgame(e, true, 7));
    const std::string first = dungeon();
    // Puts the random generator in an unrelated state, so the second dungeon can match only if
    // startgame seeds it from its own argument.
    lumenkit::Random::set_seed(99);
    ASSERT_TRUE(Episodestate::startgame(e, true, 7));
    EXPECT_EQ(dungeon(), first);
    // A given seed keeps the jester run the caller set.
    EXPECT_EQ(ProgressTracking::state().jesterrun, 4);
    // A different seed must change the dump, otherwise the equality above could come from a
    // description that never varies.
    ASSERT_TRUE(Episodestate::startgame(e, true, 8));
    EXPECT_NE(dungeon(), first);
}

TEST_F(EpisodestateTest, EpisodesAreFoundByNameInAnyCaseAndByNumber) {
    struct Case {
        const char* name;
        int number;
        const char* character;
        int level;
    };
    // Numbers count from 1 and match the level. For the Thief -1 gives the level 1 episode, while
    // 42 gives null, as does an unknown name with either number.
    const Case cases[] = {{"warrior", 1, "Warrior", 1}, {"WARRIOR", 2, "Warrior", 2},
                          {"Thief", -1, "Thief", 1},    {"Thief", 42, nullptr, 0},
                          {"Nobody", 1, nullptr, 0},    {"Nobody", -1, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.number));
        const auto e = Episodestate::getepisode(c.name, c.number);
        if (!c.character) {
            EXPECT_FALSE(e);
            continue;
        }
        ASSERT_TRUE(e);
        EXPECT_EQ(e->character, c.character);
        EXPECT_EQ(e->level, c.level);
    }
    Episodestate::state().character = nullptr;
    EXPECT_FALSE(Episodestate::getepisodebehinddoor(0));
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == "Warrior") Episodestate::state().character = c;
    // Doors count from 0 and levels from 1, so door 1 leads to level 2 and door 5 to level 6; door
    // 6 has no episode behind it.
    ASSERT_TRUE(Episodestate::getepisodebehinddoor(1));
    EXPECT_EQ(Episodestate::getepisodebehinddoor(1)->level, 2);
    ASSERT_TRUE(Episodestate::getepisodebehinddoor(5));
    EXPECT_EQ(Episodestate::getepisodebehinddoor(5)->level, 6);
    EXPECT_FALSE(Episodestate::getepisodebehinddoor(6));
}

TEST_F(EpisodestateTest, AFailingGeneratorLeavesTheRunWithoutAFloor) {
    // getepisode hands out the shared episode, so the generator is broken on a clone. The
    // Warrior's start at the end of this test needs the original intact.
    auto broken = Episodestate::getepisode("Warrior", 1)->clone();
    broken->generator = {"no_such_generator"};
    EXPECT_FALSE(Episodestate::startgame(broken));
    EXPECT_EQ(Game::state().currentfloor, -1);
    EXPECT_FALSE(floorstarting());
    // An earlier run's error does not stop the next one.
    EXPECT_TRUE(Episodestate::startgameascharacter("Warrior"));
}

TEST_F(EpisodestateTest, ABackstageEpisodeMakesAJester) {
    auto backstage = Episodestate::getepisode("Jester", 1)->clone();
    backstage->character = "Backstage";
    // The fighter template gets a clone of its own, because both the rename below and the name
    // that the start writes must land on a copy.
    backstage->fightertemplate = backstage->fightertemplate->clone();
    backstage->fightertemplate->name = "Somebody";
    ASSERT_TRUE(Episodestate::startgame(backstage));
    EXPECT_EQ(player()->name, "Jester");
    // The start renames the template itself, not just the player made from it.
    EXPECT_EQ(backstage->fightertemplate->name, "Jester");
}

// The shipped finale starts as the door's Jester leading the six contestants' cards, on a
// dungeon whose last floor is the host's stage; the hero's choice then leads alone.
TEST_F(EpisodestateTest, TheShippedFinaleStartsItsPartyAndThenTheChosenHeroLeadsAlone) {
    auto finale = Episodestate::getepisode("Backstage", -1)->clone();
    finale->fightertemplate = finale->fightertemplate->clone();
    ASSERT_TRUE(Episodestate::startgame(finale));
    EXPECT_EQ(player()->name, "Jester");
    EXPECT_TRUE(Rules::state().monstermode);
    std::vector<std::string> party;
    for (const auto& c : elements::Monstermode::state().cardlist) party.push_back(c->name);
    EXPECT_EQ(party, (std::vector<std::string>{"The Warrior", "The Thief", "The Robot",
                                               "The Inventor", "The Witch", "The Jester"}));
    const auto& floors = states::Dungeon::state().floor;
    // Has to be an ASSERT, since back() below needs a floor to be there.
    ASSERT_EQ(floors.size(), 4u);
    EXPECT_TRUE(floors.back()->findnode(elements::DungeonBlockType::ZIZARAVA));
    // Called without opening the selection screen; it works on the finale that startgame has just
    // made the active episode.
    states::FinaleCharacterSelection::choosehero("Thief");
    EXPECT_EQ(player()->name, "Thief");
    ASSERT_EQ(elements::Monstermode::state().cardlist.size(), 1u);
    EXPECT_EQ(elements::Monstermode::state().cardlist.front()->name, "The Thief");
    // The hero leads from a copy: the episode keeps its party list, so a second finale
    // started in the same session finds it again.
    EXPECT_EQ(finale->fightertemplate->equipment.size(), 6u);
    EXPECT_EQ(finale->fightertemplate->name, "Jester");
    states::FinaleCharacterSelection::choosehero("Witch");
    EXPECT_EQ(player()->name, "Witch");
    EXPECT_EQ(finale->fightertemplate->equipment.size(), 6u);
}

TEST_F(EpisodestateTest, ContinuingReplaysTheStartOntoTheSavedFloor) {
    ASSERT_TRUE(Episodestate::continuegame(record("thief", 1, 1, 21)));
    EXPECT_EQ(RunEpisode::state().activeepisode, Episodestate::getepisode("Thief", 1));
    EXPECT_EQ(Game::state().currentfloor, 1);
    EXPECT_EQ(ProgressTracking::state().jesterrun, 3);
    EXPECT_TRUE(states::Dungeon::state().descendingfromcontinue);
    const std::string saved = dungeon();
    // The continued run was built from seed 21 with jester run 3. A start with a given seed keeps
    // that jester run, so both dungeons come from the same inputs and must match.
    ASSERT_TRUE(Episodestate::startgame(Episodestate::getepisode("Thief", 1), true, 21));
    EXPECT_EQ(dungeon(), saved);
}

TEST_F(EpisodestateTest, ContinuingARunOfAnUnknownEpisodeReportsAndStays) {
    ASSERT_TRUE(Episodestate::startgameascharacter("Warrior"));
    const auto before = RunEpisode::state().activeepisode;
    // Read after the first start, which counts a game itself; from here on the refused continues
    // must not add another.
    const int games = Savedata::getflagint("numberofgames");
    EXPECT_FALSE(Episodestate::continuegame(record("Nobody", 1, 2, 5)));
    // A value that holds no record at all is refused in the same way.
    EXPECT_FALSE(Episodestate::continuegame(dyn::Value()));
    EXPECT_EQ(RunEpisode::state().activeepisode, before);
    EXPECT_EQ(Savedata::getflagint("numberofgames"), games);
    EXPECT_TRUE(logged("Cannot continue the saved run: no episode 1 of \"Nobody\""));
}

} // namespace
