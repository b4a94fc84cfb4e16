#pragma once

// How fast the fight's animations play, as the options overlay's slider sets it: the model
// times its moves by it without knowing the overlay.
struct AnimationPace {
    // 0.5 to 1.0; never saved, so each start of the program is at full speed.
    double animationspeed = 1.0;
    void reset() { *this = AnimationPace(); }
    static AnimationPace& current();
};
