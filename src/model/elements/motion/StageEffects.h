#pragma once

#include <functional>
#include <string>

namespace elements {

// The screen's shake and flash, a short hopping text and a fade to black, asked for by
// rules, scripts and card animations that know no screen. The screens install the handlers
// once; unset, a request does nothing, and a step waiting for a fade runs at once.
struct StageEffects {
    std::function<void()> onshake;
    std::function<void()> onflash;
    std::function<void(double x, double y, const std::string& text, int colour)> onhoptext;
    std::function<void(std::function<void()> step)> onfadethen;

    static StageEffects& current();
    static void shake();
    static void flash();
    static void hoptext(double x, double y, const std::string& text, int colour);
    // Fades the screen out, runs the step once dark, then fades back in.
    static void fadethen(std::function<void()> step);
};

} // namespace elements
