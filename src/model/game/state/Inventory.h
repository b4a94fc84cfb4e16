#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace displayobjects {
class DrawBox;
}
namespace dyn {
class Class;
}
namespace elements {
class Collectible;
class ItemContainer;
} // namespace elements

// The player's backpack of spare cards and the grid mirroring the equipped ones, rebuilt
// from the player and written back to it; and the slot highlights while a card is dragged.
class Inventory {
public:
    struct State {
        std::shared_ptr<elements::ItemContainer> backpack;       // 4 x 5 at (352, 363)
        std::shared_ptr<elements::ItemContainer> equipmentslots; // 3 x 2 at (2363, 1243)
        double slotwidth = 402;
        double slotheight = 294;
        // Two frame boxes per slot, keyed "x_y_1" and "x_y_2" by the slot's corner.
        std::map<std::string, std::shared_ptr<displayobjects::DrawBox>> drawboxmap;
        std::shared_ptr<displayobjects::DrawBox> drawbox1, drawbox2;
        void reset();
    };
    static State& state();
    // "Inventory" by name; prepare registers it.
    static const dyn::Class& reflection();

    // Empty grids.
    static void prepare();
    // Both grids rebuilt: the player's cards but its skill card, column by column, and the
    // backpack repacked row by row; a card that finds no room is logged by the grid.
    static void reset();
    // The player's cards but its skill card laid into the grid, column by column.
    static void mirrorplayer(elements::ItemContainer& grid);
    // The equipped grid becomes the player's card list, its skill card kept last.
    static void reequipplayer();
    static bool spacein(const elements::ItemContainer& container,
                        const elements::Collectible& item);
    // Draws one slot's highlight (the backpack screen's BackpackSlots, through the hooks); true
    // when the dragged card would cover it.
    static bool drawequipmentslot(double sx, double sy, std::int32_t column, std::int32_t row);
    static void dispose();

    // Takes the first card of that name out of the backpack, letter case ignored; false
    // when there is none.
    static bool remove(const std::string& name);
};
