#pragma once

namespace elements {

// Where a turn's rolled dice come to rest, in logical units: the step between two dice, a
// die's size, and the most dice on one row (more rest on rows above it). The roll lays them
// out by it, the board stands over it and the view draws their tray round it.
struct RestingDice {
    static constexpr double STEP = 300, SIZE = 120;
    static constexpr int ROW = 6;
};

} // namespace elements
