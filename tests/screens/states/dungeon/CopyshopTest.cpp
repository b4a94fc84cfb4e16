/*
 * Drives the copy shop on a real map node and checks what a visit does to the item grids, the node
 * and the current scene. A round opens the shop with a visit type, places a card in the worn grid,
 * selects it, asks for a copy and then looks in the backpack. The selection lives in the worn grid
 * and the visit's count and type in the shop's static state, so opening has to come before
 * copying. The fixture supplies a Warrior on a copy shop node with both grids empty.
 */
#include "screens/states/dungeon/NodeScreenFixture.h"

#include "elements/rewards/Smith.h"
#include "game/data/Rules.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Copyshop.h"

namespace {

using states::Copyshop;

class CopyshopTest : public NodeScreenFixture {
protected:
    void SetUp() override {
        NodeScreenFixture::SetUp();
        standon(Kind::COPYSHOP);
    }
    // The shop is taken down before the base teardown, because that one resets the scene state and
    // the check for the current scene would no longer find it.
    void TearDown() override {
        // A test may end on the copy shop's own scene.
        if (scene() == &Copyshop::reflection()) Copyshop::decompose();
        NodeScreenFixture::TearDown();
    }
    // Fills the backpack with tall cards, leaving the given number of single cells.
    static void fillbag(int singles) {
        // The bound r + 1 < height keeps a two-row card inside the grid. With a height of 3 the
        // tall cards take rows 0 and 1, and row 2 is left for the single cells.
        for (int c = 0; c < bag()->width; ++c)
            for (int r = 0; r + 1 < bag()->height; r += 2) card(bag(), "Broadsword", c, r);
        // Columns 0 to singles - 1 of the last row stay free; with singles at 0 the whole row is
        // filled.
        for (int c = singles; c < bag()->width; ++c)
            card(bag(), "Rusty Sword", c, bag()->height - 1);
    }
};

TEST_F(CopyshopTest, PressingACardSelectsItWhereItLies) {
    Copyshop::open("shop", std::make_shared<elements::Smith>());
    Copyshop::screeninit();
    const auto dagger = card(worn(), "Dagger", 0, 0);
    worn()->active = true;
    Copyshop::update();
    pressoncard(*dagger, &Copyshop::update);
    EXPECT_EQ(worn()->get_selected(), dagger);
    EXPECT_EQ(worn()->getitem(0, 0), dagger) << "still in its cell, not lifted off";
    EXPECT_FALSE(Game::ui().active_collectible);
}

TEST_F(CopyshopTest, ACopyKeepsTheUpgradeAndTheUsesAndComesOncePerVisit) {
    Copyshop::open("shop", std::make_shared<elements::Smith>());
    // Only then do cards keep their uses in the grids.
    Rules::state().inventor_equipmentrust = 1;
    // The first flag makes the card upgraded, which is where the "+" in the copy's listed name
    // comes from.
    const auto dagger = worn()->createandplace("Dagger", true, false, 0, 0, 0);
    dagger->get_equipment()->totalusesremaining = 3;
    EXPECT_FALSE(Copyshop::copy()) << "nothing selected";
    worn()->set_selected(dagger);
    ASSERT_TRUE(Copyshop::copy());
    ASSERT_EQ(names(bag()), (std::vector<std::string>{"Dagger+"}));
    const auto copied = bag()->getlist().front();
    EXPECT_TRUE(copied->upgraded);
    EXPECT_EQ(copied->totalusesremaining, dagger->get_equipment()->totalusesremaining);
    EXPECT_EQ(worn()->get_selected(), dagger) << "the original stays, selected";
    // The dagger is still selected and the backpack holds a single card, so the refusal comes from
    // the copy already made.
    EXPECT_FALSE(Copyshop::copy()) << "one copy per visit";
    EXPECT_EQ(Copyshop::state().numbought, 1);
    EXPECT_TRUE(soundlog.has("upgradeequipment"));
}

TEST_F(CopyshopTest, CopyIsOfferedOnlyWhileTheBackpackHasRoomForTheCard) {
    struct Case {
        const char* card;
        int singles;
        bool room;
    };
    // One free cell takes a Dagger and none does not. Four free cells side by side still refuse a
    // Broadsword, which needs two rows.
    const Case cases[] = {{"Dagger", 1, true}, {"Dagger", 0, false}, {"Broadsword", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + std::to_string(c.singles));
        bag()->empty();
        worn()->empty();
        fillbag(c.singles);
        // Opening starts a new visit: the second case expects a count of 0 although the first
        // ended with 1.
        Copyshop::open("levelup", nullptr);
        worn()->set_selected(worn()->createandplace(c.card, false, false, 0, 0, 0));
        const auto before = names(bag());
        EXPECT_EQ(Copyshop::canCopy(), c.room);
        EXPECT_EQ(Copyshop::copy(), c.room);
        EXPECT_EQ(Copyshop::state().numbought, c.room ? 1 : 0) << "no confirmation without a copy";
        EXPECT_EQ(names(bag()).size(), before.size() + (c.room ? 1 : 0));
    }
}

TEST_F(CopyshopTest, AMapCopyShopIsEmptiedOnlyAfterACopy) {
    struct Case {
        const char* type;
        bool copied;
        Kind after;
    };
    // A "shop" visit uses up the map node once a copy is made, while a "levelup" visit leaves the
    // node alone even then.
    const Case cases[] = {{"shop", false, Kind::COPYSHOP},
                          {"shop", true, Kind::EMPTY},
                          {"levelup", true, Kind::COPYSHOP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.copied ? " copied" : ""));
        // An earlier round may have turned the node EMPTY and left the shop, so type and active
        // node are set again.
        node->type = Kind::COPYSHOP;
        Game::state().activenode = node;
        worn()->empty();
        bag()->empty();
        Copyshop::open(c.type, nullptr);
        worn()->set_selected(worn()->createandplace("Dagger", false, false, 0, 0, 0));
        if (c.copied) {
            ASSERT_TRUE(Copyshop::copy());
            Copyshop::done();
        } else {
            Copyshop::reequipandleave();
        }
        EXPECT_EQ(node->type, c.after);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
        Inventory::prepare();
    }
    // The price grows by 12 with each upgrade used: 12 at none, 24 after one.
    EXPECT_EQ(Copyshop::upgradecost(), 12 * (player->usedupgrade + 1));
}

TEST_F(CopyshopTest, TheBackpackVisitReturnsToTheCopyShopWithTheVisitKept) {
    Copyshop::open("levelup", nullptr);
    Copyshop::backpack();
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Backpack::reflection());
    EXPECT_EQ(states::Backpack::state().returnscene, "copyshop");
    // Leaving goes by returnscene. The type is still "levelup" afterwards, so the way back does
    // not start a fresh visit.
    states::Backpack::leave();
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &Copyshop::reflection());
    EXPECT_EQ(Copyshop::state().type, "levelup");
}

} // namespace
