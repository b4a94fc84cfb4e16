#pragma once

#include <string>

namespace elements {
class ItemContainer;
}

namespace states {

// What the backpack screen's grids say around their cards: the heading with how full the grid
// is beside it, the open cells faded into the leather, and what a drop there does: in the
// open cells, or across an empty grid's middle where every cell is quiet.
class BackpackLabels {
public:
    struct Texts {
        // The open cell's hint is short; an empty grid's line across its middle has room for
        // the longer one under it.
        std::string heading, cellhint, emptyline, emptyhint;
        // Every open cell hints, where the grid is small enough that they all read as places
        // for a card; else its first alone.
        bool hinteach = false;
    };
    static void draw(const std::string& id, const elements::ItemContainer& grid,
                     const Texts& texts);
};

} // namespace states
