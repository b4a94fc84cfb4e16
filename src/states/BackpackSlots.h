#pragma once

#include <cstdint>

namespace states {

// The slot highlights of the backpack screen's grids, in the frame boxes Inventory keeps:
// the slot under the pointer becomes the screen's hot slot, and the slots the dragged card
// would cover are lit.
class BackpackSlots {
public:
    // True when the dragged card would cover the slot.
    static bool draw(double sx, double sy, std::int32_t column, std::int32_t row);
    static void dispose();
};

} // namespace states
