#pragma once

#include <cstdint>
#include <memory>

namespace elements {
class ItemContainer;
}

namespace states {

// The backpack screen's drop target and the cell under the pointer, which the grids set
// while they draw; the screen itself comes with the dungeon's screens.
class Backpack {
public:
    struct State {
        // The cell under the pointer, -1 when none.
        std::int32_t hotslotx = -1, hotsloty = -1;
        // Where a dragged card would land: the first grid drawn that reports a cell.
        std::int32_t dropcolumn = -1, droprow = -1;
        std::shared_ptr<elements::ItemContainer> dropcontainer;
        void reset() { *this = State(); }
    };
    static State& state();
    // What every screen that draws grids does at the start of its frame.
    static void cleardrop();
};

} // namespace states
