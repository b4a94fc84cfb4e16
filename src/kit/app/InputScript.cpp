/*
 * Reads a text script of timed input steps and plays it by pushing SDL events onto the queue that
 * EventPump polls. parse() turns each line into a Step and puts the steps in playing order;
 * play(), given frame numbers that count from 1, performs those that have fallen due. A step may
 * last several frames: begun_ holds the frame it started on and anchor_ the frame the previous one
 * ended on. Steps about buttons, screens, fights and seeds ask the game through hooks_. A failure
 * while playing fills failure_, which ends playback.
 */
#include "kit/app/InputScript.h"

#include <cctype>

#include <SDL2/SDL.h>

#include "kit/sys/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sstream>

namespace kit::app {

namespace {

// False only for a word that names no button. A missing word fails the read but leaves the stream
// at its end, so the later atEnd() check still passes.
bool readButton(std::istringstream& in, std::uint8_t& button) {
    std::string name;
    if (!(in >> name)) return true; // left by default
    if (name == "left")
        button = SDL_BUTTON_LEFT;
    else if (name == "middle")
        button = SDL_BUTTON_MIDDLE;
    else if (name == "right")
        button = SDL_BUTTON_RIGHT;
    else
        return false;
    return true;
}

// A piece of the file for a message: quoted and cut to a readable length, never inside
// a UTF-8 character.
std::string excerpt(std::string_view text) {
    constexpr std::size_t kShown = 60;
    // Cuts at 60 bytes, then steps back while the first byte left out is a UTF-8 continuation byte
    // (10xxxxxx). If a three-byte character fills bytes 58 to 60, the cut moves from 60 to 58 and
    // the whole character is left out.
    std::size_t cut = std::min(text.size(), kShown);
    if (cut < text.size())
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string out(1, '"');
    // A NUL shows as \0, not as the end of the message.
    for (char c : text.substr(0, cut)) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    out += cut < text.size() ? "...\"" : "\"";
    return out;
}

// True when nothing but blanks is left on the line.
bool atEnd(std::istringstream& in) {
    in >> std::ws;
    // Skipping blanks sets the end flag when nothing else follows. A trailing carriage return
    // counts as a blank here.
    return in.eof();
}

// Takes the rest of the line with its inner spaces, for names such as "Left Shift". Trailing
// spaces and carriage returns go, so files with Windows line ends read the same. Empty when
// nothing is left.
std::string restOf(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
    return rest;
}

Uint16 modifierOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_LCTRL: return KMOD_LCTRL;
    case SDLK_RCTRL: return KMOD_RCTRL;
    case SDLK_LSHIFT: return KMOD_LSHIFT;
    case SDLK_RSHIFT: return KMOD_RSHIFT;
    case SDLK_LALT: return KMOD_LALT;
    case SDLK_RALT: return KMOD_RALT;
    default: return 0;
    }
}

// The character a key types on a plain US layout, or nothing.
std::string typedBy(SDL_Keycode key, Uint16 mods) {
    // SDL's codes for printable keys are their ASCII codes, so the key is itself the character.
    // With Ctrl or Alt held it is a shortcut and types nothing.
    if ((mods & (KMOD_CTRL | KMOD_ALT)) != 0 || key < 32 || key > 126) return "";
    char c = static_cast<char>(key);
    if ((mods & KMOD_SHIFT) != 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return std::string(1, c);
}

} // namespace

bool InputScript::load(const std::string& path, InputScript& out, std::string& error) {
    std::string text;
    if (!kit::sys::AtomicFile::read(path, text, &error, kMaxBytes)) {
        // A failed read that gave no message is reported as a missing file.
        if (error.empty()) error = path + ": no such file";
        return false;
    }
    return parse(text, path, out, error);
}

// Stops at the first bad line. out is replaced by a new InputScript before any line is read, and
// on failure it keeps the steps read so far, unsorted.
bool InputScript::parse(const std::string& text, const std::string& name, InputScript& out,
                        std::string& error) {
    out = InputScript{};
    out.name_ = name;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::size_t first = line.find_first_not_of(" \t\r");
        // Blank and # lines make no step but still count, so the numbers in messages match the
        // file.
        if (first == std::string::npos || line[first] == '#') continue;
        Step step;
        step.line = number;
        std::string problem;
        if (!parseLine(line, step, problem)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            // Gives, for example, demo.txt:3: unknown command "jump": "10 jump".
            error = name + ":" + std::to_string(number) + ": " + problem + ": " +
                    excerpt(line.substr(first));
            return false;
        }
        out.steps_.push_back(step);
    }
    // Must wait until every line is read, since a line may belong before others that came earlier
    // in the file.
    sortAbsoluteRuns(out.steps_);
    return true;
}

