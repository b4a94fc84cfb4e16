/*
 * Drives the backpack screen's rules without a mouse: cards are placed in the grids, the drop
 * target or hovered cell is written into GridPointer, and the screen's functions are called
 * directly. The tests follow a card through dropping, swapping, previewing and leaving, and check
 * where each way of opening the screen puts the grids and where it returns to. Grids, pointer,
 * held card and scene are all shared state, so the fixture sets up the grids before each test and
 * clears the held card and the scene after it.
 */
#include "support/game/FightFixture.h"

#include "elements/equipment/Equipment.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Dungeon.h"

namespace {

using states::Backpack;
using Grid = std::shared_ptr<elements::ItemContainer>;

// The Warrior's two grids, filled by hand.
class BackpackTest : public FightFixture {
protected:
    // The order matters: the grids come from the Inventory state and are dereferenced at once, so
    // prepare() has to run before they are emptied. Emptying them leaves only the cards a test
    // places itself.
    void SetUp() override {
        FightFixture::SetUp();
        Game::set_player(hero("Warrior"));
        Inventory::prepare();
        bag()->empty();
        worn()->empty();
    }
    // The held card and the scene outlive a test, so they are cleared here; a card left held would
    // win the preview in a later test.
    void TearDown() override {
        Game::ui().active_collectible = nullptr;
        lumenkit::Scene::state().reset();
        FightFixture::TearDown();
    }
    static Grid bag() { return Inventory::state().backpack; }
    static Grid worn() { return Inventory::state().equipmentslots; }
    // Takes column then row like the other helpers, while createandplace() wants the row first,
    // hence the swapped arguments.
    static Backpack::CardPtr card(const Grid& g, const std::string& name, int c, int r) {
        return g->createandplace(name, false, false, 0, r, c);
    }
    static void target(const Grid& g, int c, int r) {
        elements::GridPointer::state().dropcontainer = g;
        elements::GridPointer::state().dropcolumn = c;
        elements::GridPointer::state().droprow = r;
    }
    // An empty cell and an item that is no equipment both read as "", so the checks can compare
    // names without a null test.
    static std::string at(const Grid& g, int c, int r) {
        const auto item = g->getitem(c, r);
        return item && item->get_equipment() ? item->get_equipment()->name : "";
    }
};

TEST_F(BackpackTest, DropsLandMoveSwapOrGoBack) {
    const auto sword = card(bag(), "Rusty Sword", 0, 0);
    const auto shield = card(worn(), "Iron Shield", 0, 0);
    elements::GridPointer::cleardrop();
    EXPECT_FALSE(Backpack::drop(sword)) << "outside both grids";
    EXPECT_EQ(at(bag(), 0, 0), "Rusty Sword");
    target(bag(), 2, 3);
    EXPECT_TRUE(Backpack::drop(sword));
    EXPECT_EQ(at(bag(), 0, 0), "");
    EXPECT_EQ(at(bag(), 2, 3), "Rusty Sword");
    // The card's position on screen has to follow its cell: column 2 lies two slot widths right of
    // the grid's left edge.
    EXPECT_DOUBLE_EQ(sword->x, bag()->x + Inventory::state().slotwidth * 2);
    target(worn(), 0, 0);
    EXPECT_TRUE(Backpack::drop(sword)) << "the two trade places";
    EXPECT_EQ(at(worn(), 0, 0), "Rusty Sword");
    EXPECT_EQ(at(bag(), 2, 3), "Iron Shield");
    // A swap must also update the displaced card's link to its grid, not just the cells, since the
    // card is later sent home by that link.
    EXPECT_EQ(shield->container.lock(), bag());
}

TEST_F(BackpackTest, ThePreviewShowsTheHeldCardElseTheHotOneLarge) {
    const auto sword = card(bag(), "Rusty Sword", 0, 0);
    const auto broadsword = card(bag(), "Broadsword", 2, 0);
    // Half the equipped grid's width in pixels from its left edge: the preview is centred on this
    // line whatever the width of the card.
    const double middle = worn()->x + Inventory::state().slotwidth * worn()->width * 0.5;
    auto& s = elements::GridPointer::state();
    s.hotcontainer = bag();
    // The tall card lies in column 2 and covers rows 0 and 1, so pointing at row 1 must still find
    // it.
    s.hotslotx = 2;
    s.hotsloty = 1;
    Backpack::drawpreview();
    const auto& tall = *broadsword->get_equipment();
    EXPECT_DOUBLE_EQ(tall.x, middle - tall.width * 0.5) << "the lower half of the tall card";
    EXPECT_DOUBLE_EQ(tall.y, 120);
    Game::ui().active_collectible = sword;
    Backpack::drawpreview();
    const auto& held = *sword->get_equipment();
    EXPECT_DOUBLE_EQ(held.x, middle - held.width * 0.5) << "the held card wins";
    // The hot cell still points at the Broadsword here, so only the held card's priority can bring
    // the sword up. A small card starts lower, at 300 instead of 120.
    EXPECT_DOUBLE_EQ(held.y, 300);
}

TEST_F(BackpackTest, ATallCardOnTheLastRowTriesOneRowUp) {
    const auto broadsword = card(bag(), "Broadsword", 0, 0);
    ASSERT_EQ(broadsword->size, 2);
    // A card two cells high cannot start on the last row, as its lower half would hang out of the
    // grid; it is expected one row higher.
    const int last = bag()->height - 1;
    target(bag(), 1, last);
    EXPECT_TRUE(Backpack::drop(broadsword));
    EXPECT_EQ(at(bag(), 1, last - 1), "Broadsword");
    // No room anywhere near: it goes home.
    card(bag(), "Rusty Sword", 3, 0);
    card(bag(), "Iron Shield", 3, 1);
    // Both cells the tall card would cover are taken by different cards, and there is no row above
    // row 0 to try.
    target(bag(), 3, 0);
    EXPECT_FALSE(Backpack::drop(broadsword));
    EXPECT_EQ(at(bag(), 1, last - 1), "Broadsword");
}

TEST_F(BackpackTest, BackPutsAHeldCardHomeBeforeTheGridsReequipThePlayer) {
    Backpack::openequipment();
    const auto shield = card(worn(), "Iron Shield", 1, 1);
    // Out of its grid and set as the active collectible, the shield is in the state of a card
    // being dragged: neither grid lists it. If leave() equipped the player from the grids first,
    // the card would be missing.
    worn()->remove(*shield);
    Game::ui().active_collectible = shield;
    Backpack::leave();
    EXPECT_FALSE(Game::ui().active_collectible);
    const auto p = Game::player();
    bool kept = false;
    for (const auto& e : p->equipment) kept = kept || e->name == "Iron Shield";
    EXPECT_TRUE(kept) << "the held card is equipped, not lost";
    EXPECT_TRUE(soundlog.has("returntodungeon"));
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
}

TEST_F(BackpackTest, EachOpeningPlacesTheGridsAndUpgradeKeepsTheWayBack) {
    Backpack::openfromblacksmith();
    EXPECT_EQ(Backpack::state().returnscene, "blacksmith");
    EXPECT_DOUBLE_EQ(bag()->x, 10);
    // Switched off by hand, so the checks below show that openupgrade() does not turn it on and
    // that openequipment() does.
    bag()->active = false;
    Backpack::openupgrade();
    // Opening the upgrade view must not overwrite the return scene, or a player who came from the
    // blacksmith would be sent elsewhere.
    EXPECT_EQ(Backpack::state().returnscene, "blacksmith");
    EXPECT_FALSE(bag()->active) << "the upgrade shows the equipped grid only";
    EXPECT_DOUBLE_EQ(worn()->x, 2138);
    Backpack::openequipment();
    EXPECT_EQ(Backpack::state().returnscene, "dungeon");
    EXPECT_TRUE(bag()->active);
    EXPECT_DOUBLE_EQ(bag()->x, 327);
}

} // namespace
