#pragma once

#include <functional>
#include <string>

namespace elements {

// The screen's shake and flash and a short hopping text, asked for by rules, scripts and
// card animations that know no screen. The screens install the handlers once; unset, a
// request does nothing.
struct StageEffects {
    std::function<void()> onshake;
    std::function<void()> onflash;
    std::function<void(double x, double y, const std::string& text, int colour)> onhoptext;

    static StageEffects& hooks();
    static void shake();
    static void flash();
    static void hoptext(double x, double y, const std::string& text, int colour);
};

} // namespace elements
