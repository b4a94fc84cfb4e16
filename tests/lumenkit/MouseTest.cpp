/*
 * Checks how Mouse turns button, wheel and movement events into per-update states, held counters,
 * deltas and logical positions. Events arrive through the pump, either dispatched directly or by
 * way of SDL's queue, and Mouse::update() then ages what they set. Press, release and wheel values
 * stay readable for one update after they arrive. Queries also depend on Input::suppress(), which
 * is why the fixture tears down Input as well.
 */
#include "lumenkit/Mouse.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lumenkit/Input.h"
#include "support/kit/SdlEvents.h"

using namespace lumenkit;
using namespace testsupport;
using kit::app::Event;
using kit::app::EventType;
using kit::app::MouseButton;

namespace {

struct MouseTest : ::testing::Test {
    // Declared before the pump, so it is built first and destroyed last.
    testsupport::SdlEvents sdl;
    kit::app::EventPump pump;
    void SetUp() override { Mouse::init(nullptr, &pump); }
    void TearDown() override {
        Mouse::teardown();
        Input::teardown();
    }
    // Goes straight to the listeners and skips SDL, so the state has changed when the call
    // returns.
    void send(EventType type, MouseButton button = MouseButton::Left, double x = 0, double y = 0) {
        Event e;
        e.type = type;
        e.button = button;
        e.x = x;
        e.y = y;
        pump.dispatch(e);
    }
    void wheel(double delta) {
        Event e;
        e.type = EventType::MouseWheel;
        e.wheel = delta;
        pump.dispatch(e);
    }
    // Uses a point well inside the screen. The flag tells whether this is the first update of a
    // display frame, which only matters for the wheel.
    static void update(bool firstframe = true) { Mouse::update(10, 10, firstframe); }
};

struct Row {
    const char* moment;
    // current is 2 for a new press, 1 while held, -1 for a new release and 0 when up; last is the
    // value current had after the previous update, and held counts updates.
    int current, last, held;
    bool click, heldq, released;
};

} // namespace

// An update moves a fresh value on only if the previous update already saw it. After the press
// current is 2 and last 0; the first update copies 2 into last, and the second finds them equal
// and lowers current to 1. The release goes from -1 to 0 in the same way, so each edge can be read
// after exactly one update.
TEST_F(MouseTest, WorkedSequenceForTheLeftButton) {
    const Row rows[] = {
        {"press", 2, 0, 0, true, true, false},     {"update", 2, 2, 1, true, true, false},
        {"update", 1, 1, 2, false, true, false},   {"update", 1, 1, 3, false, true, false},
        {"release", -1, 1, 0, false, false, true}, {"update", -1, -1, 0, false, false, true},
        {"update", 0, 0, 0, false, false, false},
    };
    for (const Row& r : rows) {
        std::string m = r.moment;
        SCOPED_TRACE(m);
        if (m == "press") pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 30);
        if (m == "release") pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 30);
        if (m == "update") update();
        pump.pump();
        const auto& left = Mouse::state().left;
        EXPECT_EQ(left.current, r.current);
        EXPECT_EQ(left.last, r.last);
        EXPECT_EQ(left.held, r.held);
        EXPECT_EQ(Mouse::leftclick(), r.click);
        EXPECT_EQ(Mouse::leftheld(), r.heldq);
        EXPECT_EQ(Mouse::leftreleased(), r.released);
    }
}

TEST_F(MouseTest, ButtonEdgeCases) {
    // Press and release before one update: no click, a release, then nothing.
    send(EventType::MouseDown, MouseButton::Right);
    // The release overwrites the press that no update has seen, so current goes from 2 to -1 and
    // the click is lost.
    send(EventType::MouseUp, MouseButton::Right);
    update();
    EXPECT_FALSE(Mouse::rightclick());
    EXPECT_TRUE(Mouse::rightreleased());
    update();
    EXPECT_EQ(Mouse::state().right.current, 0);
    // A press while held stays held; a press over an unseen release clicks again.
    send(EventType::MouseDown, MouseButton::Middle);
    update();
    update();
    send(EventType::MouseDown, MouseButton::Middle);
    // Stays 1 instead of returning to 2, so a second press without a release is no new click.
    EXPECT_EQ(Mouse::state().middle.current, 1);
    send(EventType::MouseUp, MouseButton::Middle);
    send(EventType::MouseDown, MouseButton::Middle);
    EXPECT_EQ(Mouse::state().middle.current, 2);
    // A release while up reports nothing.
    send(EventType::MouseUp, MouseButton::Right);
    EXPECT_EQ(Mouse::state().right.current, 0);
}

