/*
 * Exercises the grids that hold reward cards: the backpack, four columns by five rows, and the
 * equipped panel, three by two. A card is stored in a single anchor cell, at its upper left, while
 * larger sizes also cover neighbours: 2 is two cells high, 3 two wide, and 4 both. Placing,
 * searching and room checks must therefore reckon with footprints and not just with stored cells.
 * Cells are addressed as column, then row, except where a saved position is handed to
 * createandplace.
 */
#include "dyn/Registry.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "game/ui/Screen.h"
#include "support/game/RewardsFixture.h"

namespace {

using elements::ItemContainer;

class GridTest : public RewardsFixture {
protected:
    // Looked up at each call and not kept, so tests that call Inventory::prepare() midway go on
    // with the current grid.
    ItemContainer& pack() { return *Inventory::state().backpack; }
    ItemContainer& panel() { return *Inventory::state().equipmentslots; }
    static std::vector<std::string> names(const std::vector<ItemContainer::EquipmentPtr>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e->name + e->namemodifier);
        // The modifier is joined on, so an upgraded card reads "Dagger+" although its name field
        // is "Dagger".
        return out;
    }
};

TEST_F(GridTest, AddFillsColumnsFirstAndListsRowByRow) {
    auto a = card("Dagger"), b = card("Gnaw"), c = card("Claw");
    // Added without a second argument, cards go down a column first: (0, 0), (0, 1), (1, 0). The
    // list is still read row by row, which puts the third card second; getlist(true) reads down
    // the columns.
    for (const auto& x : {a, b, c}) ASSERT_TRUE(panel().add(x));
    EXPECT_EQ(panel().getitem(0, 1), b);
    EXPECT_EQ(panel().getitem(1, 0), c);
    EXPECT_EQ(names(panel().getlist()), (std::vector<std::string>{"Dagger", "Claw", "Gnaw"}));
    EXPECT_EQ(names(panel().getlist(true)), (std::vector<std::string>{"Dagger", "Gnaw", "Claw"}));
    EXPECT_EQ(c->x, panel().x + 402);
    EXPECT_EQ(b->y, panel().y + 294);
    EXPECT_EQ(b->container.lock().get(), &panel());

    // With false as second argument the search runs along the row, so the second card lands at (1,
    // 0) instead of (0, 1).
    ASSERT_TRUE(pack().add(card("Dagger"), false));
    auto second = card("Gnaw");
    ASSERT_TRUE(pack().add(second, false));
    EXPECT_EQ(pack().getitem(1, 0), second);
}

TEST_F(GridTest, EachFootprintCoversItsCells) {
    struct Case {
        std::int32_t size;
        std::int32_t c, r;
        bool slotfree, slotfree2;
        bool covered; // getitem2 answers the card
    };
    // A card anchored at (1, 1) of the backpack; the neighbour cells asked.
    const Case cases[] = {
        {1, 1, 2, true, true, false}, {1, 2, 1, true, true, false}, {2, 1, 2, false, false, true},
        {2, 2, 1, true, true, false}, {3, 2, 1, true, false, true}, {3, 1, 2, true, true, false},
        {4, 2, 2, true, false, true}, {4, 1, 2, true, false, true}, {4, 2, 1, true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << k.size << " at " << k.c << "," << k.r);
        // Starts each case with empty grids, so no card from the previous one covers a cell.
        Inventory::prepare();
        auto big = card("Dagger", k.size);
        ASSERT_TRUE(pack().fitcheck(*big, 1, 1));
        pack().place(big, 1, 1);
        EXPECT_EQ(pack().slotfree(k.c, k.r), k.slotfree);
        EXPECT_EQ(pack().slotfree2(k.c, k.r), k.slotfree2);
        EXPECT_EQ(pack().getitem2(k.c, k.r) == big, k.covered);
        EXPECT_EQ(pack().contents[k.c][k.r], nullptr); // only the anchor holds it
    }
}

TEST_F(GridTest, TheRoomCountsCoveredCellsAndFindsTheFirstOpenOne) {
    struct Case {
        std::int32_t size, c, r;
        std::int32_t used, freec, freer;
    };
    // One card in the backpack; the cells it covers and the first cell left, row by row.
    const Case cases[] = {
        {1, 0, 0, 1, 1, 0}, {2, 0, 0, 2, 1, 0}, {3, 0, 0, 2, 2, 0},
        {4, 0, 0, 4, 2, 0}, {3, 2, 0, 2, 0, 0}, {4, 1, 0, 4, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << k.size << " at " << k.c << "," << k.r);
        Inventory::prepare();
        pack().place(card("Dagger", k.size), k.c, k.r);
        EXPECT_EQ(pack().cellsused(), k.used);
        // Start outside the grid, so values of 0 or more must have been written by firstfreecell.
        std::int32_t c = -1, r = -1;
        ASSERT_TRUE(pack().firstfreecell(c, r));
        EXPECT_EQ(c, k.freec);
        EXPECT_EQ(r, k.freer);
    }
    // The equipped panel full of tall cards: no room left.
    Inventory::prepare();
    // Three tall cards anchored in the top row cover both rows, 3 * 2 = 6 cells, although only
    // three cells hold a card.
    for (std::int32_t c = 0; c < panel().width; ++c) panel().place(card("Dagger", 2), c, 0);
    EXPECT_EQ(panel().cellsused(), 6);
    std::int32_t c = -1, r = -1;
    EXPECT_FALSE(panel().firstfreecell(c, r));
}

