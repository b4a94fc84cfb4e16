/*
 * Pushes hand-made SDL events into the queue and checks what the pump makes of them. The pump and
 * the seen list come from the shared EventLog fixture; seen grows with what the pump hands on,
 * whether by pump() from the queue or by dispatch() directly. The table of keys clears it before a
 * new row, so its counts are for one row, while the other tests count from the start. The last
 * tests turn to the listeners: removal during a dispatch, and what a reset keeps.
 */
#include "kit/app/EventPump.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/kit/SdlEvents.h"

using namespace kit::app;
using namespace testsupport;

namespace {

using EventPumpTest = testsupport::EventLog;

// One key as SDL reports it, and the two numbers expected for it. The scancode is the place on the
// keyboard and sym is what the layout puts there, and neither is enough alone: the ampersand on
// the place of digit 1 must give keyCode 49 and charCode 38. A key that types nothing has charCode
// 0, and an unknown one has 0 for both.
struct KeyCase {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    Uint16 mod;
    const char* text; // null: no text event follows
    std::uint32_t keyCode;
    std::uint32_t charCode;
};

} // namespace

TEST_F(EventPumpTest, KeysCarryPlatformCodesAndTheirTypedCharacter) {
    const KeyCase cases[] = {
        {"letter", SDLK_a, SDL_SCANCODE_A, 0, "a", 65, 97},
        {"shifted letter", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, "A", 65, 65},
        {"ctrl letter keeps its character", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, nullptr, 65, 97},
        {"ctrl z", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL, nullptr, 90, 122},
        {"digit", SDLK_1, SDL_SCANCODE_1, 0, "1", 49, 49},
        {"digit row on a layout with symbols there", SDLK_AMPERSAND, SDL_SCANCODE_1, 0, "&", 49,
         38},
        {"letter on another layout", SDLK_q, SDL_SCANCODE_A, 0, "q", 81, 113},
        {"accented", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0, "\xc3\xb6", 186, 0xf6},
        {"enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, nullptr, 13, 13},
        {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, nullptr, 8, 8},
        {"end", SDLK_END, SDL_SCANCODE_END, 0, nullptr, 35, 0},
        {"f5", SDLK_F5, SDL_SCANCODE_F5, 0, nullptr, 116, 0},
        {"left ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL, nullptr, 17, 0},
        {"equals", SDLK_EQUALS, SDL_SCANCODE_EQUALS, 0, "=", 187, 61},
        {"keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, 0, "7", 103, 55},
        {"unknown key", SDLK_F20, SDL_SCANCODE_F20, 0, nullptr, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        pushKey(SDL_KEYDOWN, c.sym, c.scancode, c.mod);
        if (c.text) pushText(c.text);
        pushKey(SDL_KEYUP, c.sym, c.scancode, c.mod);
        EXPECT_TRUE(pump.pump());
        ASSERT_EQ(seen.size(), c.text ? 3u : 2u);
        EXPECT_EQ(seen.front().type, EventType::KeyDown);
        EXPECT_EQ(seen.back().type, EventType::KeyUp);
        // The press must carry its character too, though its text event is queued behind it. In
        // the accented row sym is a semicolon, so 0xf6 can be had only from the text that follows.
        for (const Event& e : {seen.front(), seen.back()}) {
            EXPECT_EQ(e.keyCode, c.keyCode);
            EXPECT_EQ(e.charCode, c.charCode);
        }
        if (c.text) {
            EXPECT_EQ(seen[1].type, EventType::TextInput);
            EXPECT_EQ(seen[1].text, c.text);
        }
    }
}

TEST_F(EventPumpTest, PointerWindowAndQuitEvents) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;
    SDL_PushEvent(&e);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 101, 51);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 101, 51);
    // SDL_Event is a union, so without this the motion's coordinates would stay in the bytes the
    // wheel event reads.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    // Flipped means SDL reports the opposite of the usual direction, so y = 1 has to arrive as -1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&e);
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_LEAVE);
    pushWindow(SDL_WINDOWEVENT_EXPOSED); // not passed on

    EXPECT_TRUE(pump.pump());
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0].type, EventType::MouseMove);
    EXPECT_EQ(seen[0].x, 100);
    EXPECT_EQ(seen[1].type, EventType::MouseDown);
    EXPECT_EQ(seen[1].button, MouseButton::Right);
    EXPECT_EQ(seen[2].type, EventType::MouseUp);
    EXPECT_EQ(seen[3].type, EventType::MouseWheel);
    EXPECT_EQ(seen[3].wheel, -1);
    // The wheel event was pushed without a position; 101 is where the last button event was.
    EXPECT_EQ(seen[3].x, 101);
    EXPECT_EQ(seen[4].type, EventType::Resize);
    EXPECT_EQ(seen[4].width, 640);
    EXPECT_EQ(seen[5].type, EventType::FocusLost);
    EXPECT_EQ(seen[6].type, EventType::MouseLeave);
    EXPECT_EQ(pump.pointerX(), 101);

    pushSimple(SDL_QUIT);
    EXPECT_FALSE(pump.pump());
    EXPECT_TRUE(pump.quitRequested());
    EXPECT_EQ(seen.back().type, EventType::Quit);
}

TEST_F(EventPumpTest, ListenersMayRemoveThemselves) {
    int calls = 0;
    EventPump::ListenerId id = 0;
    // The listener takes id by reference because the number is known only when addListener
    // returns.
    id = pump.addListener([&](const Event&) {
        ++calls;
        pump.removeListener(id);
    });
    Event focus;
    focus.type = EventType::FocusLost;
    pump.dispatch(focus);
    pump.dispatch(focus);
    EXPECT_EQ(calls, 1);
    // The fixture's own listener still got both events, so a removal in the middle of a dispatch
    // costs the others nothing.
    EXPECT_EQ(seen.size(), 2u);
}

// A reset pump is a new one, except that an id kept from before cannot reach a new listener.
TEST_F(EventPumpTest, ResetForgetsListenersButNotIds) {
    // A pump of its own, as a reset of the fixture's pump would drop the listener that fills seen.
    EventPump fresh;
    int before = 0, after = 0;
    const EventPump::ListenerId old = fresh.addListener([&](const Event&) { ++before; });
    Event quit;
    quit.type = EventType::Quit;
    fresh.dispatch(quit);
    fresh.reset();
    EXPECT_FALSE(fresh.quitRequested());
    EXPECT_EQ(fresh.pointerX(), 0);
    const EventPump::ListenerId next = fresh.addListener([&](const Event&) { ++after; });
    EXPECT_NE(next, old);
    // Removing by the old id must do nothing here; if ids started over after a reset, this would
    // take out the new listener and after would stay 0.
    fresh.removeListener(old);
    fresh.dispatch(quit);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}
