#pragma once

#include <vector>

#include "elements/unlocks/Locked.h"

namespace elements {

// The drawing of the boxes and condition texts over locked things, piece by piece.
class LockedBoxView {
public:
    static void draw(const std::vector<Locked::Piece>& pieces);
};

} // namespace elements