TEST_F(GridTest, FitcheckKeepsEveryFootprintInside) {
    struct Case {
        std::int32_t size, c, r;
        bool fits;
    };
    for (Case k :
         {Case{1, 4, 0, false}, Case{1, -1, 0, false}, Case{1, 3, 4, true}, Case{2, 0, 4, false},
          Case{2, 0, 3, true}, Case{3, 3, 0, false}, Case{3, 2, 4, true}, Case{4, 2, 3, true},
          Case{4, 3, 3, false}, Case{4, 2, 4, false}, Case{5, 0, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << "size " << k.size << " at " << k.c << "," << k.r);
        EXPECT_EQ(pack().fitcheck(*card("Dagger", k.size), k.c, k.r), k.fits);
    }
    // A tall card skips the bottom row when added.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(pack().add(card("Dagger"), false));
    auto tall = card("Broadsword", 2);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(pack().add(card("Broadsword", 2), false));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(pack().add(card("Dagger"), false));
    EXPECT_FALSE(pack().add(tall, false)); // one row left
    EXPECT_TRUE(logged("No room in the grid for \"Broadsword\""));
    EXPECT_TRUE(Inventory::spacein(pack(), *card("Dagger", 3)));
    EXPECT_FALSE(Inventory::spacein(pack(), *card("Dagger", 4)));
}

TEST_F(GridTest, AWideCardIsAddedOnlyWhereItFits) {
    // A checkerboard: (0, 0), (2, 0) and (1, 1) stay free, which is room for two more cells than a
    // single card needs, but no two lie side by side.
    for (auto [c, r] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 1}})
        panel().place(card("Dagger"), c, r);
    auto wide = card("Dagger", 3);
    EXPECT_FALSE(panel().add(wide)); // no two free cells side by side
    Inventory::prepare();
    ASSERT_TRUE(panel().add(card("Dagger")));
    // The first free anchor below the single card is (0, 1), so the wide card covers (0, 1) and
    // (1, 1). Adding also writes the anchor into the equipment's own column and row.
    ASSERT_TRUE(panel().add(wide));
    EXPECT_EQ(panel().getitem2(1, 1), wide);
    EXPECT_EQ(wide->get_equipment()->column, 0);
    EXPECT_EQ(wide->get_equipment()->row, 1);
}

TEST_F(GridTest, RemoveequipmentFindsTheNameWithItsModifier) {
    ASSERT_TRUE(pack().addandcreate("Dagger", true, 0));
    ASSERT_TRUE(pack().addandcreate("Dagger", false, 0));
    // Both a "+" in the name and the upgrade flag ask for the upgraded card; together they still
    // give one "+".
    ASSERT_TRUE(pack().addandcreate("Dagger+", true, 0));
    EXPECT_EQ(pack().getitem(0, 0)->name, "Dagger+");
    EXPECT_EQ(pack().getitem(0, 2)->name, "Dagger+"); // no second "+"
    // Removes one match, not all of them. The order of what is left shows that it was the first,
    // at (0, 0).
    EXPECT_TRUE(pack().removeequipment("Dagger+"));
    EXPECT_EQ(names(pack().getlist()), (std::vector<std::string>{"Dagger", "Dagger+"}));
    EXPECT_TRUE(pack().removeequipment("Dagger"));
    EXPECT_FALSE(pack().removeequipment("Dagger"));
    EXPECT_FALSE(pack().removeequipment("dagger+")); // names compare exactly
    EXPECT_EQ(names(pack().getlist()), (std::vector<std::string>{"Dagger+"}));
}

