#pragma once

#include "dyn/Value.h"

namespace utils {

// The run save's record of the jester's deck: its three piles in order, hand size,
// look-ahead and snap style.
class DeckState {
public:
    static dyn::Value save();
    // Replaces the whole deck: reset first, then the discard, draw and in-play piles.
    static void apply(const dyn::Value& record);
};

} // namespace utils