// A "+N" step counts from the one before it, so only the numbered lines between two of
// them may be put in frame order.
void InputScript::sortAbsoluteRuns(std::vector<Step>& steps) {
    auto byFrame = [](const Step& a, const Step& b) { return a.frame < b.frame; };
    auto begin = steps.begin();
    while (begin != steps.end()) {
        // Each relative step ends a run and keeps its place. Frames 30, 10, +5, 8, 4 become 10,
        // 30, +5, 4, 8.
        auto end = std::find_if(begin, steps.end(), [](const Step& s) { return s.relative; });
        // Stable, so steps of the same frame play in the order they were written.
        std::stable_sort(begin, end, byFrame);
        begin = end == steps.end() ? end : end + 1;
    }
}

bool InputScript::parseLine(const std::string& line, Step& step, std::string& problem) {
    std::istringstream in(line);
    if (!parseStep(in, step, problem)) return false;
    // Commands that take the whole rest of the line leave nothing here; this catches leftovers
    // after the others, as in "5 quit now".
    if (atEnd(in)) return true;
    problem = "extra words after the step";
    return false;
}

bool InputScript::parseFrame(std::istringstream& in, Step& step, std::string& problem) {
    std::string word;
    in >> word;
    step.relative = !word.empty() && word[0] == '+';
    // from_chars does not accept a leading plus, so it is stepped over by hand.
    const char* first = word.data() + (step.relative ? 1 : 0);
    const char* last = word.data() + word.size();
    auto [end, code] = std::from_chars(first, last, step.frame);
    // +0 is allowed and means the frame in which the previous step ended; numbered frames start at
    // 1.
    const int least = step.relative ? 0 : 1;
    // The whole word must be the number: "12x" stops at the x, so end differs from last and the
    // line is refused.
    if (code == std::errc{} && end == last && first != last && step.frame >= least) return true;
    problem = "a line starts with its frame number, 1 or more, or +N frames after the last step";
    return false;
}

// Fills the fields that the command needs. The same fields serve different kinds: wheel also holds
// a frame limit or the seed, and text a label, file name, screen or player.
bool InputScript::parseStep(std::istringstream& in, Step& step, std::string& problem) {
    std::string command;
    if (!parseFrame(in, step, problem)) return false;
    if (!(in >> command)) {
        problem = "command missing after the frame number";
        return false;
    }
    if (command == "key" || command == "keydown" || command == "keyup") {
        step.kind = command == "key"       ? Kind::Key
                    : command == "keydown" ? Kind::KeyDown
                                           : Kind::KeyUp;
        std::string keyName = restOf(in);
        step.key = SDL_GetKeyFromName(keyName.c_str());
        // May stay unknown (0) without being an error; pushKey() then finds the scancode from the
        // key.
        step.scancode = SDL_GetScancodeFromName(keyName.c_str());
        if (step.key == SDLK_UNKNOWN) {
            problem = "unknown key " + excerpt(keyName);
            return false;
        }
        return true;
    }
    if (command == "text") {
        step.kind = Kind::Text;
        step.text = restOf(in);
        // SDL's text field is 32 bytes with its closing NUL, which leaves 31 for the text.
        // playStep() relies on this limit when it copies.
        if (step.text.empty() || step.text.size() >= sizeof(SDL_TextInputEvent::text)) {
            problem = "text needs 1 to 31 bytes";
            return false;
        }
        // The typed text travels as a C string: a NUL would silently cut it short.
        if (step.text.find('\0') != std::string::npos) {
            problem = "text may not hold a NUL byte";
            return false;
        }
        return true;
    }
    if (command == "move" || command == "click" || command == "down" || command == "up") {
        step.kind = command == "move"    ? Kind::Move
                    : command == "click" ? Kind::Click
                    : command == "down"  ? Kind::Down
                                         : Kind::Up;
        if (!(in >> step.x >> step.y)) {
            problem = command + " needs a window position X Y";
            return false;
        }
        if (step.kind != Kind::Move && !readButton(in, step.button)) {
            problem = "the button is left, middle or right";
            return false;
        }
        return true;
    }
    if (command == "wheel") {
        step.kind = Kind::Wheel;
        if (!(in >> step.wheel)) {
            problem = "wheel needs a whole number of steps";
            return false;
        }
        return true;
    }
    if (command == "quit") {
        step.kind = Kind::Quit;
        return true;
    }
    if (command == "shot") {
        step.kind = Kind::Shot;
        step.text = restOf(in);
        if (step.text.empty()) {
            problem = "shot needs a file name";
            return false;
        }
        return true;
    }
    // Unknown commands are also reported from there.
    return parseGameStep(command, in, step, problem);
}

