#pragma once

#include <memory>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace states {

// The level-up screen's "Ok" button offset, a field a tween can move by name.
class Positionoffsets : public dyn::Reflected {
public:
    // How far the button slides down when it goes, and the slide's length at normal speed.
    static constexpr double SLIDEDISTANCE = 700, SLIDESECONDS = 0.25;

    Positionoffsets() { reset(); }
    void reset() { buttonpos = 0; }
    // The slide away below the screen, eased back-in, shorter at a faster game speed.
    static void slideaway(const std::shared_ptr<Positionoffsets>& record);
    static double slideseconds();
    // "states.Positionoffsets".
    static const dyn::Class& reflection();

    double buttonpos = 0;
};

} // namespace states
