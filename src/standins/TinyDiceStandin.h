#pragma once

#include <cstdint>

#include "dyn/Reflected.h"

// The small die a card shows for its uses left: a face index 0 to 5 shows 1 to 6 pips, 6 a
// star-like full face (combat display: displayobjects.TinyDiceGraphic).
class TinyDiceStandin : public dyn::Reflected {
public:
    static constexpr double SIZE = 96;
    void draw(double x, double y, std::int32_t face, bool flag, double alpha);
    void remove() { shown = false; }

    bool shown = false;
    double x = 0, y = 0, alpha = 0;
    std::int32_t face = 0;
};