// The steps that ask the game where a button is or which screen is shown.
bool InputScript::parseGameStep(const std::string& command, std::istringstream& in, Step& step,
                                std::string& problem) {
    if (command == "click-button") {
        step.kind = Kind::ClickButton;
        step.text = restOf(in);
        if (step.text.empty()) {
            problem = "click-button needs the button's label";
            return false;
        }
        return true;
    }
    if (command == "wait-screen") {
        step.kind = Kind::WaitScreen;
        // The default limit, kept when the line ends after the screen name. A limit that is given
        // must be the next word and at least 1.
        step.wheel = kScreenFrames;
        if (!(in >> step.text) || (!atEnd(in) && (!(in >> step.wheel) || step.wheel < 1))) {
            problem = "wait-screen needs a screen name and at most a frame limit of 1 or more";
            return false;
        }
        return true;
    }
    if (command == "seed") {
        step.kind = Kind::Seed;
        if (!(in >> step.wheel) || step.wheel < 1) {
            problem = "seed needs a whole number above 0";
            return false;
        }
        return true;
    }
    if (command == "play-fight") {
        step.kind = Kind::PlayFight;
        step.wheel = kFightFrames;
        step.text = "search";
        // atEnd() has skipped the blanks, so peek() sees the next word's first character. A digit
        // means the player was left out: "play-fight 600" keeps search and takes 600 as the limit.
        if (!atEnd(in) && !std::isdigit(static_cast<unsigned char>(in.peek()))) in >> step.text;
        if ((step.text != "search" && step.text != "firstfit") ||
            (!atEnd(in) && (!(in >> step.wheel) || step.wheel < 1))) {
            problem = "play-fight takes at most a player, search or firstfit, and a frame limit "
                      "of 1 or more";
            return false;
        }
        return true;
    }
    problem = "unknown command " + excerpt(command);
    return false;
}

bool InputScript::seeds() const {
    return std::any_of(steps_.begin(), steps_.end(),
                       [](const Step& s) { return s.kind == Kind::Seed; });
}

// Several steps can finish in one call; the loop ends at the first that is not due or needs more
// frames. Steps whose frame has already passed play at once, still in list order.
void InputScript::play(int frame) {
    // Holds only the file names asked for by this call, so the caller has to take them before the
    // next one.
    shots_.clear();
    while (failure_.empty() && next_ < steps_.size()) {
        const Step& s = steps_[next_];
        if ((s.relative ? anchor_ + s.frame : s.frame) > frame || !playStep(s, frame)) return;
        // Relative steps count from where this one really ended. A click due at frame 10 is
        // released at 11, so a following +5 plays at 16.
        anchor_ = frame;
        // Zero marks that no step is under way; without it the next step would inherit this one's
        // start frame.
        begun_ = 0;
        ++next_;
    }
}

// Returns true once the step is done. On false, play() calls it again for the same step in a later
// frame.
bool InputScript::playStep(const Step& s, int frame) {
    if (begun_ == 0) begun_ = frame;
    SDL_Event e{};
    switch (s.kind) {
    // A press and its release in one frame are never seen held: the release comes a frame
    // later, as a hand's would, and the step ends then.
    case Kind::Key: pushKey(s, frame == begun_); return frame != begun_;
    case Kind::KeyDown: pushKey(s, true); break;
    case Kind::KeyUp: pushKey(s, false); break;
    case Kind::Text:
        e.type = SDL_TEXTINPUT;
        // The extra byte copies the closing NUL; parseStep() has kept the text short enough for
        // both.
        std::memcpy(e.text.text, s.text.c_str(), s.text.size() + 1);
        SDL_PushEvent(&e);
        break;
    case Kind::Move: pushMove(s); break;
    case Kind::Click: pushButton(s, frame == begun_); return frame != begun_;
    case Kind::Down: pushButton(s, true); break;
    case Kind::Up: pushButton(s, false); break;
    case Kind::Wheel:
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = s.wheel;
        SDL_PushEvent(&e);
        break;
    case Kind::Quit:
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        break;
    // Only notes the name here; taking the picture is left to the caller.
    case Kind::Shot: shots_.push_back(s.text); break;
    case Kind::ClickButton: return pressButton(s, frame);
    case Kind::WaitScreen: return waitScreen(s, frame);
    case Kind::PlayFight: return playFight(s, frame);
    case Kind::Seed:
        if (hooks_.seed) hooks_.seed(s.wheel);
        break;
    }
    return true;
}

