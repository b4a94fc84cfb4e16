/*
 * Turns pump events into key states that are polled once per update. The handlers write current,
 * keyheld and charcode as events arrive, update ages them, and the queries read the result, all
 * through one static State. init has to run first, since it builds the key lists and attaches the
 * listener. Printable characters take a second path through typeinto into the text input buffer,
 * whether they come from keys, pasted text or text input events.
 */
#include "lumenkit/Input.h"

#include "kit/sys/Clipboard.h"
#include "lumenkit/Sound.h"

#include <algorithm>

#include "kit/display/Utf8.h"
#include "lumenkit/KeyTable.h"
#include "lumenkit/Text.h"
#include "kit/log/Log.h"

namespace lumenkit {

using kit::app::Event;
using kit::app::EventType;

namespace {

// For a two-byte character at the end, the index moves from the second byte to the first and both
// are erased.
void popLastCharacter(std::string& text) {
    if (text.empty()) return;
    std::size_t end = text.size() - 1;
    // Step back over UTF-8 continuation bytes so a whole character goes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
}

} // namespace

Input::State& Input::state() {
    static State s;
    return s;
}

void Input::teardown() {
    // Has to come before the reset, which wipes the pump pointer and listener id needed to detach.
    unload();
    state().reset();
}

void Input::init(kit::display::Stage* stage, kit::app::EventPump* pump) {
    auto& s = state();
    // Detaches from the old pump while s.pump still points to it, so a second init does not leave
    // two listeners running.
    unload();
    s.starstage = stage;
    s.pump = pump != nullptr ? pump : &kit::app::EventPump::shared();
    s.listener = s.pump->addListener([](const Event& e) {
        if (e.type == EventType::KeyDown) handlekeydown(e);
        if (e.type == EventType::KeyUp) handlekeyup(e);
        if (e.type == EventType::TextInput) handletextinput(e);
        if (e.type == EventType::FocusLost) handledeactivate();
    });
    s.cut = s.paste = s.selectall = s.undo = s.redo = s.suppress = false;
    resetKeys();
    s._nativeCorrection = KeyTable::corrections();
}

void Input::unload() {
    auto& s = state();
    // A listener id of 0 means none is attached, which makes repeated calls harmless.
    if (s.pump != nullptr && s.listener != 0) s.pump->removeListener(s.listener);
    s.listener = 0;
}

void Input::resetKeys() {
    auto& s = state();
    s.keymap.clear();
    s.lookup.clear();
    s.lastcharcode = -1;
    s.current.assign(numletters, Keystate::notpressed);
    s.last.assign(numletters, Keystate::notpressed);
    s.keyheld.assign(numletters, -1);
    for (const auto& [key, code] : KeyTable::codes()) addkey(key, code);
}

// Negative codes are refused, so -1 can stand for an untracked key. The three lists grow together,
// which lets the wildcard queries index them by any mapped code without a range check: code 300
// makes each list 301 long.
void Input::addkey(Key key, int code) {
    auto& s = state();
    if (code < 0) return;
    s.keymap[key] = code;
    s.lookup[code] = key;
    auto size = static_cast<std::size_t>(code) + 1;
    if (s.current.size() < size) {
        s.current.resize(size, Keystate::notpressed);
        s.last.resize(size, Keystate::notpressed);
        s.keyheld.resize(size, -1);
    }
    s.current[code] = s.last[code] = Keystate::notpressed;
    s.keyheld[code] = -1;
}

void Input::reset() {
    auto& s = state();
    for (const auto& [code, key] : s.lookup) {
        s.current[code] = s.last[code] = Keystate::notpressed;
        s.keyheld[code] = -1;
    }
}

// last holds each state as the previous update left it, so a new state survives one update before
// it ages. A key-down sets justpressed and held 0; the first update keeps justpressed and makes
// held 1; the second sees justpressed in both lists, moves to pressed and makes held 2.
void Input::update() {
    auto& s = state();
    // A typed character lasts one update: the first copies charcode to lastcharcode, and the next
    // finds them equal and sets both to -1.
    if (s.lastcharcode != -1 && s.charcode == s.lastcharcode) {
        s.charcode = s.lastcharcode = -1;
    } else {
        s.lastcharcode = s.charcode;
    }
    for (const auto& [code, key] : s.lookup) {
        Keystate& cur = s.current[code];
        if (s.last[code] == Keystate::justreleased && cur == Keystate::justreleased) {
            cur = Keystate::notpressed;
        } else if (s.last[code] == Keystate::justpressed && cur == Keystate::justpressed) {
            cur = Keystate::pressed;
        }
        s.last[code] = cur;
        // A forcerelease key is not counted, so its held time stays at -1 until it goes up and
        // down again.
        if (cur == Keystate::justpressed || cur == Keystate::pressed) ++s.keyheld[code];
    }
}

// An unregistered key yields 0, a code that KeyTable does not use, so its slot normally reads as
// up.
int Input::codeOf(Key key) {
    const auto& keymap = state().keymap;
    auto it = keymap.find(key);
    return it == keymap.end() ? 0 : it->second;
}

bool Input::registered(int code) { return state().lookup.count(code) != 0; }

// Reads that stay safe before init has built the lists.
int Input::heldof(int code) {
    const auto& held = state().keyheld;
    return code >= 0 && code < static_cast<int>(held.size()) ? held[code] : -1;
}

Keystate Input::currentof(int code) {
    const auto& current = state().current;
    return code >= 0 && code < static_cast<int>(current.size()) ? current[code]
                                                                : Keystate::notpressed;
}

// A held count of 0 means no update has seen the key yet, so it does not fire. With delay 5 this
// is true at 1, 5, 10 and so on.
bool Input::repeating(int held, int delay) {
    if (held < 1) return false;
    if (held == 1) return true;
    // A delay below 1 would divide by zero; it repeats on every update instead.
    return held % std::max(delay, 1) == 0;
}

// With delay 5 this is true at 1, then at 30, 35, 40.
bool Input::repeatingafterhold(int held, int delay) {
    if (held < HOLDREPEAT) return held == 1;
    return (held - HOLDREPEAT) % std::max(delay, 1) == 0;
}

bool Input::iskeycodeheld(Keystate s) {
    return s == Keystate::justpressed || s == Keystate::pressed;
}

// Tests the held counter rather than the state, so a key counts from its key-down event, even
// before the next update.
bool Input::pressed(Key key) {
    auto& s = state();
    if (s.suppress) return false;
    if (key != Key::ANY) return heldof(codeOf(key)) >= 0;
    return std::any_of(s.keymap.begin(), s.keymap.end(),
                       [&](const auto& kv) { return s.keyheld[kv.second] >= 0; });
}

bool Input::justpressed(Key key) {
    auto& s = state();
    if (s.suppress) return false;
    if (key != Key::ANY) return currentof(codeOf(key)) == Keystate::justpressed;
    return std::any_of(s.keymap.begin(), s.keymap.end(), [&](const auto& kv) {
        return s.current[kv.second] == Keystate::justpressed;
    });
}

// Reading a release uses it up: the state becomes notpressed, and a second query in the same
// update returns false. ANY takes only the first released key in Key order and leaves the others
// to be reported.
bool Input::justreleased(Key key) {
    auto& s = state();
    if (s.suppress) return false;
    for (const auto& [k, code] : s.keymap) {
        if (key != Key::ANY && k != key) continue;
        if (s.current[code] == Keystate::justreleased) {
            s.current[code] = Keystate::notpressed;
            return true;
        }
    }
    return false;
}

// For ANY the first held key in Key order decides alone. With delay 5, A held for 7 and B for 1,
// the answer is A's false.
bool Input::delaypressed(Key key, int delay) {
    auto& s = state();
    if (s.suppress) return false;
    if (key == Key::ANY) {
        for (const auto& [k, code] : s.keymap) {
            if (pressed(k)) return delaypressed(k, delay);
        }
        return false;
    }
    // The event handlers share keycode, but they set it afresh before reading it.
    s.keycode = codeOf(key);
    return repeating(heldof(s.keycode), delay);
}

// A single key that is up gives -1, whereas ANY starts from 0 and so gives 0 when nothing is held.
int Input::pressheldtime(Key key) {
    auto& s = state();
    if (s.suppress) return 0;
    if (key != Key::ANY) {
        s.keycode = codeOf(key);
        return heldof(s.keycode);
    }
    int most = 0;
    for (const auto& [k, code] : s.keymap) most = std::max(most, s.keyheld[code]);
    return most;
}

void Input::releasecode(int code) {
    auto& s = state();
    if (heldof(code) < 0) return;
    // handlekeydown skips this state, so repeated key-downs from a key still held cannot press it
    // again. The eventual key-up turns it into notpressed without reporting a release.
    s.current[code] = s.last[code] = Keystate::forcerelease;
    s.keyheld[code] = -1;
}

void Input::forcerelease() {
    for (std::size_t code = 0; code < state().keyheld.size(); ++code) {
        releasecode(static_cast<int>(code));
    }
}

void Input::forcerelease(Key key) {
    state().keycode = codeOf(key);
    releasecode(state().keycode);
}

std::string Input::keyname(Key key) { return KeyTable::name(key); }

std::optional<Key> Input::getkeyfromcharacter(const std::string& text) {
    // Takes one byte, so a character outside ASCII finds no key and ends in the warning.
    std::string first = text.substr(0, 1);
    if (!first.empty()) {
        if (auto key = KeyTable::fromCharacter(first[0])) return key;
    }
    kit::log::Log::trace("Warning: Cannot find a Key to correspond to \"" + first + "\"");
    return std::nullopt;
}

std::string Input::getcharacter() {
    // Reads the copy made by update, so a character shows up only after the update that follows
    // its event.
    int c = state().lastcharcode;
    return c == -1 ? std::string() : kit::display::Utf8::encode(static_cast<char32_t>(c));
}

// The lookup joins both codes: character 0 with key 65 reads "0_65" and becomes 35. A correction
// to -1 leaves the key untracked, because addkey never registers a negative code.
int Input::corrected(const Event& e) {
    const auto& table = state()._nativeCorrection;
    auto it = table.find(std::to_string(e.charCode) + "_" + std::to_string(e.keyCode));
    if (it != table.end()) return it->second;
    // Codes past the int range are untracked anyway.
    return e.keyCode > 0x7FFFFFFFu ? -1 : static_cast<int>(e.keyCode);
}

void Input::handlekeydown(const Event& e) {
    auto& s = state();
    s.charcode = static_cast<int>(e.charCode);
    s.keycode = corrected(e);
    // These shortcuts return before the tracking below, so the Z, Y or V key is not marked as
    // pressed and types no character of its own.
    if (iskeycodeheld(currentof(codeOf(Key::CONTROL)))) {
        if (s.keycode == 90) {
            s.undo = true;
            return;
        }
        if (s.keycode == 89) {
            s.redo = true;
            return;
        }
        // Ctrl+V types the clipboard's text into the focused box, a folder's path say.
        if (s.keycode == 86) {
            // Key code 0 keeps pasted characters clear of the backspace test, and typeinto drops
            // line breaks and anything else outside 32 to 126.
            for (const char32_t c : kit::display::Utf8::decode(kit::sys::Clipboard::get()))
                typeinto(0, static_cast<int>(c));
            return;
        }
    }
    if (registered(s.keycode) && s.current[s.keycode] != Keystate::forcerelease) {
        Keystate& cur = s.current[s.keycode];
        // A repeated key-down for a held key leaves keyheld alone; setting it to 0 again would
        // restart the held time and the repeat timing.
        if (iskeycodeheld(cur)) {
            cur = Keystate::pressed;
        } else {
            cur = Keystate::justpressed;
            s.keyheld[s.keycode] = 0;
        }
    }
    typeinto(s.keycode, s.charcode);
}

// Backspace is recognised by key code, text by character code. The buffer is changed before
// ontyped runs, so the callback sees the new character.
void Input::typeinto(int keycode, int charcode) {
    std::string& buffer = Text::inputbuffer();
    if (keycode == 8) {
        popLastCharacter(buffer);
    } else if (charcode >= 32 && charcode <= 126) {
        buffer += static_cast<char>(charcode);
        if (!Sound::state().typingsound.empty()) Sound::play(Sound::state().typingsound);
        if (state().ontyped) state().ontyped();
    }
}

// Text that came with no key (an input method's) types as keys would; after a key-down
// only what the key did not carry.
void Input::handletextinput(const Event& e) {
    const auto points = kit::display::Utf8::decode(e.text);
    for (std::size_t i = e.afterkey ? 1 : 0; i < points.size(); ++i)
        typeinto(0, static_cast<int>(points[i]));
}

void Input::handlekeyup(const Event& e) {
    auto& s = state();
    s.keycode = corrected(e);
    if (!registered(s.keycode)) return;
    Keystate& cur = s.current[s.keycode];
    // Only a key that counted as held reports a release.
    cur = iskeycodeheld(cur) ? Keystate::justreleased : Keystate::notpressed;
    s.keyheld[s.keycode] = -1;
}

// Key-ups may not arrive once focus is lost, so keys are put straight to notpressed and no release
// is reported.
void Input::handledeactivate() {
    auto& s = state();
    for (int code = 0; code < numletters && code < static_cast<int>(s.current.size()); ++code) {
        s.current[code] = Keystate::notpressed;
        s.keyheld[code] = -1;
    }
}

// Lets go of Ctrl, so later key-downs are not taken as shortcuts until Ctrl is pressed again.
void Input::handlecopy() {
    auto& s = state();
    if (!registered(codeOf(Key::CONTROL))) return;
    int code = codeOf(Key::CONTROL);
    s.current[code] = Keystate::notpressed;
    s.keyheld[code] = -1;
}

void Input::handlepaste() { handlecopy(); }

void Input::handlecut() {
    handlecopy();
    state().cut = true;
}

void Input::handleselectall() { state().selectall = true; }

} // namespace lumenkit
