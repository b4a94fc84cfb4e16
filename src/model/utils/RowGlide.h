#pragma once

namespace utils {

// A row of cards gliding towards the chosen one at a steady pace, in cards.
class RowGlide {
public:
    static constexpr double CARDSPERSECOND = 10;

    // One step of the glide towards the target, never past it.
    static double step(double actual, double target, double deltatime);
};

} // namespace utils
