/*
 * Checks what the screen lays over the game's own drawing, namely the idle-reset warning, the
 * flash, the fades and the modding notice, and the order of the writes made on quitting. The tests
 * set the static state of the screen, fade and save classes directly, call one step or run one
 * frame, then read the outcome from the stage's children and the cached display objects.
 */
#include <gtest/gtest.h>

#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "game/ui/Screen.h"
#include "kit/display/Quad.h"
#include "kit/display/TextField.h"
#include "support/game/UiFixture.h"

namespace {

using ScreenOverlayTest = UiFixture;

TEST_F(ScreenOverlayTest, IdleResetWarningCountsWithinZeroToAThousand) {
    auto& s = Screen::state();
    // Values are held between 0 and 1000 and lose their fraction: 5000 shows 1000, -3 shows 0, and
    // 12.9 shows 12, not 13.
    for (auto [left, shown] : {std::pair{5000.0, "1000"}, {-3.0, "0"}, {12.9, "12"}}) {
        s.autoresetwarningtime = left;
        Screen::showautoresetwarning();
        EXPECT_EQ(s.autoreset_warningtimer->textfield->get_text(), shown);
    }
    EXPECT_EQ(s.autoreset_warningtext->textfield->get_text(), "Game will reset in");
    EXPECT_FLOAT_EQ(s.autoreset_warningbackground->quad->quad->alpha(), 0.8f);
    // Three calls have been made, yet the stage holds just the background, the text and the timer:
    // repeated calls reuse them.
    EXPECT_EQ(stage->numChildren(), 3);
    s.maxautoresettime = 30;
    // The reset has to take the warning off the stage and drop its objects as well as restart the
    // countdown at its maximum of 30.
    Screen::resetautoresettimes();
    EXPECT_FALSE(s.autoreset_showwarning);
    EXPECT_FALSE(s.autoreset_warningtext);
    EXPECT_EQ(s.autoresettime, 30);
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(ScreenOverlayTest, QuitWritesPendingSavesThenSettings) {
    std::vector<std::string> order;
    // Both saves are only pending at this point; quitting must write them, and before the language
    // and settings files.
    Savedata::saveprogress();
    Savedata::saveenemylastwordsprogress();
    // Each write stamps its slot: the stamps tell the order.
    Savedata::state().now = [&] {
        order.push_back(Savedata::state().currfile);
        return std::time_t(0);
    };
    // Starts at a value that quit is not given, so the check of 3 also proves that the handler
    // ran.
    int code = -1;
    lumenkit::Core::state().onquit = [&](int c) { code = c; };
    Screen::quit(3);
    EXPECT_EQ(order, (std::vector<std::string>{"rollmire", "enemyprogress", "rollmirelanguage",
                                               "rollmiresettings"}));
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(Savedata::state().requestsaveatnextfade);
}

TEST_F(ScreenOverlayTest, ModdingNoticeAndLayerOrder) {
    Game::ui().cheatsactive = true;
    Screen::flasheffect();
    FadeControl::cuttoblack();
    // The flash and the black cut were asked for earlier, yet the quad added inside the frame
    // stays at the bottom, because the overlays are attached at the frame's end.
    frame([] { Screen::addchild(std::make_shared<kit::display::Quad>(10, 10, 0x00FF00)); });
    // The screen's own drawing, then the flash, the transition and the notice on top.
    ASSERT_EQ(stage->numChildren(), 4);
    EXPECT_EQ(stage->getChildAt(1), Screen::state().flashlayer.get());
    EXPECT_EQ(stage->getChildAt(2), FadeControl::state().boxcache[0].get());
    const auto* notice = dynamic_cast<const kit::display::TextField*>(stage->getChildAt(3));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "(modding cheats are active)");
    EXPECT_EQ(Screen::state().halign, 0);
}

TEST_F(ScreenOverlayTest, DrawStepGeometry) {
    struct Case {
        void (*step)(double);
        int piece;
        // Expected values for a quarter step on the 3840 by 2160 screen. The first bar is 3840 / 4
        // = 960 wide and ends at the right edge. The rows are 135 high and travel 4240, so 1060
        // wide. Piece 17 is the second cell of the second row in a grid of 16 columns: its 240 by
        // 216 cell holds a box of 60 by 54 about its centre.
        float x, y, w, h;
    } cases[] = {
        {&FadeControl::barfade_in, 0, 2880, 0, 960, 2160},
        {&FadeControl::realbarfade_in, 1, 4240 - 1060, 135, 1060, 135},
        {&FadeControl::realbarfade_out, 1, -400, 135, 1060, 135},
        {&FadeControl::weirdboxbarfade_in, 17, 240 + 120 - 30, 216 + 108 - 27, 60, 54},
    };
    for (const auto& c : cases) {
        c.step(0.25);
        const auto& q = *FadeControl::state().barfade[static_cast<std::size_t>(c.piece)];
        EXPECT_EQ((std::vector<float>{q.x(), q.y(), q.width(), q.height()}),
                  (std::vector<float>{c.x, c.y, c.w, c.h}));
    }
    FadeControl::boxfade(0.5);
    const auto& box = FadeControl::state().boxcache;
    // At one half each box covers half of its half of the screen: 0.5 * 1080 = 540 high, or 0.5 *
    // 1920 = 960 wide.
    EXPECT_EQ(box[0]->height(), 540);
    EXPECT_EQ(box[1]->y(), 2160 - 540);
    EXPECT_EQ(box[3]->x(), 3840 - 960);
    // Reuses the first box of the same cache and passes the amount straight on as its alpha.
    FadeControl::showcombatfadein(0.25);
    EXPECT_FLOAT_EQ(box[0]->alpha(), 0.25f);
}

} // namespace
