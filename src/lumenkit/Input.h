#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/app/EventPump.h"
#include "lumenkit/Key.h"
#include "lumenkit/Keystate.h"

namespace kit::display {
class Stage;
}

namespace lumenkit {

// The framework's keyboard: key events between updates become per-update states that game
// code polls (just pressed, held and for how long, repeat, just released), typed printable
// characters go to the text input buffer, and Ctrl+Z / Ctrl+Y set one-shot editing flags.
class Input {
public:
    static constexpr int numletters = 256;

    struct State {
        bool selectall = false, cut = false, paste = false, undo = false, redo = false;
        // While set, every query answers as if no key were down; the states keep running.
        bool suppress = false;
        std::map<Key, int> keymap;
        std::map<int, Key> lookup;
        std::vector<Keystate> current, last;
        std::vector<int> keyheld; // -1 up, 0 from key-down to the next update, then 1, 2...
        std::map<std::string, int> _nativeCorrection;
        int keycode = 0;
        int charcode = 0;
        int lastcharcode = 0;
        kit::display::Stage* starstage = nullptr;
        kit::app::EventPump* pump = nullptr;
        kit::app::EventPump::ListenerId listener = 0;
        // Played for every printable character typed (the sound library sets it).
        std::function<void()> ontyped;
        void reset() { *this = State(); }
    };
    static State& state();
    // Removes the listener and restores class-initialisation values (tests).
    static void teardown();
    static bool& suppress() { return state().suppress; }

    // Listens on the pump (the shared one when null) for key and focus events.
    static void init(kit::display::Stage* stage = nullptr, kit::app::EventPump* pump = nullptr);
    static void unload();
    static void update();
    // Every registered key up, without a release being reported.
    static void reset();
    static void resetKeys();
    static void addkey(Key key, int code);

    static bool iskeycodeheld(Keystate s);
    // The repeat test on a held counter: update 1, then every multiple of delay.
    static bool repeating(int held, int delay);
    // Frames a button is held before it repeats: a click, however long a hand holds it, is
    // one step.
    static constexpr int HOLDREPEAT = 30;
    // The repeat test of a held arrow: update 1, then, from HOLDREPEAT on, every delay.
    static bool repeatingafterhold(int held, int delay);
    static bool pressed(Key key);
    static bool justpressed(Key key);
    static bool justreleased(Key key);
    static bool delaypressed(Key key, int delay);
    static int pressheldtime(Key key);
    // Without a key: every held key.
    static void forcerelease();
    static void forcerelease(Key key);

    static std::string keyname(Key key);
    // The key of text's first character; null (with a warning) for none.
    static std::optional<Key> getkeyfromcharacter(const std::string& text);
    // The character typed on this update (UTF-8), or the empty string.
    static std::string getcharacter();

    static void handlekeydown(const kit::app::Event& e);
    static void handlekeyup(const kit::app::Event& e);
    static void handletextinput(const kit::app::Event& e);
    static void handledeactivate();
    static void handlecopy();
    static void handlepaste();
    static void handlecut();
    static void handleselectall();

private:
    static int codeOf(Key key);
    static bool registered(int code);
    static int heldof(int code);
    static Keystate currentof(int code);
    static int corrected(const kit::app::Event& e);
    static void typeinto(int keycode, int charcode);
    static void releasecode(int code);
};

} // namespace lumenkit
