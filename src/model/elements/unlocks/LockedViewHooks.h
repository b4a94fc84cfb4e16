#pragma once

#include <functional>
#include <vector>

#include "elements/unlocks/Locked.h"

namespace elements {

// The drawing of a locked thing's box, which the model does not know: the screens install
// it once; unset, nothing is drawn.
struct LockedViewHooks {
    std::function<void(const std::vector<Locked::Piece>&)> draw;

    static LockedViewHooks& current();
};

} // namespace elements
