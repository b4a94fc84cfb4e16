#pragma once

#include <functional>

// The window's and the stage's modes the settings save and the asset paths read, kept by
// the screen: the screens install the handlers. Unset, the window is not full screen, the
// assets are the 1080 ones and the backdrops are shown.
struct DisplayModeHooks {
    std::function<bool()> fullscreen;
    std::function<void(bool)> setfullscreen;
    std::function<bool()> uses4kassets;
    std::function<void(bool)> set4kassets;
    // Whether the backdrops are drawn at all (not on an empty-styled floor).
    std::function<void(bool)> showbackdrops;

    static DisplayModeHooks& current();

    static bool isfullscreen();
    static void changefullscreen(bool on);
    static bool has4kassets();
    static void change4kassets(bool on);
    static void changebackdrops(bool shown);
};
