#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace kit::app {

// Scripted clicks and keys for checks without a person (--input FILE). Each line is
//   FRAME COMMAND ARGUMENTS
// and puts SDL events into the queue just before that frame's events are pumped, so they
// take the same road as real ones. Commands:
//   key NAME          press and release; a printable key also types its character
//                     unless Ctrl or Alt is held
//   keydown NAME      keyup NAME      (NAME as SDL names keys: "A", "Return", "Left Ctrl")
//   text TEXT         typed text without a key
//   move X Y          pointer to window point (X, Y)
//   click X Y [BUTTON]   down X Y [BUTTON]   up X Y [BUTTON]   (left, middle or right)
//   wheel N           N steps away from the user (negative: towards)
//   quit
//   shot FILE         a PNG of this frame as drawn, written to FILE
//   click-button TEXT the shown button labelled TEXT: pointer there, press two frames
//                     later, release two after that; waits for the button up to
//                     kButtonFrames frames
//   wait-screen NAME [FRAMES]   holds every later step until the screen NAME is shown,
//                     failing after FRAMES (default kScreenFrames)
//   seed N            starts the random generator from N
//   play-fight [search|firstfit] [FRAMES]   holds every later step while the simulators'
//                     searching (default) or first-fit player plays the shown fight's player
//                     side, until the fight's screen is left, failing after FRAMES (default
//                     kFightFrames)
// FRAME is a frame number or "+N": N frames after the previous step ended (a press's
// release, a wait's end). Lines with frame numbers between two "+" lines play in frame
// order. Blank lines and lines starting with # are skipped. Frames count from 1. Anything
// left on a line after its step is an error.
class InputScript {
public:
    // Larger files are refused.
    static constexpr std::uint64_t kMaxBytes = 16u << 20;
    static constexpr int kButtonFrames = 600;
    static constexpr int kScreenFrames = 600;
    static constexpr int kFightFrames = 18000;

    // What the steps that look at the game ask of it.
    struct Hooks {
        // The window point of the shown button labelled label; false with seen listing
        // the labels shown.
        std::function<bool(const std::string& label, int& x, int& y, std::string& seen)> button;
        // The dotted class name of the screen shown now; a step may name it without its
        // package ("Title" for "states.Title").
        std::function<std::string()> screen;
        std::function<void(int seed)> seed;
        // Plays one frame of the shown fight for the player, by the simulated player named
        // ("search" or "firstfit"; first on the step's first frame); false once no fight is
        // shown.
        std::function<bool(const std::string& player, bool first)> fight;
    };

    // False with error naming the file, the line and the problem.
    static bool load(const std::string& path, InputScript& out, std::string& error);
    static bool parse(const std::string& text, const std::string& name, InputScript& out,
                      std::string& error);
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // Queues the events of every step due at or before frame, up to a step that waits.
    void play(int frame);
    bool done() const { return next_ >= steps_.size(); }
    // Why a step could not be played (a button never shown, a screen not reached), naming
    // the file and line; empty while all is well. Nothing plays after a failure.
    const std::string& failure() const { return failure_; }
    // Whether a step reseeds the random generator.
    bool seeds() const;
    // The files the last played frame is to be written to.
    const std::vector<std::string>& shots() const { return shots_; }
    std::size_t size() const { return steps_.size(); }

private:
    enum class Kind {
        KeyDown,
        KeyUp,
        Key,
        Text,
        Move,
        Down,
        Up,
        Click,
        Wheel,
        Quit,
        Shot,
        ClickButton,
        WaitScreen,
        Seed,
        PlayFight
    };
    struct Step {
        int frame = 0;
        bool relative = false;
        int line = 0;
        Kind kind = Kind::Quit;
        std::int32_t key = 0;
        int scancode = 0;
        std::string text;
        int x = 0, y = 0;
        std::uint8_t button = 1;
        int wheel = 0;
    };
    static bool parseLine(const std::string& line, Step& step, std::string& problem);
    static bool parseFrame(std::istringstream& in, Step& step, std::string& problem);
    static bool parseStep(std::istringstream& in, Step& step, std::string& problem);
    static bool parseGameStep(const std::string& command, std::istringstream& in, Step& step,
                              std::string& problem);
    static void sortAbsoluteRuns(std::vector<Step>& steps);
    // False while the step is still under way on this frame.
    bool playStep(const Step& s, int frame);
    bool pressButton(const Step& s, int frame);
    bool waitScreen(const Step& s, int frame);
    bool playFight(const Step& s, int frame);
    void fail(const Step& s, const std::string& problem);
    void pushKey(const Step& s, bool down);
    void pushButton(const Step& s, bool down);
    static void pushMove(const Step& s);

    std::vector<Step> steps_;
    std::string name_;
    std::size_t next_ = 0;
    // The frame the previous step ended on; "+N" frames count from it.
    int anchor_ = 0;
    // The frame the current waiting step began on, and a press's point and phase.
    int begun_ = 0;
    int pressFrame_ = 0;
    int pressPhase_ = 0;
    Step press_;
    Hooks hooks_;
    std::string failure_;
    std::vector<std::string> shots_;
    std::uint16_t mods_ = 0;
};

} // namespace kit::app
