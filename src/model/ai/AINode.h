#pragma once

#include <cstdint>

#include "ai/AIMove.h"

namespace ai {

// One search state: the board of its position (an index into the arena's boards, -1 once
// the search no longer needs it) and the move that led there from its parent.
struct AIState {
    std::int32_t board = -1;
    bool hasmove = false;
    AIMove previousmove;
};

// A node of the search tree, kept in the arena by index. All children of a node are made
// together, so they sit side by side from `firstchild`.
struct AINode {
    static constexpr double kStartScore = -1000000.0;

    AIState state;
    std::int32_t parent = -1;
    std::int32_t bestresult = -1;
    double score = kStartScore;
    std::int32_t firstchild = -1;
    std::int32_t nchildren = 0;
    // Children before this one are fully explored: the search looks no further back.
    std::int32_t cursor = 0;
    bool expanded = false;
    bool fullyexplored = false;
};

} // namespace ai
