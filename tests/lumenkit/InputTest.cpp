/*
 * Feeds key events to Input through an event pump and checks what they leave behind: a state and a
 * held counter per key, the editing flags and the typed text. Most tests follow the course of a
 * frame, dispatching an event, calling Input::update() and then asking a query such as pressed().
 * Input and Text are reached through static functions, so their state is shared by the steps of a
 * test. Only the test of text without a key goes through SDL's own queue, which brings the
 * translation of SDL events into play.
 */
#include "lumenkit/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lumenkit/Text.h"
#include "support/lumenkit/InputFixture.h"

using namespace lumenkit;
using kit::app::Event;
using kit::app::EventType;

namespace {

struct InputTest : testsupport::InputFixture {
    // Hands the event straight to the pump's listeners without SDL's queue, so its effect can be
    // checked as soon as the call returns.
    void key(EventType type, std::uint32_t keyCode, std::uint32_t charCode = 0) {
        Event e;
        e.type = type;
        e.keyCode = keyCode;
        e.charCode = charCode;
        pump.dispatch(e);
    }
    void down(std::uint32_t keyCode, std::uint32_t charCode = 0) {
        key(EventType::KeyDown, keyCode, charCode);
    }
    // Key-ups carry their key's character too: (0, 65) would be End.
    void up(std::uint32_t keyCode, std::uint32_t charCode = 0) {
        key(EventType::KeyUp, keyCode, charCode);
    }
};

// One action on key A (code 65), and the state and held counter it leaves.
struct Step {
    // One of the words compared in the loop of KeyStateTransitions. A word that matches none of
    // them would do nothing, and the step would only check the state left before it.
    const char* action;
    Keystate state;
    // -1 while the key is up or force-released, 0 from the press until the next update, then one
    // more for each update.
    int held;
};

struct TransitionCase {
    const char* name;
    std::vector<Step> steps;
};

} // namespace

// A fresh state outlives the first update and ages at the second, so code that runs after an
// update still sees it. Held over updates, the key goes justpressed 0, justpressed 1, pressed 2. A
// repeated key-down ages justpressed to pressed at once but leaves the counter alone, and a forced
// release ignores repeats until the key really goes up.
TEST_F(InputTest, KeyStateTransitions) {
    using K = Keystate;
    const TransitionCase cases[] = {
        {"press and release between two updates",
         {{"down", K::justpressed, 0},
          {"up", K::justreleased, -1},
          {"update", K::justreleased, -1},
          {"update", K::notpressed, -1}}},
        {"a repeat before the next update",
         {{"down", K::justpressed, 0},
          {"down", K::pressed, 0},
          {"update", K::pressed, 1},
          {"update", K::pressed, 2},
          {"up", K::justreleased, -1},
          {"update", K::justreleased, -1},
          {"update", K::notpressed, -1}}},
        {"held over updates",
         {{"down", K::justpressed, 0},
          {"update", K::justpressed, 1},
          {"update", K::pressed, 2},
          {"down", K::pressed, 2},
          {"update", K::pressed, 3}}},
        {"force-release until it goes up",
         {{"down", K::justpressed, 0},
          {"update", K::justpressed, 1},
          {"force", K::forcerelease, -1},
          {"down", K::forcerelease, -1},
          {"update", K::forcerelease, -1},
          {"up", K::notpressed, -1},
          {"down", K::justpressed, 0}}},
        {"focus lost",
         {{"down", K::justpressed, 0},
          {"update", K::justpressed, 1},
          {"focus", K::notpressed, -1},
          {"update", K::notpressed, -1}}},
        {"reset",
         {{"down", K::justpressed, 0},
          {"update", K::justpressed, 1},
          {"reset", K::notpressed, -1},
          {"up", K::notpressed, -1}}},
        {"release while up", {{"up", K::notpressed, -1}, {"update", K::notpressed, -1}}},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with the key still down. Without this reset the next case's first "down"
        // would count as a repeat and give pressed instead of justpressed.
        Input::reset();
        int index = 0;
        for (const Step& s : c.steps) {
            std::string a = s.action;
            if (a == "down") down(65, 97);
            if (a == "up") up(65, 97);
            if (a == "update") Input::update();
            if (a == "force") Input::forcerelease();
            if (a == "focus") key(EventType::FocusLost, 0);
            if (a == "reset") Input::reset();
            // Added after the action has run, so the trace labels the two expectations below and
            // numbers the steps from 0.
            SCOPED_TRACE("step " + std::to_string(index++) + " " + a);
            EXPECT_EQ(Input::state().current[65], s.state);
            EXPECT_EQ(Input::state().keyheld[65], s.held);
        }
    }
}

