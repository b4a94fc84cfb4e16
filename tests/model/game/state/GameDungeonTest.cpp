/*
 * Builds small dungeons out of node records and checks what Game answers about their enemies,
 * bosses and floors, and what it changes in them. The floor() helper appends each floor to the
 * shared Dungeon state, and the queries read that state together with the current floor and active
 * node in Game's state. Further tests build a whole dungeon, start a new run and call the same
 * queries by name. Expected values depend on the order in which floors and nodes were added.
 */
#include "dyn/Class.h"
#include "dyn/Error.h"
#include "elements/dungeon/Floor.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/FightFixture.h"

namespace {

using Kind = elements::DungeonBlockType;
using elements::GraphNodeData;

class GameDungeon : public FightFixture {
protected:
    // A floor of nodes filled from the records, in order.
    static elements::Floor::Ptr floor(const std::vector<GraphNodeData::Ptr>& contents) {
        // The order of calls is the order of floors, so the floor from the latest call is the
        // dungeon's last. Nodes keep the order of the records and are found by index; that they
        // all share one position does not matter here.
        auto f = elements::Floor::make();
        for (const auto& c : contents) {
            // Added empty first, because the type and content come from the record in the next
            // step.
            auto node = f->addnode(240, 240, Kind::EMPTY);
            f->updatenodedata(*node, *c);
        }
        states::Dungeon::state().floor.push_back(f);
        return f;
    }
};

TEST_F(GameDungeon, QueriesOverTheBuiltDungeon) {
    // With no floors the boss is a null value, not an empty name, and the enemy list is empty.
    EXPECT_TRUE(Game::checkfinalboss().isNull());
    EXPECT_TRUE(Game::getenemylistindungeon().empty());
    floor({GraphNodeData::createenemy("Super Wolf Puppy"), GraphNodeData::createitem("Dagger")});
    auto last = floor({GraphNodeData::createhealth(), GraphNodeData::createenemy("Yeti"),
                       GraphNodeData::createenemy("Barnaby")});
    // Names come floor by floor and in node order, with items and health left out. "Super Wolf
    // Puppy" is listed with its first space gone.
    EXPECT_EQ(Game::getenemylistindungeon(),
              (std::vector<std::string>{"SuperWolf Puppy", "Yeti", "Barnaby"}));
    // The boss is the first enemy on the last floor, whatever stands on earlier ones. Once Yeti's
    // node is cleared, the next enemy there takes over.
    EXPECT_EQ(Game::checkfinalboss().toString(), "Yeti");
    last->clearnode(*last->nodes[1]);
    EXPECT_EQ(Game::checkfinalboss().toString(), "Barnaby");
    Game::state().currentfloor = 3;
    // The number given out is the stored index plus 2: index 3 gives 5, and the -1 of a dungeon
    // not yet entered gives 1.
    EXPECT_EQ(Game::getcurrentfloor(), 5);
}

TEST_F(GameDungeon, OnlyEnemiesAndStairsBlockAndABossNeedsItsTemplate) {
    // Goes through every block type by number, so a type added later is checked as well and has to
    // be non-blocking unless this test is changed.
    for (std::size_t i = 0; i < elements::DungeonBlockTypes::count; ++i) {
        const auto k = static_cast<Kind>(i);
        EXPECT_EQ(Game::checkcollidable(k), k == Kind::ENEMY || k == Kind::STAIRS) << i;
    }
    EXPECT_FALSE(Game::monsterisboss(nullptr));
    EXPECT_TRUE(Game::monsterisboss(elements::Fighter::make("Barnaby")));
    EXPECT_FALSE(Game::monsterisboss(elements::Fighter::make("Frog")));
    EXPECT_THROW(Game::changetodungeon(), dyn::Error);
}

TEST_F(GameDungeon, RemovingTheActiveNodesContentClearsItAndMayRefillIt) {
    auto f = floor({GraphNodeData::createitem("Dagger"), GraphNodeData::createhealth()});
    Game::state().currentfloor = 0;
    // No node is active yet, so the call must leave the item alone.
    Game::removeandclearfog();
    EXPECT_EQ(f->nodes[0]->type, Kind::ITEM);
    Game::state().activenode = f->nodes[0];
    Game::removeandclearfog();
    EXPECT_EQ(f->nodes[0]->type, Kind::EMPTY);
    EXPECT_FALSE(Game::state().activenode);
    // Has to be set again, since the call before also forgot the active node. Given a record, the
    // call fills the node with it instead of leaving it empty.
    Game::state().activenode = f->nodes[1];
    Game::removeandclearfog(GraphNodeData::createenemy("Frog"));
    EXPECT_EQ(f->nodes[1]->type, Kind::ENEMY);
}

TEST_F(GameDungeon, BuildingADungeonResetsItFinishesItAndPicksOneTalkerEach) {
    auto player = hero("Warrior");
    player->maxhp = 40;
    Game::set_player(player);
    // Leftovers of an earlier dungeon, set to values that differ from the reset ones so that the
    // reset can be seen.
    Game::state().currentfloor = 4;
    states::Dungeon::state().spritemode = 1;
    ASSERT_TRUE(Game::createdungeon({"warrior_1"}));
    EXPECT_EQ(Game::state().currentfloor, -1);
    EXPECT_EQ(Game::getcurrentfloor(), 1);
    // With 40 maximum health the limit comes out as 13. Once limitbreakcost is set to 7 below, a
    // new build takes that number instead.
    EXPECT_EQ(player->limitmax, 13);
    EXPECT_EQ(states::Dungeon::state().spritemode, 0);
    int chattyshops = 0, chattysmiths = 0, shops = 0;
    for (const auto& f : states::Dungeon::state().floor) {
        shops += static_cast<int>(f->shops.size());
        // The flags are added up as 0 or 1 over all floors, so the sum is the number of talkers in
        // the whole dungeon.
        for (const auto& s : f->shops) chattyshops += s->chattyshopkeeper;
        for (const auto& s : f->anvils) chattysmiths += s->chattyblacksmith;
    }
    // With a single shop, exactly one talking shopkeeper would prove no choice, so there have to
    // be more.
    EXPECT_GT(shops, 1);
    EXPECT_EQ(chattyshops, 1);
    EXPECT_EQ(chattysmiths, 1);
    Rules::state().limitbreakcost = 7;
    ASSERT_TRUE(Game::createdungeon({"warrior_1"}));
    EXPECT_EQ(player->limitmax, 7);
}

TEST_F(GameDungeon, ANewRunShufflesTheStylesAndDrawsTheLevelListsWithoutExcludedNames) {
    Rules::state().excludedenemies = {"Frog", "Yeti"};
    states::Dungeon::resetfornewplayer();
    auto& s = states::Dungeon::state();
    // The run's list is in random order, so sorted copies are compared: the same styles must be
    // there, each as often as before. The stored list keeps its shuffle.
    auto sorted = s.stylelist;
    std::sort(sorted.begin(), sorted.end());
    auto regular = Game::getstylelist();
    std::sort(regular.begin(), regular.end());
    EXPECT_EQ(sorted, regular);
    EXPECT_EQ(Game::state().currentfloor, -1);
    EXPECT_EQ(Game::ui().playeranimationstate, 9);
    for (std::int32_t level = 1; level <= 6; ++level)
        for (const auto& name : *states::Dungeon::levelenemies(level)) {
            EXPECT_NE(name.toString(), "Frog");
            EXPECT_NE(name.toString(), "Yeti");
        }
    const auto& level1 = *states::Dungeon::levelenemies(1);
    // Also proves that the list for level 1 is not empty; the loop above would pass on an empty
    // one.
    EXPECT_TRUE(std::any_of(level1.begin(), level1.end(),
                            [](const dyn::Value& v) { return v.toString() == "Gardener"; }));
}

} // namespace

namespace {

TEST_F(GameDungeon, ScriptsReachTheDungeonQueriesByName) {
    auto f = elements::Floor::make();
    auto node = f->addnode(240, 240, Kind::EMPTY);
    f->updatenodedata(*node, *GraphNodeData::createenemy("Frog"));
    states::Dungeon::state().floor.push_back(f);
    // Index 0 is the floor just added, and it is reported as 2.
    Game::state().currentfloor = 0;
    Game::state().activenode = node;
    const dyn::Class& game = Game::reflection();
    EXPECT_EQ(game.callStatic("getenemylistindungeon", {}).toString(), "[Frog]");
    EXPECT_EQ(game.callStatic("getcurrentfloor", {}).toInt(), 2);
    // Called without arguments, so no new content is given and the enemy's node ends up empty.
    game.callStatic("removeandclearfog", {});
    EXPECT_EQ(node->type, Kind::EMPTY);
}

} // namespace
