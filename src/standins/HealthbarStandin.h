#pragma once

#include <cstdint>

#include "displayobjects/FillRect.h"
#include "displayobjects/Print.h"

namespace displayobjects {

// A hit-point bar until the combat display draws its own (combat display:
// displayobjects.Healthbar): a dark bar 597 wide and 84 high, filled in red by the share of
// hit points left, whiter while a loss shows, with "hp/maxhp" centred on it.
class HealthbarStandin {
public:
    static constexpr double WIDTH = 597, HEIGHT = 84;

    void draw(double x, double y, std::int32_t hp, std::int32_t maxhp, double hploss = 0,
              bool warning = false);
    void remove();
    void dispose();

    FillRect back, front;
    Print text;
};

} // namespace displayobjects
