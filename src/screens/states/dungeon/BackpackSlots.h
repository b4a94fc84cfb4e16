#pragma once

#include <cstdint>

namespace elements {
class ItemContainer;
}

namespace states {

// The backpack screen's card grids: their panels, and the slot highlights in the frame
// boxes Inventory keeps. The slot under the pointer becomes the screen's hot slot, the slots
// the dragged card would cover are lit, and the first of them is where it drops.
class BackpackSlots {
public:
    // True when the dragged card would cover the slot.
    static bool draw(double sx, double sy, std::int32_t column, std::int32_t row);
    static void dispose();
    // The panel of that atlas frame (none: a blank one) made for the grid.
    static void makebackground(elements::ItemContainer& grid, const char* frame);
    // The panel, every slot and every card, the selected card lit in select mode.
    static void drawgrid(elements::ItemContainer& grid, bool selectmode, bool upgrademode);
};

} // namespace states
