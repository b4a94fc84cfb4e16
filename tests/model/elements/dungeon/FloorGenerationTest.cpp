/*
 * Checks how enemies, items and other content are put into a template's marked slots, and what
 * happens to the floor afterwards: pruning of dead ends and centring on the screen. Most tests
 * write a small template with slots(), load it, add content and compare the nodes as one string
 * from names(). Content has to be added before generate(), which prunes what is empty. Where slots
 * are shuffled, a test accepts either order or just looks for a name. A last fixture runs a
 * generator script to see which shop talks.
 */
#include <sstream>

#include "FloorFixture.h"
#include "elements/rewards/Shop.h"
#include "game/data/Rules.h"

namespace {

using elements::GraphNodeData;

class FloorGeneration : public FloorFixture {
protected:
    // Start at 0; each slot on its own spur off a corridor along row 0.
    void slots(const std::string& name, const std::vector<std::string>& markers) {
        std::ostringstream text;
        text << "0,EDITOR_PLAYER";
        // Marker i becomes node i + 1 with a link to node i: two markers A and B give
        // "0,EDITOR_PLAYER|1,A,0|2,B,1".
        for (std::size_t i = 0; i < markers.size(); ++i)
            text << "|" << i + 1 << "," << markers[i] << "," << i;
        level(name, text.str());
    }
    // Writes the visible nodes in index order, each ended by a semicolon: an enemy or item by its
    // own name, anything else by its type. The start and unfilled slots both read EMPTY, so a lone
    // slot holding Frog gives "EMPTY;Frog;". Enemy nodes must have a template.
    static std::string names(const Floor& f) {
        std::string out;
        for (const auto& n : f.nodes) {
            if (n->type == Kind::INVISIBLE) continue;
            out += n->type == Kind::ENEMY ? n->enemytemplate->name
                   : n->type == Kind::ITEM
                       ? n->item
                       : std::string(elements::DungeonBlockTypes::name(n->type));
            out += ";";
        }
        return out;
    }
};

TEST_F(FloorGeneration, EnemiesTakeRequiredSlotsFirstThenTheirOwnThenOtherStuff) {
    struct Case {
        std::vector<std::string> markers;
        Floor::Names easy, hard;
        const char* placed;
        const char* orelse; // the slots were shuffled the other way
        bool warned;
    };
    // In the first case the two required slots take both enemies in either order, and the slots
    // meant for them stay empty. In the second, three easy enemies meet one easy slot: Gardener
    // moves to the hard slot and Wolf Puppy to the one for other stuff, with a warning. In the
    // third a hard enemy settles for an easy slot without one. An empty orelse can't match, as the
    // string begins with the start's node.
    const Case cases[] = {
        {{"EDITOR_REQUIRED_ENEMY", "EDITOR_REQUIRED_ENEMY", "EDITOR_POSSIBLE_ENEMY_EASY",
          "EDITOR_POSSIBLE_ENEMY_HARD"},
         {"Frog"},
         {"Wolf Puppy"},
         "EMPTY;Frog;Wolf Puppy;EMPTY;EMPTY;",
         "EMPTY;Wolf Puppy;Frog;EMPTY;EMPTY;",
         false},
        {{"EDITOR_POSSIBLE_ENEMY_EASY", "EDITOR_POSSIBLE_ENEMY_HARD", "EDITOR_OTHERSTUFF"},
         {"Frog", "Gardener", "Wolf Puppy"},
         {},
         "EMPTY;Frog;Gardener;Wolf Puppy;",
         "",
         true},
        {{"EDITOR_POSSIBLE_ENEMY_EASY"}, {}, {"Frog"}, "EMPTY;Frog;", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        // The log is emptied for each case; otherwise the second case's warning would still be
        // found in the third, which expects none.
        lines.clear();
        lumenkit::Debug::state().reset();
        slots("t_enemies", c.markers);
        auto f = load("t_enemies");
        f->addenemies(c.easy, c.hard);
        const std::string placed = names(*f);
        EXPECT_TRUE(placed == c.placed || placed == c.orelse) << placed;
        EXPECT_EQ(logged("doesn't have enough space for all the easyenemies"), c.warned);
    }
}

TEST_F(FloorGeneration, ContentWithNoSlotLeftIsLoggedAndNotPlaced) {
    slots("t_full", {"EDITOR_POSSIBLE_ENEMY_EASY"});
    auto f = load("t_full");
    // Frog takes the only slot. Gardener is dropped with a log line, and the floor remains usable
    // for the next call.
    f->addenemies({"Frog", "Gardener"}, {});
    EXPECT_EQ(names(*f), "EMPTY;Frog;");
    EXPECT_TRUE(logged("no slot left for \"Gardener\""));
    f->addotherstuff({GraphNodeData::createhealth(), GraphNodeData::createhealth()}, {});
    EXPECT_TRUE(logged("is out of room processing otherstuff"));
}

TEST_F(FloorGeneration, AGoodItemFallsBackOnABasicSlot) {
    slots("t_items", {"EDITOR_POSSIBLE_ITEM_OK"});
    auto f = load("t_items");
    // The second list holds the good items; the template has just a basic slot, and the Dagger
    // takes it.
    f->additems({}, {"Dagger"});
    EXPECT_EQ(names(*f), "EMPTY;Dagger;");
}

TEST_F(FloorGeneration, OtherStuffPrefersItemSlotsOnlyWhenAskedTo) {
    for (bool itempositions : {false, true}) {
        SCOPED_TRACE(itempositions);
        // Must be set before addotherstuff. With it off the upgrade passes over the required item
        // slot, node 1, and lands in node 2; with it on it takes node 1.
        GeneratorFunctions::state()._useitempositionsforother = itempositions;
        slots("t_other", {"EDITOR_REQUIRED_ITEM", "EDITOR_OTHERSTUFF"});
        auto f = load("t_other");
        f->addotherstuff({}, {GraphNodeData::createupgrade()});
        EXPECT_EQ(names(*f), itempositions ? "EMPTY;UPGRADE;EMPTY;" : "EMPTY;EMPTY;UPGRADE;");
    }
}

TEST_F(FloorGeneration, ASecondOtherStuffForgetsShopsAndAnvilsButNotTrades) {
    slots("t_records",
          {"EDITOR_OTHERSTUFF", "EDITOR_OTHERSTUFF", "EDITOR_OTHERSTUFF", "EDITOR_OTHERSTUFF"});
    auto f = load("t_records");
    // One call makes a record of each kind, an upgrade's being kept among the anvils. The fourth
    // slot is left for the health of the second call.
    f->addotherstuff({GraphNodeData::createshop({}, std::nullopt), GraphNodeData::createupgrade(),
                      GraphNodeData::createtrade({}, {})},
                     {});
    EXPECT_EQ(f->shops.size() + f->anvils.size() + f->trades.size(), 3u);
    f->addotherstuff({GraphNodeData::createhealth()}, {});
    // The second call starts both lists afresh, so shops and anvils that should keep their records
    // have to be passed in a single call.
    EXPECT_TRUE(f->shops.empty() && f->anvils.empty());
    EXPECT_EQ(f->trades.size(), 1u);
}

TEST_F(FloorGeneration, SubstitutionsReplaceNamesAndNodeWords) {
    // Substitutions are registered before generating because they apply as the content is placed.
    // The first is a fighter's name, the other two are words for node types, and "anvil" is
    // deliberately not a known one.
    Rules::substitute("Frog", "Gardener");
    Rules::substitute("health", "copyshop");
    Rules::substitute("upgrade", "anvil");
    slots("t_subs", {"EDITOR_POSSIBLE_ENEMY_EASY", "EDITOR_OTHERSTUFF", "EDITOR_OTHERSTUFF"});
    auto f = load("t_subs");
    f->templategenerate("t_subs", {"Frog"}, {}, {}, {},
                        {GraphNodeData::createhealth(), GraphNodeData::createupgrade()}, {}, false);
    const std::string placed = names(*f);
    EXPECT_NE(placed.find("Gardener"), std::string::npos) << placed;
    // The health node was rebuilt as a copyshop. The upgrade isn't kept when its substitute can't
    // be created: it is logged and nothing is placed for it.
    EXPECT_NE(placed.find("COPYSHOP"), std::string::npos) << placed;
    EXPECT_EQ(placed.find("UPGRADE"), std::string::npos) << placed;
    EXPECT_TRUE(logged("Substituting \"Frog\" for \"Gardener\""));
    EXPECT_TRUE(logged("Substituting \"health (HEALTH)\" for \"copyshop\""));
    EXPECT_TRUE(logged("don't know how to create a node type \"anvil\""));
}

TEST_F(FloorGeneration, LeafRemovalPrunesEmptyDeadEndsButNeverTheStartOrContent) {
    // start(0) - 1 - 2 - 3 and a chest at 9 off 1; a second spur 4 - 5 off the start.
    level("t_leaves", "0,EDITOR_PLAYER,1,8|1,EMPTY,2,9|2,EMPTY,3|3,EMPTY|"
                      "9,EDITOR_REQUIRED_ITEM|8,EMPTY,16|16,EMPTY");
    auto keep = load("t_leaves");
    // With false the pruning is skipped, so the empty dead end at 3 stays.
    keep->generate(false);
    EXPECT_EQ(at(*keep, 3).type, Kind::EMPTY);
    auto f = load("t_leaves");
    // Placed before generate, so that the spur to 9 ends in content when the leaves are pruned.
    f->additems({"Dagger"}, {});
    f->generate();
    // Pruning repeats until no empty leaf is left: once 3 is gone, 2 has a single link and goes
    // too, and in the same way 16 and then 8. Node 1 stays because it leads to the item at 9.
    for (std::size_t i : {2u, 3u, 8u, 16u}) {
        EXPECT_EQ(at(*f, i).type, Kind::INVISIBLE) << i;
        EXPECT_TRUE(at(*f, i).connections.empty()) << i;
    }
    EXPECT_EQ(at(*f, 1).type, Kind::EMPTY);
    EXPECT_EQ(at(*f, 9).type, Kind::ITEM);
    // Links are removed from both ends: the start no longer lists node 8.
    EXPECT_EQ(at(*f, 0).connections, std::vector<Node*>{&at(*f, 1)});
    // A lone start with one link is never pruned.
    level("t_lone", "0,EDITOR_PLAYER,1|1,EMPTY");
    auto lone = load("t_lone");
    lone->removeleafnodes();
    EXPECT_EQ(at(*lone, 0).type, Kind::EMPTY);
    EXPECT_EQ(at(*lone, 1).type, Kind::INVISIBLE);
}

TEST_F(FloorGeneration, CentringFollowsTheLinkedNodes) {
    struct Case {
        const char* text;
        std::int32_t camerax, cameray;
    };
    // Columns and rows are 480 apart, beginning at 240. Nodes 0 and 1 lie at x 240 and 720, their
    // middle is 480, and a shift of 1440 brings it to 1920. Nodes 1 to 7 have their middle at
    // 2160, which centring would shift by -240, so -246 shows the fixed amount. In the first
    // column that amount would put a node at 240 - 246 = -6. A start without links isn't centred
    // across: its camerax stays 0.
    const Case cases[] = {
        // A map that spans the lattice shifts left by the fixed amount and not down, where
        // its nodes, the start among them, stay whole on the screen so.
        {"1,EDITOR_PLAYER,2|2,EMPTY,3|3,EMPTY,4|4,EMPTY,5|5,EMPTY,6|6,EMPTY,7|7,EMPTY", -246, 0},
        {"1,EMPTY,2|2,EMPTY,3|3,EMPTY,4|4,EMPTY,5|5,EMPTY,6|6,EMPTY,7|7,EDITOR_PLAYER", -246, 0},
        {"2,EDITOR_PLAYER,10|10,EMPTY,18|18,EMPTY,26|26,EMPTY", -246, 0},
        // A node in the first column, the start or another, would leave the screen: the map
        // is centred across instead.
        {"0,EDITOR_PLAYER,1|1,EMPTY,2|2,EMPTY,3|3,EMPTY,4|4,EMPTY,5|5,EMPTY,6|6,EMPTY,7|7,EMPTY", 0,
         0},
        {"0,EMPTY,1|1,EMPTY,2|2,EMPTY,3|3,EMPTY,4|4,EMPTY,5|5,EMPTY,6|6,EMPTY,7|7,EDITOR_PLAYER", 0,
         0},
        {"0,EDITOR_PLAYER,8|8,EMPTY,16|16,EMPTY,24|24,EMPTY", 1680, 0},
        // x from 1200 to 2640, y from 240 to 1200.
        {"2,EDITOR_PLAYER,3|3,EMPTY,4|4,EMPTY,5|5,EMPTY,13|13,EMPTY,20|20,EMPTY", 0, 240},
        {"0,EDITOR_PLAYER", 0, -120},
        // x from 240 to 720: the map moves right.
        {"0,EDITOR_PLAYER,1|1,EMPTY", 1440, 600}};
    for (const Case& c : cases) {
        level("t_centre", c.text);
        auto f = load("t_centre");
        f->centergrid();
        EXPECT_EQ(f->camerax, c.camerax) << c.text;
        EXPECT_EQ(f->cameray, c.cameray) << c.text;
    }
}

} // namespace

namespace {

class ChattyPicks : public FloorFixture {};

// A shop node that never got its record takes no part: the one shop with a record talks.
TEST_F(ChattyPicks, NodesWithoutARecordAreSkipped) {
    // The generated floor has one shop with a record. The nodes added afterwards by addnode bring
    // none, so f.shops still counts one.
    datafile("generators/t_chatty.scx",
             "var f = addfloor();"
             "f.templategenerate(\"graph_tutorial2\", [], [], [], [], [shop([\"Dagger\"], [3])],"
             "  []);"
             "for (i in 0...5) f.addnode(240, 240, 8);");
    // Several seeds, because a pick that counted the nodes without a record could still hit the
    // right shop by luck on a single one. The seed is set before the dungeon is built, which is
    // when the pick is made.
    for (int seed = 1; seed <= 4; ++seed) {
        lumenkit::Random::set_seed(seed);
        ASSERT_TRUE(Game::createdungeon({"t_chatty"}));
        const auto& f = *states::Dungeon::state().floor.at(0);
        ASSERT_EQ(f.shops.size(), 1u);
        EXPECT_TRUE(f.shops[0]->chattyshopkeeper) << seed;
    }
}

} // namespace
