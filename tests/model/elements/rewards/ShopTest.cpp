/*
 * Builds shops from item names and prices and checks the shelf that results, three cards at most.
 * createfromstrings() turns each name into a reward card whose level field carries the price, and
 * it also edits the list the caller passed in. A second fixture places two shops on a dungeon
 * floor, so that rule changes made through Rules reach their shelves.
 */
#include "dyn/Registry.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "game/data/Rules.h"
#include "lumenkit/Random.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/RewardsFixture.h"

namespace {

using elements::LevelUpReward;
using elements::Shop;

class ShopTest : public RewardsFixture {
protected:
    void TearDown() override {
        // Both rules are global. A substitution left behind would quietly swap items in the next
        // test's shop.
        Rules::state().substitutions = dyn::Value();
        Rules::state().bigequipmentmode = false;
        RewardsFixture::TearDown();
    }
    static std::vector<std::string> shelf(const Shop& s) {
        std::vector<std::string> out;
        // contents is an optional and is read without a check, so this must not be called on a
        // shop that has been disposed.
        for (const auto& r : *s.contents) out.push_back(r->type + ":" + r->rewardname);
        return out;
    }
};

TEST_F(ShopTest, ItemNamesBecomeShelfCardsAtTheirPrices) {
    Shop shop;
    // Health and COPYSHOP are shop names and become the types apple and copy with no argument. A
    // piece of equipment keeps only the part before the bar, so Dagger|extra gives Dagger.
    std::vector<std::string> items{"Health", "COPYSHOP", "Dagger|extra"};
    shop.createfromstrings(items, std::vector<std::int32_t>{5, 7});
    EXPECT_EQ(shelf(shop), (std::vector<std::string>{"apple:", "copy:", "equipment:Dagger"}));
    EXPECT_EQ((*shop.contents)[0]->level, 5);
    EXPECT_EQ((*shop.contents)[2]->level, 0); // no price left for it
    // A second call replaces the shelf; nothing of the first three cards remains.
    std::vector<std::string> more{"upgrade", "delete"};
    shop.createfromstrings(more, std::vector<std::int32_t>{1, 1});
    EXPECT_EQ(shelf(shop), (std::vector<std::string>{"upgrade:", "delete:"}));
}

TEST_F(ShopTest, ALongListKeepsThreeWithSeededPrices) {
    auto stock = [] {
        // Seeding inside the lambda makes both runs draw the same numbers, so the same three items
        // at the same prices must come out.
        lumenkit::Random::set_seed(7);
        Shop shop;
        std::vector<std::string> items{"Dagger", "Gnaw", "Claw", "Pie", "Broadsword"};
        // Without a price list each card gets a random price from 1 to 4.
        shop.createfromstrings(items, std::nullopt);
        EXPECT_EQ(items.size(), 3u); // the caller's list is cut too
        std::vector<std::string> out;
        for (const auto& r : *shop.contents) {
            EXPECT_GE(r->level, 1);
            EXPECT_LE(r->level, 4);
            out.push_back(r->rewardname + "@" + std::to_string(r->level));
        }
        return out;
    };
    const auto first = stock();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(stock(), first);
}

TEST_F(ShopTest, SubstitutionsReplaceShelfItemsOnceAndAreLogged) {
    // The two rules could chain from Dagger through Gnaw to Claw, but each item is replaced once
    // only, so Dagger ends as Gnaw. The caller's list shows the new name too.
    Rules::substitute("Dagger", "Gnaw");
    Rules::substitute("Gnaw", "Claw");
    Shop shop;
    std::vector<std::string> items{"Dagger"};
    shop.createfromstrings(items, std::vector<std::int32_t>{2});
    EXPECT_EQ(items, (std::vector<std::string>{"Gnaw"}));
    EXPECT_EQ(shelf(shop), (std::vector<std::string>{"equipment:Gnaw"}));
    EXPECT_TRUE(logged("Substituting shop item \"Dagger\" for \"Gnaw\""));
}

TEST_F(ShopTest, CreateLimitsTheGivenCardsAndDisposeEndsTheShelf) {
    auto cards = [](int n) {
        std::vector<Shop::RewardPtr> out;
        for (int i = 0; i < n; ++i)
            out.push_back(std::make_shared<LevelUpReward>("gold", i, std::to_string(i)));
        return out;
    };
    Shop two;
    two.create(cards(2));
    EXPECT_EQ(shelf(two), (std::vector<std::string>{"gold:0", "gold:1"}));
    Shop four;
    // A fourth card is dropped here as well, so the limit of three holds for ready-made cards and
    // not just for names.
    four.create(cards(4));
    EXPECT_EQ(four.contents->size(), 3u);
    four.dispose();
    // A disposed shop has no contents at all, which differs from an empty shelf. Through the
    // registry this shows as an array turning into null.
    EXPECT_FALSE(four.contents.has_value());
    const dyn::Class* cls = dyn::Registry::global().find("elements.Shop", dyn::Access::Host);
    ASSERT_NE(cls, nullptr);
    const dyn::Value made = cls->create();
    EXPECT_TRUE(cls->get(made, "contents", dyn::Access::Host).isArray());
    cls->call(made, "dispose", {}, dyn::Access::Host);
    EXPECT_TRUE(cls->get(made, "contents", dyn::Access::Host).isNull());
    EXPECT_NE(dyn::Registry::global().find("elements.Smith", dyn::Access::Host), nullptr);
    EXPECT_FALSE(elements::Smith().chattyblacksmith);
}

} // namespace

