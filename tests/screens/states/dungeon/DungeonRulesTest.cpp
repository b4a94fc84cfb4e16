/*
 * Applies rule changes that rewrite a dungeon already built, and checks which nodes, shops and
 * cards they reach. A test describes the nodes it wants, the fixture puts them on a floor in the
 * dungeon's shared state, and the rule under test finds them there without being handed the floor.
 * The nodes are then read back by index, in the order they were described.
 */
#include <algorithm>

#include "elements/dungeon/Floor.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Rules.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/FightFixture.h"

namespace {

using Kind = elements::DungeonBlockType;
using elements::GraphNodeData;

class DungeonRules : public FightFixture {
protected:
    // Nodes are added empty, all at one position, and then filled from the given data, so an index
    // in contents is also the index in nodes. The returned reference stays valid after the local
    // pointer goes, since the dungeon's floor list shares ownership.
    static elements::Floor& floor(const std::vector<GraphNodeData::Ptr>& contents) {
        auto f = elements::Floor::make();
        for (const auto& c : contents) f->updatenodedata(*f->addnode(240, 240, Kind::EMPTY), *c);
        states::Dungeon::state().floor.push_back(f);
        return *f;
    }
};

TEST_F(DungeonRules, ASubstitutionReachesUnvisitedChestsShopsAndAnvils) {
    auto& f = floor({GraphNodeData::createitem("Dagger"), GraphNodeData::createitem("Dagger"),
                     GraphNodeData::createshop({"Dagger", "Hex"}, std::nullopt),
                     GraphNodeData::createupgrade(), GraphNodeData::createitem("Hex")});
    // The second Dagger chest counts as visited, so it has to keep its item while the first one
    // changes.
    f.nodes[1]->visited = true;
    Rules::substitute("Dagger", "Broadsword");
    EXPECT_EQ(f.nodes[0]->item, "Broadsword");
    EXPECT_EQ(f.nodes[1]->item, "Dagger");
    std::vector<std::string> shelf;
    for (const auto& card : *f.shops.at(0)->contents) shelf.push_back(card->rewardname);
    EXPECT_EQ(shelf, (std::vector<std::string>{"Broadsword", "Hex"}));
    Rules::substitute("Hex", "");
    EXPECT_EQ(f.nodes[4]->type, Kind::EMPTY);
    Rules::switchtoitllbefine();
    EXPECT_EQ(f.nodes[3]->type, Kind::COPYSHOP);
    EXPECT_EQ(f.anvils.size(), 2u);
}

TEST_F(DungeonRules, AtMostOneLevelTwoAndOneLevelThreeEnemyTurnSuper) {
    auto& f = floor({GraphNodeData::createenemy("Snowman"), GraphNodeData::createenemy("Cactus"),
                     GraphNodeData::createenemy("Yeti"), GraphNodeData::createenemy("Frog")});
    Rules::addsuperenemies(2);
    // Snowman (level 2) becomes a super level-1 fighter the dungeon lacks; Yeti (level 3) a
    // super level-2 one.
    EXPECT_TRUE(f.nodes[0]->enemyissuper);
    EXPECT_EQ(f.nodes[0]->enemytemplate->level, 1);
    // Frog already stands on node 3, which rules it out as the replacement.
    EXPECT_NE(f.nodes[0]->enemytemplate->name, "Frog");
    EXPECT_FALSE(f.nodes[1]->enemyissuper);
    EXPECT_TRUE(f.nodes[2]->enemyissuper);
    EXPECT_EQ(f.nodes[2]->enemytemplate->level, 2);
    EXPECT_FALSE(f.nodes[3]->enemyissuper);
}

TEST_F(DungeonRules, FindersKeepersSwapsTheSkillCardAndEmptiesEveryChestButTheStake) {
    auto& f = floor({GraphNodeData::createitem("Dagger"), GraphNodeData::createitem("WoODen Stake"),
                     GraphNodeData::createitem("Hex"), GraphNodeData::createenemy("Frog")});
    // Unlike a substitution, which spares visited chests, this rule has to empty this one too.
    f.nodes[2]->visited = true;
    auto [player, monster] = matchup("Thief", "Frog");
    const auto before = player->getskillcard();
    ASSERT_TRUE(before);
    // Set beforehand so that the switch can be seen to clear it.
    player->hasstolencard = true;
    const std::size_t cards = player->equipment.size();
    Rules::switchtofinderskeepers();
    EXPECT_EQ(player->equipment.size(), cards);
    // The search compares pointers, so it proves that the old card object itself has left,
    // whatever its replacement is called. With the size unchanged, one card went and one was
    // appended at the back.
    EXPECT_EQ(std::count(player->equipment.begin(), player->equipment.end(), before), 0);
    ASSERT_EQ(player->getskillcard(), player->equipment.back());
    EXPECT_EQ(player->equipment.back()->name, "Finders Keepers");
    EXPECT_FALSE(player->hasstolencard);
    // Visited or not, a chest is emptied; the stake, in any letter case, stays.
    EXPECT_EQ(f.nodes[0]->type, Kind::EMPTY);
    EXPECT_EQ(f.nodes[0]->item, "");
    EXPECT_EQ(f.nodes[1]->type, Kind::ITEM);
    EXPECT_EQ(f.nodes[1]->item, "WoODen Stake");
    EXPECT_EQ(f.nodes[2]->type, Kind::EMPTY);
    EXPECT_EQ(f.nodes[3]->type, Kind::ENEMY);
}

} // namespace
