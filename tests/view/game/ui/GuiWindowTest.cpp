/*
 * Checks the window layer beneath the widgets: how a window's cursor moves, how its boundary
 * grows, and how its drawing is recorded as commands. A layout pass measures what is drawn into
 * window memory that outlives the frame, and later frames use the result. Commands sit in a pool
 * that is refilled from the front, so its size says nothing about how much a frame drew. Several
 * tests call the window directly, while others go through Gui and read the state afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/GuiWindow.h"
#include "game/ui/UiContext.h"
#include "lumenkit/Core.h"
#include "lumenkit/Text.h"
#include "support/game/UiFixture.h"

namespace {

using GuiWindowTest = UiFixture;

// Restarts the current window instead of making a new one. Two calls in one test return the same
// object, so checks on the first result must come before the second call.
guiparts::GuiWindow& opened(double x, double y, const std::string& id) {
    auto& w = Gui::current();
    w.init(x, y, id);
    return w;
}

// A fresh UI context leaves no gui registered in the framework: the next test's gui
// enables again, and its frame hooks run once a frame, not once per earlier test.
TEST_F(GuiWindowTest, AFreshUiContextLetsTheGuiEnableAgainWithItsHooksOnce) {
    // Counts the hooks that hold exactly the function f. target() gives null for a hook holding
    // some other kind of callable, so those are passed over instead of compared.
    const auto hooksof = [](const std::vector<lumenkit::Hook>& list, void (*f)()) {
        return std::count_if(list.begin(), list.end(), [f](const lumenkit::Hook& h) {
            const auto* target = h.target<void (*)()>();
            return target && *target == f;
        });
    };
    const auto& core = lumenkit::Core::state();
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_THROW(Gui::enable()) << round;
        EXPECT_EQ(hooksof(core.extended_startframe, &Gui::prepare), 1) << round;
        EXPECT_EQ(hooksof(core.extended_endframe, &Gui::finish), 1) << round;
        UiContext::current().reset();
        // The plug-in table may be null after a reset, hence the test before the lookup.
        EXPECT_FALSE(core.installedplugins && core.installedplugins->count("gui")) << round;
    }
}

TEST_F(GuiWindowTest, CursorMovesAndBoundary) {
    auto& w = opened(0, 0, "a");
    w.verticalmove(100, 50);
    w.verticalmove(100, 50);
    EXPECT_EQ(w.x, 0);
    // Each move adds the height and the spacing of 68: 2 * (50 + 68) = 236.
    EXPECT_EQ(w.y, 236);
    auto& v = opened(0, 0, "b");
    v.verticalmove(100, 50);
    // Takes back the last downward move and goes right instead: x becomes 100 + 68 = 168 and y
    // returns to 0.
    v.horizontalmove();
    EXPECT_EQ(v.x, 168);
    EXPECT_EQ(v.y, 0);
    v.nextrow();
    EXPECT_EQ(v.x, 68);
    // Measuring: a box left of the edge moves it and keeps the width.
    auto& m = *v.windowmemory;
    m.newboundaryx = 100;
    m.newboundaryw = 200;
    // The left edge moves from 100 to 50 and the width stays 200, so the right edge falls from 300
    // to 250. The box needs just 50 + 10 + 68 - 50 = 78, which fits.
    v.updateboundary(50, 0, 10, 10);
    EXPECT_EQ(m.newboundaryx, 50);
    EXPECT_EQ(m.newboundaryw, 200);
    // skipboundarycheck is one-shot in a layout pass and kept outside one.
    v.skipboundarycheck = true;
    // The far box leaves the width at 200 and uses up the flag; the next one counts again and
    // stretches the width to 5028.
    v.fillbox(5000, 5000, 10, 10, 0);
    EXPECT_FALSE(v.skipboundarycheck);
    EXPECT_EQ(m.newboundaryw, 200);
    v.fillbox(5000, 0, 10, 10, 0);
    EXPECT_EQ(m.newboundaryw, 5000 + 10 + 68 - 50);
    m.layoutpass = false;
    v.skipboundarycheck = true;
    v.fillbox(9000, 0, 10, 10, 0);
    EXPECT_TRUE(v.skipboundarycheck);
}

TEST_F(GuiWindowTest, PrintDefaultsAndReplayStopsAtInactive) {
    auto& w = opened(0, 0, "p");
    w.print(1, 2, "hi");
    const auto& c = *w.rendercommand[0];
    EXPECT_EQ(c.type, 2);
    EXPECT_EQ(c.col, 0xFFFFFF);
    EXPECT_EQ(c.alpha, 1.0);
    EXPECT_EQ(c.font, "default");
    EXPECT_EQ(c.align, lumenkit::Text::LEFT);
    // The text's y of 2, one line of 91 and the padding of 68 make 161.
    EXPECT_EQ(w.windowmemory->newboundaryh, 2 + 91 + 68);
    // Three commands one frame, one the next: the pool is reused from the front.
    auto three = [] {
        for (int i = 0; i < 3; ++i) Gui::current().fillbox(0, 0, 1, 1, 0);
    };
    frame(three);
    const auto pool = Gui::state().windowlist[0]->rendercommand.size();
    frame([] { Gui::current().fillbox(0, 0, 1, 1, 0); });
    const auto& base = *Gui::state().windowlist[0];
    EXPECT_EQ(base.rendercommand.size(), pool);
    EXPECT_EQ(base.lastrendercommand, 1);
    EXPECT_TRUE(base.rendercommand[0]->active);
    // Old commands stay in the pool, so the first inactive one marks where the replay has to end.
    EXPECT_FALSE(base.rendercommand[1]->active);
}

TEST_F(GuiWindowTest, DraggingAFramedWindowMovesIt) {
    auto win = [] {
        Gui::window("", 400, 400);
        Gui::text("drag me");
        Gui::end();
    };
    // The first frame only measures the window; it takes the second to draw a panel that can be
    // grabbed.
    frame(win);
    frame(win);
    // Returns null while the base window is the only one, which the assertion below catches before
    // memory is used.
    auto memory = [] {
        for (const auto& [name, m] : Gui::state().guiwindowmemory)
            if (name != "frame") return m;
        return std::shared_ptr<guiparts::GuiWindowMemory>();
    };
    ASSERT_TRUE(memory());
    pointer(210, 210); // logical (420, 420): on the panel, no widget there
    button(2);
    frame(win);
    // Widget ids contain a "|", so its absence shows that the press took hold of the panel and not
    // of a widget.
    EXPECT_EQ(Gui::state().activeitem.find("|"), std::string::npos) << Gui::state().activeitem;
    button(1);
    pointer(215, 207); // moved by (10, -6) logical units
    // The drag amounts are set by hand in logical units, twice the window pixels: (5, -3) pixels
    // are (10, -6).
    lumenkit::Mouse::state().deltax = 10;
    lumenkit::Mouse::state().deltay = -6;
    frame(win);
    EXPECT_EQ(memory()->windowxoff, 10);
    EXPECT_EQ(memory()->windowyoff, -6);
    frame(win);
    EXPECT_EQ(memory()->boundaryx, 410);
}

TEST_F(GuiWindowTest, PasswordAndTextEditor) {
    std::string secret = "abc", notes = "x";
    auto boxes = [&] {
        secret = Gui::password(secret);
        notes = Gui::texteditor(3, notes);
    };
    frame(boxes);
    const auto& w = *Gui::state().windowlist[0];
    bool masked = false;
    // Stops at lastrendercommand, because entries beyond it may be left over from an earlier
    // frame.
    for (int i = 0; i < w.lastrendercommand; ++i)
        masked |= w.rendercommand[static_cast<std::size_t>(i)]->text == "***";
    EXPECT_TRUE(masked);
    // The editor is three input heights tall, below the password box.
    EXPECT_EQ(Gui::state().internaly - (68 + 109 + 68), 0);
    // Three input boxes of 109 and one spacing of 68 make 395.
    EXPECT_EQ(w.y - Gui::state().internaly, 3 * 109 + 68);
}

TEST_F(GuiWindowTest, EmptyingCachesAndBubbles) {
    Gui::state().guiradiocache["x"] = std::make_shared<guiparts::GuiCache>();
    Gui::emptycache();
    Gui::emptycache();
    EXPECT_TRUE(Gui::state().guiradiocache.empty());
    Gui::reset();
    Gui::state().guiradiocache["x"] = std::make_shared<guiparts::GuiCache>();
    Gui::emptycache(); // not enabled: nothing happens
    EXPECT_EQ(Gui::state().guiradiocache.size(), 1u);
    // Has to come before enable(): the framework still lists the plug-in from the fixture's run.
    lumenkit::Core::state().reset(); // the plug-in registers once per framework run
    Gui::enable();
    auto& w = Gui::current();
    // Remembers where the bubble's own commands begin, so that earlier ones are not measured.
    const int before = w.lastrendercommand;
    ExtendedGui::fillbubble(0, 0, 100, 60, 0x123456);
    std::vector<double> widths, heights;
    for (int i = before; i < w.lastrendercommand; ++i) {
        widths.push_back(w.rendercommand[static_cast<std::size_t>(i)]->width);
        heights.push_back(w.rendercommand[static_cast<std::size_t>(i)]->height);
    }
    // The bubble is seven upright strips. Their widths add up to the 100 asked for, and their
    // heights climb from 4 to the full 60 in the middle and fall again the same way, which rounds
    // the corners.
    EXPECT_EQ(widths, (std::vector<double>{7, 7, 14, 44, 14, 7, 7}));
    EXPECT_EQ(heights, (std::vector<double>{4, 32, 46, 60, 46, 32, 4}));
}

} // namespace