namespace {

// Two shelves of the dungeon, the second one's node visited.
class ShopRulesTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (bool visited : {false, true}) {
            auto shop = std::make_shared<Shop>();
            std::vector<std::string> items{"Dagger", "Health", "Gnaw"};
            shop->createfromstrings(items, std::vector<std::int32_t>{1, 2, 3});
            auto node = std::make_shared<elements::GraphNode>();
            node->visited = visited;
            // The node carries the visited flag, and the rules use it to tell the two shops apart.
            shop->setnode(node);
            nodes.push_back(node);
            shops.push_back(shop);
        }
        auto floor = elements::Floor::make();
        // The floor shares the same Shop objects as the fixture, so what a rule does through the
        // dungeon can be read from shops.
        floor->shops = shops;
        states::Dungeon::state().floor.push_back(floor);
    }
    std::vector<std::shared_ptr<elements::GraphNode>> nodes;
    std::vector<std::shared_ptr<Shop>> shops;
};

TEST_F(ShopRulesTest, RuleChangesReplaceTheEquipmentOfEveryShelf) {
    // Holding the old card keeps it alive, so its address cannot be reused and the later
    // comparison proves that a new card was made.
    const auto before = (*shops[0]->contents)[0];
    Rules::substitute("Dagger", "Claw");
    EXPECT_EQ(shelf(*shops[0]),
              (std::vector<std::string>{"equipment:Claw", "apple:", "equipment:Gnaw"}));
    EXPECT_EQ(shelf(*shops[1]),
              (std::vector<std::string>{"equipment:Dagger", "apple:", "equipment:Gnaw"}))
        << "a visited shop keeps its shelf";
    EXPECT_NE((*shops[0]->contents)[0], before);
    EXPECT_EQ((*shops[0]->contents)[0]->level, 1) << "the price stays";

    // Unlike a substitution, this rule reaches the visited shop too. Each call adds one plus, so
    // Claw becomes Claw+ and then Claw++, while the prices stay.
    Rules::makeallequipmentbig();
    EXPECT_EQ(shelf(*shops[1]),
              (std::vector<std::string>{"equipment:Dagger+", "apple:", "equipment:Gnaw+"}));
    Rules::makeallequipmentbig();
    EXPECT_EQ((*shops[0]->contents)[0]->rewardname, "Claw++");
    EXPECT_EQ((*shops[0]->contents)[2]->level, 3);
}

TEST_F(ShopRulesTest, MixedUpShopsHandOutEveryNameOnce) {
    lumenkit::Random::set_seed(3);
    Rules::mixedupshops();
    std::vector<std::string> names;
    for (const auto& shop : shops) {
        EXPECT_EQ((*shop->contents)[1]->type, "apple");
        // Only positions 0 and 2 hold equipment, giving four names from the two shops; the apple
        // between them is not mixed.
        for (std::size_t i : {0u, 2u}) names.push_back((*shop->contents)[i]->rewardname);
    }
    const auto known = Game::getequipmentlist();
    for (const auto& n : names)
        EXPECT_NE(std::find(known.begin(), known.end(), n), known.end()) << n;
    // adjacent_find sees only neighbouring equals, so the names are sorted first to bring
    // duplicates together.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    const auto last = (*shops[0]->contents)[2];
    std::vector<std::string> one{"Pie"};
    // mixup() takes names out of the list it is given. The one name goes to the first card, and
    // the third keeps the very same object.
    shops[0]->mixup(one);
    EXPECT_EQ((*shops[0]->contents)[0]->rewardname, "Pie");
    EXPECT_TRUE(one.empty());
    EXPECT_EQ((*shops[0]->contents)[2], last) << "a list that runs out leaves the card";
}

} // namespace