// Pointer over the button, press, release, two frames apart, as a hand would: a press that
// arrives with its release in one frame is never seen held.
bool InputScript::pressButton(const Step& s, int frame) {
    if (pressPhase_ == 0) {
        std::string seen;
        press_ = Step{};
        // The hook writes the button's position into press_. Press and release reuse that
        // position, so the button is not looked up again after the pointer moves.
        if (!hooks_.button || !hooks_.button(s.text, press_.x, press_.y, seen)) {
            if (frame - begun_ >= kButtonFrames)
                fail(s, "no button " + excerpt(s.text) + " in " + std::to_string(kButtonFrames) +
                            " frames; shown: " + (seen.empty() ? "none" : seen));
            // The phase is still 0, so the next frame looks for the button again. After a failure,
            // play() goes no further.
            return false;
        }
        pushMove(press_);
    } else if (frame - pressFrame_ < 2) {
        return false;
    } else {
        pushButton(press_, pressPhase_ == 1);
    }
    pressFrame_ = frame;
    // Phases run 0 move, 1 press, 2 release, then back to 0, which ends the step. A button found
    // at frame 20 is pressed at 22 and released at 24.
    pressPhase_ = (pressPhase_ + 1) % 3;
    return pressPhase_ == 0;
}

bool InputScript::waitScreen(const Step& s, int frame) {
    const std::string shown = hooks_.screen ? hooks_.screen() : "";
    const std::size_t dot = shown.rfind('.');
    // Matches the full name or the part after its last dot: "Menu" matches "game.Menu" but not
    // "game.MainMenu".
    if (shown == s.text ||
        (dot != std::string::npos && shown.compare(dot + 1, std::string::npos, s.text) == 0))
        return true;
    // The screen is checked before the limit, so with a limit of 3 a step begun at frame 10 looks
    // at 10, 11, 12 and 13 before it fails.
    if (frame - begun_ >= s.wheel)
        fail(s, "screen " + excerpt(s.text) + " not shown in " + std::to_string(s.wheel) +
                    " frames; shown: " + (shown.empty() ? "none" : excerpt(shown)));
    return false;
}

bool InputScript::playFight(const Step& s, int frame) {
    const bool first = frame == begun_;
    // The hook runs once per frame, told whether it is the first call of this step. False at once
    // means there was no fight to play; false later means the fight is over and the step is done.
    if (!hooks_.fight || !hooks_.fight(s.text, first)) {
        if (first) fail(s, "play-fight with no fight shown");
        return !first;
    }
    if (frame - begun_ >= s.wheel)
        fail(s, "the fight went on past " + std::to_string(s.wheel) + " frames");
    return false;
}

void InputScript::fail(const Step& s, const std::string& problem) {
    // Non-empty failure_ is also the flag that keeps play() from running further steps. The
    // message has the same file and line form as parse errors.
    failure_ = name_ + ":" + std::to_string(s.line) + ": " + problem;
}

void InputScript::pushMove(const Step& s) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = s.x;
    e.motion.y = s.y;
    SDL_PushEvent(&e);
}

void InputScript::pushKey(const Step& s, bool down) {
    Uint16 mod = modifierOf(s.key);
    // mods_ outlasts the step, so "keydown Left Shift" affects the keys after it until its keyup.
    // A following "key a" types "A".
    if (down) mods_ |= mod;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = s.key;
    e.key.keysym.scancode =
        static_cast<SDL_Scancode>(s.scancode != 0 ? s.scancode : SDL_GetScancodeFromKey(s.key));
    e.key.keysym.mod = mods_;
    SDL_PushEvent(&e);
    // Cleared only after the event is pushed, so a modifier's own key-up still reports it as held.
    if (!down) mods_ &= static_cast<Uint16>(~mod);
    std::string typed = typedBy(s.key, mods_);
    // Only presses type, and only keys that have a character.
    if (!down || typed.empty()) return;
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::memcpy(t.text.text, typed.c_str(), typed.size() + 1);
    // Pushed right behind its key-down, because EventPump joins a key with its text only when the
    // two are neighbours in the queue.
    SDL_PushEvent(&t);
}

// Carries its own position, so a click works without a move step before it.
void InputScript::pushButton(const Step& s, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = s.button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = s.x;
    e.button.y = s.y;
    SDL_PushEvent(&e);
}

} // namespace kit::app