TEST_F(MouseTest, HeldCountersRepeatsSuppressAndForceRelease) {
    send(EventType::MouseDown);
    std::vector<int> on10;
    for (int u = 1; u <= 20; ++u) {
        update();
        if (Mouse::leftdelaypressed(10)) on10.push_back(u);
        if (u == 1) {
            EXPECT_EQ(Mouse::leftheldpresstime(), 1);
        }
        EXPECT_TRUE(Mouse::leftdelaypressed(1));
    }
    EXPECT_EQ(on10, (std::vector<int>{1, 10, 20}));
    Input::suppress() = true;
    // Suppression silences leftheld() and the held time but not leftdelaypressed(), which still
    // sees the counter at 20, a multiple of 10.
    EXPECT_FALSE(Mouse::leftheld());
    EXPECT_EQ(Mouse::leftheldpresstime(), 0);
    EXPECT_TRUE(Mouse::leftdelaypressed(10));
    // Acts like a real release: it is reported after the next update and gone after the one that
    // follows.
    Mouse::leftforcerelease();
    Input::suppress() = false;
    update();
    EXPECT_TRUE(Mouse::leftreleased());
    update();
    EXPECT_EQ(Mouse::state().left.current, 0);
    send(EventType::MouseUp); // the physical release reports nothing
    update();
    EXPECT_FALSE(Mouse::leftreleased());
    // A delay of 0 is accepted and gives false while the button is up.
    EXPECT_FALSE(Mouse::leftdelaypressed(0));
}

// An arrow steps once for a click of any length a hand makes, and repeats only once held
// for half a second; a press released and made again starts over.
TEST_F(MouseTest, AHeldArrowRepeatsOnlyAfterHalfASecond) {
    struct Case {
        int delay, frames;
        std::vector<int> steps;
    };
    // The first step comes on update 1 and repeats begin on update 30, spaced by the delay: a
    // delay of 5 gives 30, 35, 40. Being held for 29 updates therefore gives a single step. A
    // delay of 0 repeats on each update from 30 on, as 30, 31, 32.
    const std::vector<Case> cases = {
        {5, 29, {1}},
        {5, 50, {1, 30, 35, 40, 45, 50}},
        {10, 50, {1, 30, 40, 50}},
        {0, 32, {1, 30, 31, 32}},
        {1, 3, {1}},
    };
    for (const Case& c : cases) {
        send(EventType::MouseDown);
        std::vector<int> steps;
        for (int u = 1; u <= c.frames; ++u) {
            update();
            if (Mouse::leftrepeatpressed(c.delay)) steps.push_back(u);
        }
        send(EventType::MouseUp);
        update();
        EXPECT_FALSE(Mouse::leftrepeatpressed(c.delay));
        // The first update after the release still carries the released state. This second one
        // brings the button back to up before the next case presses it.
        update();
        EXPECT_EQ(steps, c.steps) << "delay " << c.delay << ", held " << c.frames;
    }
}

TEST_F(MouseTest, WheelPerDisplayFrame) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 3;
    SDL_PushEvent(&e);
    pump.pump();
    // A turn is stored as 2 or -2 by direction only, so the delta of 3 also gives 2. The first
    // update of a display frame lowers it to 1, which lasts through that frame, and the next
    // frame's first update clears it.
    EXPECT_EQ(Mouse::mousewheel(), 2);
    update(true);
    EXPECT_EQ(Mouse::mousewheel(), 1);
    update(false); // more updates of the same display frame keep it
    EXPECT_EQ(Mouse::mousewheel(), 1);
    update(true);
    EXPECT_EQ(Mouse::mousewheel(), 0);
    wheel(1);
    wheel(-1); // the last one wins
    update(true);
    EXPECT_EQ(Mouse::mousewheel(), -1);
    // Calling the handler directly skips the check for a zero delta. The dispatched zero further
    // down is ignored instead, leaving the -1 from the last update.
    Mouse::handleMouseWheel(0); // no delta counts as down
    EXPECT_EQ(Mouse::mousewheel(), -2);
    update(true);
    wheel(0); // sideways scrolling is no turn
    EXPECT_EQ(Mouse::mousewheel(), -1);
}