TEST_F(InputTest, QueriesFollowTheStates) {
    down(65, 97);
    // No update has counted the press yet, so the time is 0 although the key already reads as
    // pressed.
    EXPECT_EQ(Input::pressheldtime(Key::A), 0);
    EXPECT_TRUE(Input::pressed(Key::A));
    EXPECT_TRUE(Input::justpressed(Key::ANY));
    Input::update();
    EXPECT_TRUE(Input::justpressed(Key::A));
    Input::update();
    EXPECT_FALSE(Input::justpressed(Key::A));
    EXPECT_TRUE(Input::pressed(Key::ANY));
    // ANY reports the time of the key that is held, here 2 after two updates.
    EXPECT_EQ(Input::pressheldtime(Key::ANY), 2);
    EXPECT_EQ(Input::pressheldtime(Key::B), -1);
    up(65, 97);
    Input::update();
    EXPECT_TRUE(Input::justreleased(Key::A));
    // Asking uses the release up: the second call answers false with no update in between, so only
    // the first caller in a frame sees it.
    EXPECT_FALSE(Input::justreleased(Key::A));
    // With nothing held ANY gives 0, whereas a single key that is up gives -1, as B does above.
    EXPECT_EQ(Input::pressheldtime(Key::ANY), 0);
    EXPECT_FALSE(Input::pressed(Key::ANY));
}

