#include "game/app/ScriptedInput.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/game/UiFixture.h"

namespace {

using ScriptedInputTest = UiFixture;

// The window point a scripted press goes to maps back onto the screen point it was made
// for, letterboxed or not, to within one window point's worth of screen.
TEST_F(ScriptedInputTest, AScreenPointGoesToTheWindowPointThatMapsBackOntoIt) {
    const struct {
        int w, h;
    } windows[] = {{1920, 1080}, {1280, 720}, {1280, 1024}, {2560, 1080}, {800, 600}};
    const double points[][2] = {{0, 0}, {1942, 1126}, {3839, 2159}, {314, 76}};
    for (const auto& win : windows) {
        window(win.w, win.h);
        Screen::onresize();
        const double slack = Screen::state().canvaswidth / Screen::state().windowwidth;
        for (const auto& p : points) {
            int x = 0, y = 0;
            ScriptedInput::towindow(p[0], p[1], x, y);
            pointer(x, y);
            Screen::updatemouse();
            EXPECT_LE(std::abs(Screen::state().mousex - p[0]), slack)
                << win.w << "x" << win.h << " at " << p[0];
            EXPECT_LE(std::abs(Screen::state().mousey - p[1]), slack)
                << win.w << "x" << win.h << " at " << p[1];
        }
    }
}

} // namespace
