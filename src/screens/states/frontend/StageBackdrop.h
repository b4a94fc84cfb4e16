#pragma once

#include <cstdint>
#include <memory>

namespace displayobjects {
class FillRect;
class LumenkitSprite;
} // namespace displayobjects

namespace states {

// The flickering spotlight stage, dimmed, behind the error screen, the continue prompt,
// the credits and language selection.
class StageBackdrop {
public:
    static constexpr std::int64_t CYCLEMS = 600, LITMS = 300;
    // The frame shown at a clock reading: the lit one for the first half of each cycle.
    static int frameat(std::int64_t ms) { return ms % CYCLEMS <= LITMS ? 1 : 0; }

    void make();
    // The stage at the program clock's frame, then the dimming over the whole screen.
    void draw();
    void dispose();
    // The stage placed again over the whole logical screen.
    void fitscreen();

    std::shared_ptr<displayobjects::LumenkitSprite> background;
    std::shared_ptr<displayobjects::FillRect> alphabox;
};

} // namespace states
