#pragma once

#include <functional>

// The screens' overlays drawn over every screen (the options, the cutscenes, the tutorial),
// run by the screen at their places in the frame. The screens install them; an unset one
// does nothing.
struct ScreenOverlays {
    // Once, when the screen is set up.
    std::function<void()> initoptions;
    // Before the screen's own update.
    std::function<void()> startoptionsframe;
    std::function<void()> updatetutorial;
    std::function<void()> updatecutscene;
    // After the fade, before the widgets are drawn.
    std::function<void()> endoptionsframe;
    static ScreenOverlays& current();
};