// A delay fires when the held counter is 1 and then whenever it is a multiple of the delay. Over
// 13 updates a delay of 6 fires at 1, 6 and 12, and a delay of 1 fires each time.
TEST_F(InputTest, DelayPressedRepeatsOnUpdatesOneThenMultiples) {
    down(65, 97);
    std::vector<int> on6, on1, on2, onAny;
    for (int update = 1; update <= 13; ++update) {
        Input::update();
        if (Input::delaypressed(Key::A, 6)) on6.push_back(update);
        if (Input::delaypressed(Key::A, 1)) on1.push_back(update);
        if (update <= 6 && Input::delaypressed(Key::A, 2)) on2.push_back(update);
        if (Input::delaypressed(Key::ANY, 6)) onAny.push_back(update);
    }
    EXPECT_EQ(on6, (std::vector<int>{1, 6, 12}));
    EXPECT_EQ(on1.size(), 13u);
    EXPECT_EQ(on2, (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(onAny, on6);
    EXPECT_EQ(Input::state().keycode, 65);
    // A delay below 1 cannot divide by zero.
    EXPECT_TRUE(Input::delaypressed(Key::A, 0));
}

// Suppression changes the answers, not the bookkeeping. The two updates made under it are still
// counted, so the held time is 2 as soon as it is lifted.
TEST_F(InputTest, SuppressionHidesKeysButKeepsCounting) {
    Input::suppress() = true;
    down(65, 97);
    Input::update();
    Input::update();
    EXPECT_FALSE(Input::pressed(Key::A));
    EXPECT_FALSE(Input::justpressed(Key::ANY));
    EXPECT_FALSE(Input::delaypressed(Key::A, 1));
    // A suppressed key reads 0 here, not the -1 of a key that is up.
    EXPECT_EQ(Input::pressheldtime(Key::A), 0);
    Input::suppress() = false;
    EXPECT_TRUE(Input::pressed(Key::A));
    EXPECT_EQ(Input::pressheldtime(Key::A), 2);
}

// Code 17 is Control. While it is held, Z and Y with their characters raise undo and redo, and
// they neither count as pressed keys nor reach the text buffer.
TEST_F(InputTest, ControlZAndYAreEditingActionsNotKeys) {
    down(17);
    Input::update();
    down(90, 122);
    down(89, 121);
    EXPECT_TRUE(Input::state().undo);
    EXPECT_TRUE(Input::state().redo);
    EXPECT_FALSE(Input::pressed(Key::Z));
    EXPECT_FALSE(Input::pressed(Key::Y));
    EXPECT_EQ(Text::inputbuffer(), "");
    // A key that already carries the F11 code is no Z, even with Control held.
    Input::state().undo = false;
    down(90, 0);
    EXPECT_FALSE(Input::state().undo);
    EXPECT_TRUE(Input::pressed(Key::F11));
}

TEST_F(InputTest, TypingFillsTheTextBuffer) {
    int typed = 0;
    // Called once for each character that is added. The count of 4 below stands for H, i, i and ~,
    // so Backspace, Tab, Enter and the accented letter must not call it.
    Input::state().ontyped = [&] { ++typed; };
    down(8, 8); // Backspace on an empty buffer
    down(72, 72);
    down(73, 105);
    down(73, 105);   // auto-repeat types again
    down(9, 9);      // Tab
    down(13, 13);    // Enter
    down(186, 0xF6); // accented letter
    down(0, 126);    // unregistered key, printable character
    EXPECT_EQ(Text::inputbuffer(), "Hii~");
    EXPECT_EQ(typed, 4);
    down(8, 8);
    EXPECT_EQ(Text::inputbuffer(), "Hii");
    // Appended by hand because a key-down with an accented character adds nothing. Backspace must
    // then remove both bytes of this UTF-8 character, as removing one would leave a broken
    // sequence.
    Text::inputbuffer() += "\xC3\xB6";
    down(8, 8);
    EXPECT_EQ(Text::inputbuffer(), "Hii");
}

// Typed text reaches the buffer once whichever way the platform sends it: with a key-down
// (which carries its first character) or alone, as an input method sends it.
TEST_F(InputTest, TextWithoutAKeyTypesAsKeysDo) {
    struct Case {
        const char* name;
        // Whether a key-down and key-up surround the text in the queue.
        bool key;
        const char* text;
        const char* typed;
    };
    for (const Case& c : {Case{"a key and its text", true, "a", "a"},
                          Case{"a key typing two characters", true, "`e", "`e"},
                          Case{"text alone", false, "hi!", "hi!"},
                          Case{"text outside the typed range", false, "\xC3\xA9", ""}}) {
        SCOPED_TRACE(c.name);
        // The cases share one buffer, so text from the case before would otherwise spoil the
        // comparison.
        Text::inputbuffer().clear();
        if (c.key) testsupport::pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
        testsupport::pushText(c.text);
        if (c.key) testsupport::pushKey(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A);
        // Handles the whole queue in one go, key-down, text and key-up in that order. The letter
        // belongs to both the key-down and the text event, yet it must appear once.
        pump.pump();
        EXPECT_EQ(Text::inputbuffer(), c.typed);
    }
}

TEST_F(InputTest, ClipboardHandlersReleaseControl) {
    down(17);
    Input::update();
    // Cutting raises its flag and also marks Control as up, though no key-up arrived. Selecting
    // all, further down, leaves Control held.
    Input::handlecut();
    EXPECT_FALSE(Input::pressed(Key::CONTROL));
    EXPECT_TRUE(Input::state().cut);
    down(17); // an auto-repeat brings it back
    EXPECT_TRUE(Input::pressed(Key::CONTROL));
    Input::handleselectall();
    EXPECT_TRUE(Input::state().selectall);
    EXPECT_TRUE(Input::pressed(Key::CONTROL));
}

// After unload() a dispatched key-down no longer changes any key state.
TEST_F(InputTest, UnloadStopsListening) {
    Input::unload();
    down(65, 97);
    EXPECT_FALSE(Input::pressed(Key::A));
}
