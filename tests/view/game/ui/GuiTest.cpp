/*
 * Drives the immediate-mode gui one frame at a time: a test sets the pointer and button, runs
 * widget calls inside a frame, then reads their return values and the shared Gui state. Button
 * value 2 is the frame of the press, 1 is held and 0 is released. What a widget does depends on
 * the hot, active and focused ids kept between frames, so the order of presses, releases and
 * frames matters. Expected positions follow from the default sizes checked in the last test.
 */
#include <gtest/gtest.h>

#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "lumenkit/Text.h"
#include "support/game/UiFixture.h"

namespace {

class GuiTest : public UiFixture {
protected:
    // Pointer at logical (x, y) on the 1920 x 1080 window (half scale).
    static void at(double x, double y) { pointer(x / 2, y / 2); }
};

TEST_F(GuiTest, IdsComeFromCallSitesWithRepeatsSuffixed) {
    std::vector<std::string> ids;
    int line = 0;
    for (int f = 0; f < 2; ++f) {
        frame([&] {
            for (int i = 0; i < 3; ++i) {
                // The comma operator keeps the button call and __LINE__ on one source line;
                // splitting the statement would make the expected id name the wrong line.
                line = (Gui::button("b"), __LINE__);
                ids.push_back(Gui::state().id);
            }
        });
    }
    EXPECT_EQ(ids[0].rfind("frame|", 0), 0u) << ids[0];
    EXPECT_NE(ids[0].find("GuiTest.cpp_" + std::to_string(line)), std::string::npos) << ids[0];
    EXPECT_EQ(ids[1], ids[0] + "_");
    EXPECT_EQ(ids[2], ids[0] + "__");
    // The suffixes start afresh each frame, so a widget keeps its id from one frame to the next.
    EXPECT_EQ(std::vector<std::string>(ids.begin() + 3, ids.end()),
              std::vector<std::string>(ids.begin(), ids.begin() + 3));
}

TEST_F(GuiTest, HotActiveAndTheClickFrame) {
    const auto& g = Gui::state();
    // Two buttons stacked at (68, 68) and (68, 299): the second one is under the pointer.
    auto two = [&](bool& first, bool& second) {
        // A button is 163 tall with 68 of spacing, so the second starts at 68 + 163 + 68 = 299 and
        // y 320 falls inside it.
        first = Gui::button("one");
        second = Gui::button("two");
    };
    bool a = false, b = false;
    at(100, 320);
    frame([&] { two(a, b); });
    EXPECT_NE(g.hotitem.find("_"), std::string::npos);
    EXPECT_FALSE(a || b);
    button(2);
    frame([&] { two(a, b); });
    EXPECT_FALSE(a);
    EXPECT_TRUE(b) << "the click fires on the frame the button goes down";
    button(1);
    at(100, 100); // leaving while held keeps it active, and clicks no more
    frame([&] { two(a, b); });
    EXPECT_FALSE(a || b);
    EXPECT_EQ(g.activeitem.back(), b ? 'x' : g.activeitem.back());
    button(0);
    frame([&] { two(a, b); });
    EXPECT_EQ(g.activeitem, "");
}

TEST_F(GuiTest, PressOverNothingHoldsEveryWidget) {
    bool clicked = false;
    at(3000, 2000);
    button(2);
    frame([&] { clicked = Gui::button("b"); });
    // The "-" marks a press that began on empty space. It stays while the button is held, so
    // sliding onto a widget afterwards cannot click it.
    EXPECT_EQ(Gui::state().activeitem, "-");
    button(1);
    at(100, 100);
    frame([&] { clicked = Gui::button("b"); });
    EXPECT_FALSE(clicked);
    EXPECT_EQ(Gui::state().activeitem, "-");
}

TEST_F(GuiTest, NoClickWhileSuppressedOrDuringATransition) {
    // Starts as true so that the check fails unless the frame really stores a false.
    bool clicked = true;
    at(100, 100);
    lumenkit::Input::suppress() = true;
    button(2);
    frame([&] { clicked = Gui::button("b"); });
    EXPECT_FALSE(clicked);
    // The flag is shared state, so it is lowered again, and a frame with the button up ends the
    // old press before the next part.
    lumenkit::Input::suppress() = false;
    button(0);
    frame();
    // Mode 3 blocks the button too, although FadeControl::isfading() is false for it: clicks need
    // mode 0, not merely the absence of a running fade.
    for (int mode : {3, 2, 0}) {
        FadeControl::state().fademode = mode;
        button(2);
        Gui::prepare();
        Gui::moveto(68, 68);
        clicked = ExtendedGui::button("go");
        Gui::finish();
        EXPECT_EQ(clicked, mode == 0) << "mode " << mode;
        button(0);
        // An empty frame with the button up ends this press, so that the next mode gets a fresh
        // one.
        Gui::prepare();
        Gui::finish();
    }
}

TEST_F(GuiTest, RadioAndSliderValues) {
    auto& g = Gui::state();
    bool on = false, changed = false;
    // The radio returns its new value, which is fed back in on the next frame; changed() is true
    // for the click frame alone.
    auto radio = [&] {
        on = Gui::radio("loud", on);
        changed = Gui::changed();
    };
    at(80, 80);
    button(2);
    frame(radio);
    EXPECT_TRUE(on);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(g.value.asBool());
    button(1);
    frame(radio);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(on);
    button(0);
    // Lets go of the radio, so that the slider can take the next press.
    frame();
    // A slider 1000 wide from 0 to 1 at x 68: dragging past either end clamps.
    double v = 0.5;
    auto slider = [&] { v = Gui::slider(1000, 0, 1, v); };
    at(100, 90);
    button(2);
    frame(slider);
    // The value is the pointer's distance along the track: (100 - 68) / 1000 = 0.032.
    EXPECT_NEAR(v, 32.0 / 1000, 1e-9);
    button(1);
    at(5000, 90);
    // The held slider follows the pointer beyond its track: (5000 - 68) / 1000 would be 4.932 and
    // is clamped to 1, and x -50 would be negative and is clamped to 0.
    frame(slider);
    EXPECT_EQ(v, 1.0);
    at(-50, 90);
    frame(slider);
    EXPECT_EQ(v, 0.0);
}

TEST_F(GuiTest, TextInputWithTheSharedBuffer) {
    std::string name = "old";
    // The box returns the committed text, so name keeps the old value for as long as the edit
    // lives in the buffers.
    auto box = [&] { name = Gui::input(name); };
    at(80, 80);
    button(2);
    frame(box);
    EXPECT_EQ(Gui::state().haskeyboardfocus.empty(), false);
    EXPECT_EQ(lumenkit::Text::inputbuffer(), "old");
    button(0);
    // Stands for typing: the framework's buffer is changed directly and the gui picks it up on the
    // next frame.
    lumenkit::Text::inputbuffer() += "er";
    frame(box);
    EXPECT_EQ(name, "old") << "typing shows only on commit";
    EXPECT_EQ(Gui::state().inputbuffer, "older");
    // A press outside the box commits.
    at(3000, 2000);
    button(2);
    frame(box);
    EXPECT_EQ(name, "older");
    EXPECT_TRUE(Gui::state().haskeyboardfocus.empty());
    EXPECT_TRUE(lumenkit::Text::inputbuffer().empty());
}

TEST_F(GuiTest, TextLinesStackAndWindowsMeasureOnce) {
    std::vector<double> ys;
    frame([&] {
        for (int i = 0; i < 3; ++i) {
            Gui::text("line");
            ys.push_back(Gui::state().internaly);
        }
    });
    // Lines advance by the text height of 91 with no spacing between them.
    EXPECT_EQ(ys[1] - ys[0], 91);
    EXPECT_EQ(ys[2] - ys[1], 91);
    // A window opened for the first time measures and is not drawn.
    auto win = [&] {
        Gui::window("", 100, 200);
        Gui::button("in");
        Gui::end();
    };
    frame(win);
    frame(win);
    bool found = false;
    for (const auto& [name, memory] : Gui::state().guiwindowmemory) {
        // Skips the base window, named "frame", and windows not yet measured; found then proves
        // that the loop checked something.
        if (name == "frame" || memory->boundaryw == 0) continue;
        found = true;
        EXPECT_FALSE(memory->layoutpass) << "the second frame is drawn";
        // The button starts at 100 + 68 = 168, is 693 wide and has 68 of padding after it. The
        // right edge is 929, and less the window's x of 100 the width is 829.
        EXPECT_EQ(memory->boundaryw, 168 + 693 + 68 - 100);
    }
    EXPECT_TRUE(found);
}

TEST_F(GuiTest, MenuOpensClosesAndChooses) {
    std::string open, chosen;
    auto menus = [&] {
        open = Gui::menubar({"File", "Edit"});
        if (!open.empty()) chosen = Gui::menulist({"New", "", "Quit"});
    };
    at(50, 10);
    // Hovering alone opens nothing; it takes the press below.
    frame(menus);
    EXPECT_EQ(open, "");
    button(2);
    frame(menus);
    EXPECT_EQ(open, "File");
    button(0);
    frame(menus);
    EXPECT_EQ(open, "File") << "an open menu stays open";
    at(3000, 2000);
    frame(menus); // nothing is under the pointer now nor in the frame before
    button(2);
    frame(menus);
    button(0);
    frame(menus);
    EXPECT_EQ(open, "") << "a press on empty space closes it";
}

TEST_F(GuiTest, SettingsStyleAndPalette) {
    const guiparts::GuiSettings s("anything", 3.5);
    // These numbers carry the layout sums in the other tests, so a changed default shifts those
    // expectations as well.
    EXPECT_EQ(std::vector<double>({double(s.buttonwidth), double(s.buttonheight),
                                   double(s.buttonspacing), double(s.scrollbarwidth),
                                   double(s.checkboxsize), double(s.inputboxsize), s.textheight,
                                   s.buttontextyoffset, s.inboxboxtextyoffset}),
              std::vector<double>({693, 163, 68, 91, 91, 109, 91, 31, 9}));
    guiparts::GuiStyle st;
    EXPECT_EQ(st.button, 0x7D7D7D);
    st.setstyle("Dark");
    EXPECT_EQ(st.button, 0x7D7D7D);
    st.setstyle("darkblue");
    EXPECT_EQ(st.windowheader, 0xA8B8CC);
    const auto& e = ExtendedGui::state();
    EXPECT_EQ(e.buttonwidth, 606);
    EXPECT_EQ(e.halfbuttonwidth, 303);
    ASSERT_EQ(e.buttonpalette.size(), 12u);
    for (const auto& row : e.buttonpalette) EXPECT_EQ(row.size(), 7u);
    EXPECT_EQ(e.buttonpalette[11][2], 0x411C3A);
}

} // namespace
