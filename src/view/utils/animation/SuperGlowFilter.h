#pragma once

#include <cstdint>
#include <memory>

#include "dyn/Reflected.h"
#include "kit/display/GlowFilter.h"
#include "kit/tween/Tweens.h"

namespace utils {

// A glow that pulses by itself: its alpha and blur tween down and back for ever, one leg
// taking half of seconds; it reaches 64 pixels further than its blur on every side.
class SuperGlowFilter : public kit::display::GlowFilter, public dyn::Reflected {
public:
    static constexpr float EXTRAPADDING = 64;
    static constexpr double FAINTALPHA = 0.2;
    // Use make: the pulse needs the filter's own pointer.
    SuperGlowFilter(std::uint32_t color, double alpha, double blur, double quality);
    static std::shared_ptr<SuperGlowFilter> make(std::uint32_t color, double alpha = 1.0,
                                                 double blur = 1.0, double quality = 0.5);

    void inittween(double seconds);
    // The new length applies from the end of the current leg.
    double set_seconds(double value);
    double get_seconds() const { return seconds; }
    // The pulse by hand: 0 is the full glow, 1 the faintest.
    void update(double value);
    void updatePadding() override;
    void dispose();

    static const dyn::Class& reflection();

    kit::tween::Tweens::Id tween = 0;
    double seconds = 2.0;

private:
    // Where the pulse starts: the alpha and blur it was made with.
    double brightAlpha, brightBlur;
};

} // namespace utils