TEST_F(GridTest, ASavedCellOutsideOrTakenGoesToTheFirstFreePlace) {
    // The last two arguments are row and column, so 1, 2 means column 2, row 1. That is why the
    // card is read back with getitem(2, 1) and drawn two widths to the right, 2 * 402 = 804, and
    // one height down.
    auto placed = pack().createandplace("Broadsword", false, true, 0, 1, 2);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(pack().getitem(2, 1), placed);
    EXPECT_EQ(placed->x, pack().x + 804);
    EXPECT_EQ(placed->y, pack().y + 294);
    EXPECT_TRUE(placed->get_equipment()->weakened);

    // Row 9 does not exist, so the card moves to the first free cell. The next one asks for the
    // cell of the Broadsword and goes to (1, 0), since this search runs along the row; the card
    // already there is not disturbed.
    auto outside = pack().createandplace("Gnaw", false, false, 0, 9, 0);
    EXPECT_EQ(pack().getitem(0, 0), outside);
    auto taken = pack().createandplace("Claw", false, false, 0, 1, 2);
    EXPECT_EQ(pack().getitem(1, 0), taken);
    EXPECT_EQ(pack().getitem(2, 1), placed);
    EXPECT_TRUE(logged("Saved cell (0, 9)"));
    EXPECT_TRUE(logged("Saved cell (2, 1)"));

    // Listed row by row, so the Broadsword in row 1 comes last although it was placed first.
    const auto saved = pack().getlistwithpositions();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].equipment, placed->get_equipment());
    EXPECT_EQ(saved[2].row, 1);
    EXPECT_EQ(saved[2].col, 2);
}

TEST_F(GridTest, EmptyLeavesTheCardsTheirData) {
    auto a = card("Dagger");
    ASSERT_TRUE(pack().add(a));
    pack().set_selected(a);
    // Clears the cells but not the selection. The selected card stays usable with its equipment,
    // and a caller that wants no selection has to clear it separately.
    pack().empty();
    EXPECT_TRUE(pack().getlist().empty());
    EXPECT_EQ(pack().get_selected(), a);
    EXPECT_EQ(a->get_equipment()->name, "Dagger");
    EXPECT_EQ(pack().getitem(0, 0), nullptr);
}

TEST_F(GridTest, TheFirstGridDrawnNamesTheDropCell) {
    auto dragged = card("Dagger");
    Game::ui().active_collectible = dragged;
    dragged->slotselected = 1;
    auto first = std::make_shared<ItemContainer>(100, 100, 25, 20, 1);
    auto second = std::make_shared<ItemContainer>(100, 100, 25, 20, 0);
    // One cell right and one down from the origin, plus 10 to be inside it: column 1, row 1.
    Screen::state().mousex = 100 + 402 + 10;
    Screen::state().mousey = 100 + 294 + 10;
    // Must come before the draws: the first grid under the mouse claims the drop, and a claim left
    // from earlier would count as the first.
    elements::GridPointer::cleardrop();
    first->draw(false, false);
    // Lies at the same place as the first grid, so the mouse is over it as well, but it must not
    // take the drop over.
    second->draw(false, false);
    const auto& drop = elements::GridPointer::state();
    EXPECT_EQ(drop.dropcontainer, first);
    EXPECT_EQ(drop.dropcolumn, 1);
    EXPECT_EQ(drop.droprow, 1);
    EXPECT_EQ(drop.hotslotx, 1);
}

TEST_F(GridTest, DebugRowsPadEachCellToTwelve) {
    // Short names are filled up with spaces and long ones cut: the 14 letters of "Ironclad Tower"
    // lose their last two.
    EXPECT_EQ(ItemContainer::padstring("null", 12), "null        ");
    EXPECT_EQ(ItemContainer::padstring("Ironclad Tower", 12), "Ironclad Tow");
    ASSERT_TRUE(panel().add(card("Rusty Sword")));
    EXPECT_EQ(panel().debuglines(),
              (std::vector<std::string>{"[Rusty Sword , null        , null        ]",
                                        "[null        , null        , null        ]"}));
}

TEST_F(GridTest, ScriptsReachTheGridByName) {
    const dyn::Class* cls =
        dyn::Registry::global().find("elements.ItemContainer", dyn::Access::Host);
    // Ends the test when the name is not registered, since the calls below go through this
    // pointer.
    ASSERT_NE(cls, nullptr);
    const dyn::Value args[] = {dyn::Value(352.0), dyn::Value(363.0), dyn::Value(25.0),
                               dyn::Value(20.0), dyn::Value(0)};
    const dyn::Value grid = cls->create(args);
    const dyn::Value add[] = {dyn::Value(std::string("Dagger")), dyn::Value(false), dyn::Value(0)};
    EXPECT_TRUE(cls->call(grid, "addandcreate", add, dyn::Access::Host).truth());
    const dyn::Value saved = cls->call(grid, "getlistwithpositions", {}, dyn::Access::Host);
    ASSERT_TRUE(saved.isArray());
    ASSERT_EQ(saved.asArray().size(), 1u);
    // Scripts receive each saved card as a dictionary with named entries, in place of the struct
    // that C++ callers get.
    EXPECT_EQ(saved.asArray()[0].asDict().find("col")->toInt(), 0);
    // The last constructor argument, 0, gives the four columns of the backpack.
    EXPECT_EQ(cls->get(grid, "width", dyn::Access::Host).toInt(), 4);
    EXPECT_NE(dyn::Registry::global().find("elements.Collectible", dyn::Access::Host), nullptr);
}

} // namespace