TEST_F(MouseTest, OffScreenLeavingAndFocus) {
    send(EventType::MouseMove, MouseButton::Left, 5, 5);
    Mouse::update(5, 5, true);
    EXPECT_FALSE(Mouse::offscreen());
    send(EventType::MouseDown);
    send(EventType::MouseDown, MouseButton::Right);
    send(EventType::MouseLeave);
    EXPECT_TRUE(Mouse::offscreen());
    update();
    // Leaving the window puts the buttons up without reporting a release, so a drag that ends
    // outside triggers no release action.
    EXPECT_FALSE(Mouse::leftreleased());
    EXPECT_FALSE(Mouse::rightheld());
    send(EventType::MouseMove, MouseButton::Left, 5, 5);
    EXPECT_FALSE(Mouse::offscreen());
    // After a left release, off the stage until the pointer moves again.
    send(EventType::MouseDown);
    send(EventType::MouseUp);
    EXPECT_TRUE(Mouse::offscreen());
    send(EventType::MouseMove, MouseButton::Left, 6, 5);
    EXPECT_FALSE(Mouse::offscreen());
    // Outside the logical screen whatever the window says.
    const std::pair<int, int> outside[] = {{1280, 5}, {5, -1}, {-1, 5}, {5, 720}};
    // Each pair breaks one bound. A point is inside for x from 0 to 1279 and y from 0 to 719, and
    // the check after the loop uses the last inside corner.
    for (auto [x, y] : outside) {
        Mouse::update(x, y, false);
        EXPECT_TRUE(Mouse::offscreen()) << x << "," << y;
    }
    Mouse::update(1279, 719, false);
    EXPECT_FALSE(Mouse::offscreen());
    send(EventType::MouseDown, MouseButton::Middle);
    Event focus;
    focus.type = EventType::FocusLost;
    pump.dispatch(focus);
    EXPECT_EQ(Mouse::state().middle.current, 0);
    // Focus loss still resets after unload.
    Mouse::unload();
    // Puts the button down without going through the pump, so that the focus event has something
    // to reset.
    Mouse::handlebuttondown(Mouse::state().middle);
    pump.dispatch(focus);
    EXPECT_EQ(Mouse::state().middle.current, 0);
}

TEST_F(MouseTest, DeltasAndPositions) {
    Mouse::update(30, 40, true);
    // Deltas are measured from the previous update's position, which starts at 0. Going on from
    // 30, 40 to 25, 41 gives -5 and 1.
    EXPECT_EQ(Mouse::deltax(), 30);
    EXPECT_EQ(Mouse::deltay(), 40);
    EXPECT_TRUE(Mouse::cursormoved());
    Mouse::update(30, 40, false);
    EXPECT_EQ(Mouse::deltax(), 0);
    EXPECT_FALSE(Mouse::cursormoved());
    Mouse::update(25, 41, false);
    EXPECT_EQ(Mouse::deltax(), -5);
    EXPECT_EQ(Mouse::deltay(), 1);
    // A press stores its own position and restarts the deltas until the next update.
    Mouse::state().zeromousedelta = false;
    send(EventType::MouseDown, MouseButton::Left, 100.7, 50.2);
    // Positions are cut to whole pixels, 100.7 to 100.
    EXPECT_EQ(Mouse::get_x(), 100);
    EXPECT_EQ(Mouse::get_y(), 50);
    EXPECT_EQ(Mouse::deltax(), 0);
    EXPECT_TRUE(Mouse::state().zeromousedelta);
    EXPECT_EQ(Mouse::set_x(12.9), 12);
    // The setters cut towards zero, so -3.7 becomes -3 and not -4.
    EXPECT_EQ(Mouse::set_y(-3.7), -3);
    EXPECT_EQ(Mouse::get_y(), -3);
}

TEST_F(MouseTest, PressPositionsAreMappedToTheLogicalScreen) {
    // A 640 x 360 point window on a 2x display, the 3840 x 2160 screen letterboxed into a
    // viewport of 1280 x 720 pixels starting at drawable x 0, y 0.
    ScreenMapping m;
    m.windowWidth = 640;
    m.windowHeight = 360;
    m.drawableWidth = 1280;
    m.drawableHeight = 720;
    m.viewportWidth = 1280;
    m.viewportHeight = 720;
    m.screenWidth = 3840;
    m.screenHeight = 2160;
    Mouse::setmapping(m);
    // 320 points are 640 drawable pixels, half of the 1280 wide viewport, which is 1920 on a
    // screen of 3840. In the same way 180 points give 360 of 720 pixels and 1080 of 2160.
    send(EventType::MouseDown, MouseButton::Left, 320, 180);
    EXPECT_EQ(Mouse::get_x(), 1920);
    EXPECT_EQ(Mouse::get_y(), 1080);
    send(EventType::MouseMove, MouseButton::Left, 640, 90);
    // The window's right edge maps to 3840, one past the last column, 3839.
    EXPECT_EQ(Mouse::pointerx(), 3840);
    EXPECT_EQ(Mouse::pointery(), 540);
    send(EventType::MouseMove, MouseButton::Left, -0.1, 0);
    // -0.1 points come to about -0.6 logical pixels. Rounding down gives -1; cutting towards zero
    // would give 0 and make the pointer look inside.
    EXPECT_EQ(Mouse::pointerx(), -1);
    // Warping goes back from logical pixels to window points.
    std::vector<std::pair<double, double>> warps;
    Mouse::state().warpto = [&](double x, double y) { warps.emplace_back(x, y); };
    Mouse::set_x(1920);
    Mouse::set_y(540);
    ASSERT_EQ(warps.size(), 2u);
    // Each setter warps once and passes both coordinates, so the second warp also carries the x
    // set before it: 1920 goes back to 320 and 540 to 90.
    EXPECT_EQ(warps[1], (std::pair<double, double>{320, 90}));
}
