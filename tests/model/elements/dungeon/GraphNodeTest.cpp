/*
 * Checks a single map node: which pointer positions belong to its cell, and what it holds after a
 * content record is applied. The records come from the GraphNodeData makers, and updatenodedata()
 * carries them over into a node of a floor, looking up fighters in the game data and tying shops,
 * trades and anvils to the node. It can also rewrite the record's name on the way, so the tests
 * look at both sides. The fixture supplies game data and the log; the plain cell test needs
 * neither.
 */
#include "FloorFixture.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Trade.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"

namespace {

using elements::GraphNodeData;

TEST(GraphNode, ACellIsCentredOnItsLatticeNodeAndHoldsItsLeftAndTopEdges) {
    struct Case {
        double x, y, px, py;
        bool inside;
    };
    // A cell reaches 240 to each side, with left and top inside and right and bottom outside. For
    // 720, 960 that is 480 up to but not including 960 across, and 720 up to but not including
    // 1200 down. Neighbouring cells thus share no point on their common edge.
    const Case cases[] = {
        {240, 240, 0, 0, true},       {240, 240, 479.9, 479.9, true}, {240, 240, 480, 240, false},
        {240, 240, 240, 480, false},  {720, 960, 480, 720, true},     {720, 960, 959, 1199, true},
        {720, 960, 960, 1000, false}, {720, 960, 700, 1200, false},   {720, 960, 700, 719, false}};
    for (const Case& c : cases) {
        elements::GraphNode n;
        n.moveto(c.x, c.y);
        EXPECT_EQ(n.overlap(c.px, c.py), c.inside)
            << c.x << "," << c.y << " " << c.px << "," << c.py;
    }
    elements::GraphNode n;
    n.moveto(720, 960);
    // The map's scroll offset is taken off the pointer.
    EXPECT_TRUE(n.overlap(580, 820, 100, 100));
}

class NodeContent : public FloorFixture {};

TEST_F(NodeContent, ARecordFillsTheNodeByItsKind) {
    struct Case {
        const char* what;
        GraphNodeData::Ptr data;
        Kind kind;
        const char* fighter; // "" for none
        bool super;
        const char* item;
        const char* recordname; // the record's name afterwards
    };
    // "Super  Drake " loses its prefix and spaces, and the flag keeps what the name no longer
    // says. The jester spellings end up as Jester, and there the prefix sets no flag. A comma in
    // the item list makes a booster pack instead of a chest. A teammate uses the same template
    // field as an enemy.
    const Case cases[] = {
        {"an enemy", GraphNodeData::createenemy("Drake"), Kind::ENEMY, "Drake", false, "", "Drake"},
        {"a super enemy", GraphNodeData::createenemy("Super  Drake "), Kind::ENEMY, "Drake", true,
         "", "Drake"},
        {"a jester", GraphNodeData::createenemy("_jester4"), Kind::ENEMY, "Jester", false, "",
         "Jester"},
        {"a jester named super", GraphNodeData::createenemy("Super_jester2"), Kind::ENEMY, "Jester",
         false, "", "Jester"},
        {"a chest", GraphNodeData::createitem("Dagger"), Kind::ITEM, "", false, "Dagger", "Dagger"},
        {"a booster pack", GraphNodeData::createitem("Dagger,Hex,Mirror"), Kind::BOOSTERPACK, "",
         false, "Dagger,Hex,Mirror", "Dagger,Hex,Mirror"},
        {"a teammate", GraphNodeData::createteammate("Frog"), Kind::TEAMMATE, "Frog", false, "",
         "Frog"},
        {"a health spot", GraphNodeData::createhealth(), Kind::HEALTH, "", false, "", "health"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new floor for each case, because a node keeps an earlier fighter when it is given a
        // chest.
        auto f = Floor::make();
        auto node = f->addnode(240, 240, Kind::EMPTY);
        f->updatenodedata(*node, *c.data);
        EXPECT_EQ(node->type, c.kind);
        EXPECT_EQ(node->enemytemplate ? node->enemytemplate->name : "", c.fighter);
        EXPECT_EQ(node->enemyissuper, c.super);
        EXPECT_EQ(node->item, c.item);
        EXPECT_EQ(c.data->name, c.recordname);
    }
}

TEST_F(NodeContent, TheFighterBringsItsMapAnimationAndAChestLeavesItInPlace) {
    auto f = Floor::make();
    auto node = f->addnode(240, 240, Kind::EMPTY);
    f->updatenodedata(*node, *GraphNodeData::createenemy("Frog"));
    const auto frog = Gamedata::getfightertemplate("Frog");
    EXPECT_EQ(node->enemyanimation, frog->overworldAnimation);
    EXPECT_EQ(node->animationoffsety, frog->overworldanimationoffset->y);
    // The second record changes the kind but leaves the fighter's template behind. Code must
    // therefore go by the kind, as a set enemytemplate does not mean that an enemy stands here.
    f->updatenodedata(*node, *GraphNodeData::createitem("Dagger"));
    EXPECT_EQ(node->type, Kind::ITEM);
    EXPECT_EQ(node->enemytemplate, frog);
}

// A name merely holding "Super" is a fighter's own name, looked up as written.
TEST_F(NodeContent, OnlyANameStartingWithSuperIsASuperEnemy) {
    // The fighter is added to the shared game data, as the lookup goes through that list.
    auto sir = std::make_shared<elements::templates::FighterTemplate>();
    sir->name = "Sir Superb";
    Gamedata::state().fightertemplates.push_back(sir);
    auto f = Floor::make();
    auto node = f->addnode(240, 240, Kind::EMPTY);
    auto data = GraphNodeData::createenemy("Sir Superb");
    f->updatenodedata(*node, *data);
    EXPECT_EQ(node->enemytemplate, sir);
    EXPECT_FALSE(node->enemyissuper);
    EXPECT_EQ(data->name, "Sir Superb");
}

TEST_F(NodeContent, AFighterNameWithoutTemplateIsLoggedAndLeavesTheNodeEmpty) {
    auto f = Floor::make();
    auto node = f->addnode(240, 240, Kind::EMPTY);
    f->updatenodedata(*node, *GraphNodeData::createenemy("Nobody"));
    // The node is not turned into an enemy without a fighter, which would leave later code with a
    // null template.
    EXPECT_EQ(node->type, Kind::EMPTY);
    EXPECT_FALSE(node->enemytemplate);
    EXPECT_TRUE(logged("no fighter \"Nobody\""));
}

TEST_F(NodeContent, RecordsOfShopsTradesAndAnvilsAreTiedToTheirNode) {
    auto f = Floor::make();
    auto a = f->addnode(240, 240, Kind::EMPTY), b = f->addnode(720, 480, Kind::EMPTY),
         c = f->addnode(1200, 240, Kind::EMPTY);
    // The first list is what the trader wants, the second what it offers.
    auto trade = GraphNodeData::createtrade({"Dagger"}, {"Hex"});
    EXPECT_EQ(trade->trade->price, 0);
    EXPECT_EQ(trade->trade->wantedlist, std::vector<std::string>{"Dagger"});
    EXPECT_EQ(trade->trade->offeredlist, std::vector<std::string>{"Hex"});
    // Four goods keep three on the shelf, each with a drawn price of 1 to 4.
    auto shop = GraphNodeData::createshop({"Dagger", "Hex", "Broadsword", "health"}, std::nullopt);
    ASSERT_TRUE(shop->shop->contents);
    ASSERT_EQ(shop->shop->contents->size(), 3u);
    for (const auto& card : *shop->shop->contents)
        EXPECT_TRUE(card->level >= 1 && card->level <= 4);
    f->updatenodedata(*a, *shop);
    f->updatenodedata(*b, *trade);
    f->updatenodedata(*c, *GraphNodeData::createcopyshop());
    // The lookups go by the node's address, so a shop is found only through the node it was put
    // on; a null node gives no shop. A copy shop is kept among the anvils and found through
    // getsmith().
    EXPECT_EQ(f->getshop(a.get()), f->shops.at(0));
    EXPECT_EQ(f->gettrade(b.get()), trade->trade);
    EXPECT_EQ(f->getsmith(c.get()), f->anvils.at(0));
    EXPECT_FALSE(f->getshop(b.get()));
    EXPECT_FALSE(f->getsmith(a.get()));
    EXPECT_FALSE(f->getshop(nullptr));
    // The record refers back to its node through a weak pointer, so it does not keep the node
    // alive.
    EXPECT_EQ(f->shops.at(0)->node.lock(), a);
    EXPECT_EQ(trade->trade->node.lock(), b);
}

TEST_F(NodeContent, RecordMakers) {
    // The debug setting replaces the name in the maker itself. It is cleared right away, since it
    // is shared and would change enemies made later.
    BuildConfig::state().debug_setallenemiesto = "Frog";
    EXPECT_EQ(GraphNodeData::createenemy("Drake")->name, "Frog");
    BuildConfig::state().debug_setallenemiesto.clear();
    EXPECT_EQ(GraphNodeData::createhealth()->toString(), "health (HEALTH)");
    EXPECT_EQ(GraphNodeData::createfromstring("copyshop")->type, Kind::COPYSHOP);
    EXPECT_EQ(GraphNodeData::createfromstring("upgrade")->type, Kind::UPGRADE);
    // The capital letter makes the name unknown. The result is a health record all the same, but
    // as the fallback, which only the log line reveals.
    EXPECT_EQ(GraphNodeData::createfromstring("Health")->type, Kind::HEALTH);
    EXPECT_TRUE(logged("I don't know how to create a node type \"Health\". Creating health as "
                       "fallback."));
}

} // namespace
