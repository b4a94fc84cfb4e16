#pragma once

#include <cstdint>
#include <functional>

// The backpack screen's slot highlights, which the grids ask for while they draw and which
// scripts reach by Inventory's name: the screens install them. Unset, nothing is lit.
struct InventoryHooks {
    // Draws one slot's highlight; true when the dragged card would cover it.
    std::function<bool(double sx, double sy, std::int32_t column, std::int32_t row)>
        drawequipmentslot;
    // The highlights leave the screen for good.
    std::function<void()> dispose;

    static InventoryHooks& current();
};
