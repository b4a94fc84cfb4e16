#pragma once

#include <cstdint>
#include <memory>

namespace elements {

class ItemContainer;

// The inventory grids under the pointer this frame: the cell it is over and the cell a
// dragged card would land on, which the grids report as they are drawn.
class GridPointer {
public:
    struct State {
        // The cell under the pointer, -1 when none.
        std::int32_t hotslotx = -1, hotsloty = -1;
        // Where a dragged card would land: the first grid drawn that reports a cell.
        std::int32_t dropcolumn = -1, droprow = -1;
        std::shared_ptr<ItemContainer> dropcontainer;
        // The grid whose cell is under the pointer this frame.
        std::shared_ptr<ItemContainer> hotcontainer;
        void reset() { *this = State(); }
    };
    static State& state();

    // No cell for a dragged card to land on.
    static void cleardrop();
};

} // namespace elements
