/*
 * Feeds keyboard input to Input and checks which key, character and text come out. Most tests
 * queue SDL events, let the pump translate them and then call Input::update, which moves
 * just-pressed states and the typed character on by one step. The native code test dispatches kit
 * events straight to the pump instead, to choose exact pairs of character and key code. The last
 * test covers key names and the lookup from text to key, including its logged warning.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "lumenkit/Input.h"
#include "lumenkit/Text.h"
#include "support/lumenkit/InputFixture.h"
#include "support/kit/SdlEvents.h"
#include "support/kit/LogCapture.h"

using namespace lumenkit;
using namespace testsupport;

namespace {

// Key events go in through SDL's queue and the kit's event pump.
struct InputKeysTest : testsupport::InputFixture {
    // SDL reports typed text in an event of its own, so a key that types something needs both.
    // Nothing reaches Input until the pump runs.
    static void push(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = 0,
                     const char* text = nullptr) {
        pushKey(type, sym, scancode, mod);
        if (text != nullptr) pushText(text);
    }
    // Sends only the key-down, so the key stays held afterwards; a test that wants a release
    // pushes the key-up itself.
    void tap(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = 0, const char* text = nullptr) {
        push(SDL_KEYDOWN, sym, scancode, mod, text);
        pump.pump();
        Input::update();
    }
};

struct PlatformKey {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    // Null when the key types nothing, and then no text event is queued.
    const char* text;
    Key key;
    std::string typed; // the character getcharacter reports
};

struct NativeCase {
    std::uint32_t charCode;
    // The code as it arrives. It can clash with another key's code, and the character code beside
    // it helps settle which key is meant.
    std::uint32_t keyCode;
    int corrected;
    const Key* counts; // null: untracked
};

} // namespace

TEST_F(InputKeysTest, PlatformKeysReachTheirKeyAndCharacter) {
    // A key without a character reports a string holding one NUL, which differs from the empty
    // string that means nothing was typed. It is built with a count because a plain literal would
    // end at the NUL and come out empty. The ampersand row carries the scancode of 1 and must
    // still be ONE, whatever its sym.
    const PlatformKey cases[] = {
        {"letter", SDLK_q, SDL_SCANCODE_Q, "q", Key::Q, "q"},
        {"end is not A", SDLK_END, SDL_SCANCODE_END, nullptr, Key::END, std::string(1, '\0')},
        {"one is not up", SDLK_AMPERSAND, SDL_SCANCODE_1, "&", Key::ONE, "&"},
        {"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, nullptr, Key::PAGEDOWN,
         std::string(1, '\0')},
        {"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, nullptr, Key::DELETE, "\x7f"},
        {"f11", SDLK_F11, SDL_SCANCODE_F11, nullptr, Key::F11, std::string(1, '\0')},
        {"plus", SDLK_EQUALS, SDL_SCANCODE_EQUALS, "=", Key::PLUS, "="},
        {"accented", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, "\xc3\xb6", Key::SEMICOLON,
         "\xc3\xb6"},
    };
    for (const PlatformKey& c : cases) {
        SCOPED_TRACE(c.name);
        // tap leaves keys held and Input is shared, so each case starts from a clean state.
        Input::reset();
        tap(c.sym, c.scancode, 0, c.text);
        EXPECT_TRUE(Input::justpressed(c.key));
        EXPECT_EQ(Input::getcharacter(), c.typed);
        push(SDL_KEYUP, c.sym, c.scancode);
        pump.pump();
        Input::update();
        EXPECT_TRUE(Input::justreleased(c.key));
        EXPECT_EQ(Input::getcharacter(), "");
    }
}

TEST_F(InputKeysTest, ControlLettersKeepTheirCharacter) {
    tap(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL);
    // No text event comes with a control combination, yet the letter's character must survive.
    // Code 65 with character 0 is corrected to END, and 90 with character 0 to F11, so losing it
    // would turn Ctrl+A and Ctrl+Z into those keys.
    tap(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL);
    EXPECT_TRUE(Input::justpressed(Key::A));
    EXPECT_FALSE(Input::pressed(Key::END));
    tap(SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL);
    EXPECT_TRUE(Input::state().undo);
    EXPECT_FALSE(Input::pressed(Key::F11));
    tap(SDLK_y, SDL_SCANCODE_Y, KMOD_LCTRL);
    EXPECT_TRUE(Input::state().redo);
}

TEST_F(InputKeysTest, TypedCharacterIsReportedForOneUpdate) {
    tap(SDLK_a, SDL_SCANCODE_A, 0, "a");
    EXPECT_EQ(Input::getcharacter(), "a");
    // An update without new events drops the character, while the text buffer keeps it, which is
    // why the buffer ends as "aA".
    Input::update();
    EXPECT_EQ(Input::getcharacter(), "");
    // No key-up was sent in between, so a second key-down on a held key must still deliver its
    // character.
    tap(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, "A");
    EXPECT_EQ(Input::getcharacter(), "A");
    EXPECT_EQ(Text::inputbuffer(), "aA");
}

TEST_F(InputKeysTest, NativeCodeCorrections) {
    // The table points at keys so that null can stand for none, and these constants give it
    // something to point at.
    static const Key end = Key::END, pagedown = Key::PAGEDOWN, pageup = Key::PAGEUP,
                     del = Key::DELETE, lbracket = Key::LBRACKET, rbracket = Key::RBRACKET,
                     f1 = Key::F1, f11 = Key::F11, zero = Key::ZERO, one = Key::ONE,
                     five = Key::FIVE, nine = Key::NINE, a = Key::A, up = Key::UP;
    // The same key code can mean different keys: 65 with character 0 is END, with 97 it stays A,
    // and with 49 it becomes 97, which no Key tracks. Likewise 38 is ONE with character 49 and UP
    // with 0. A corrected value of -1 means the code maps to nothing.
    const NativeCase cases[] = {
        {0, 65, 35, &end},     {0, 67, 34, &pagedown},     {0, 73, 33, &pageup},
        {0, 266, 46, &del},    {123, 222, 219, &lbracket}, {125, 187, 221, &rbracket},
        {0, 80, 112, &f1},     {0, 90, 122, &f11},         {48, 224, 48, &zero},
        {49, 38, 49, &one},    {53, 40, 53, &five},        {57, 231, 57, &nine},
        {0, 69, -1, nullptr},  {0, 64, 45, nullptr},       {126, 233, 192, nullptr},
        {49, 65, 97, nullptr}, {42, 74, 106, nullptr},     {97, 65, 65, &a},
        {0, 38, 38, &up},
    };
    // The cases below sample this table, so adding or removing a correction means changing this
    // count as well.
    EXPECT_EQ(Input::state()._nativeCorrection.size(), 45u);
    for (const NativeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.charCode) + "_" + std::to_string(c.keyCode));
        Input::reset();
        kit::app::Event e;
        e.type = kit::app::EventType::KeyDown;
        e.charCode = c.charCode;
        e.keyCode = c.keyCode;
        // Input is told during dispatch, so the press shows at once without an update.
        pump.dispatch(e);
        EXPECT_EQ(Input::state().keycode, c.corrected);
        if (c.counts) {
            EXPECT_TRUE(Input::justpressed(*c.counts));
        } else {
            EXPECT_FALSE(Input::pressed(Key::ANY));
        }
        // The release carries the same uncorrected pair, so it has to be corrected the same way or
        // the key would stay held.
        e.type = kit::app::EventType::KeyUp;
        pump.dispatch(e);
        EXPECT_FALSE(Input::pressed(Key::ANY));
    }
}

TEST_F(InputKeysTest, KeyNamesAndCharacters) {
    const std::pair<Key, const char*> names[] = {
        {Key::ANY, "Any Key"},
        {Key::ZERO, "0"},
        {Key::CONTROL, "Ctrl"},
        {Key::Q, "Q"},
        {Key::F12, "F12"},
        {Key::BACKSLASH, "\\"},
        {Key::PAGEDOWN, "Page Down"},
        {Key::CAPSLOCK, "Caps Lock"},
        {Key::QUOTE, "'"},
        {Key::ESCAPE, "Esc"},
    };
    for (const auto& [key, name] : names) EXPECT_EQ(Input::keyname(key), name);
    // Every value below kKeyCount needs a name, so a new Key without one fails here.
    for (int k = 0; k < kKeyCount; ++k) EXPECT_FALSE(Input::keyname(static_cast<Key>(k)).empty());

    EXPECT_EQ(Input::getkeyfromcharacter("q"), Key::Q);
    // Only the first character decides, and its case does not matter.
    EXPECT_EQ(Input::getkeyfromcharacter("Quit"), Key::Q);
    EXPECT_EQ(Input::getkeyfromcharacter("7"), Key::SEVEN);
    EXPECT_EQ(Input::getkeyfromcharacter("\\"), Key::BACKSLASH);
    EXPECT_EQ(Input::getkeyfromcharacter("'"), Key::QUOTE);
    // "=" finds no key here, although the PLUS key types it in the platform test.
    const std::pair<const char*, const char*> missing[] = {
        {"=", "\"=\""}, {" ", "\" \""}, {"", "\"\""}};
    for (const auto& [text, quoted] : missing) {
        // A fresh capture for each text lets the comparison demand exactly one warning and nothing
        // else.
        testsupport::LogCapture captured;
        EXPECT_EQ(Input::getkeyfromcharacter(text), std::nullopt);
        EXPECT_EQ(captured.text(),
                  std::string("Warning: Cannot find a Key to correspond to ") + quoted + "\n");
    }
}
