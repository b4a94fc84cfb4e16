#pragma once

#include <cstdint>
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
// Blank lines and lines starting with # are skipped. Frames count from 1. Anything left
// on a line after its step is an error.
class InputScript {
public:
    // Larger files are refused.
    static constexpr std::uint64_t kMaxBytes = 16u << 20;

    // False with error naming the file, the line and the problem.
    static bool load(const std::string& path, InputScript& out, std::string& error);
    static bool parse(const std::string& text, const std::string& name, InputScript& out,
                      std::string& error);
    // Queues the events of every step due at or before frame.
    void play(int frame);
    bool done() const { return next_ >= steps_.size(); }
    // The files the last played frame is to be written to.
    const std::vector<std::string>& shots() const { return shots_; }
    std::size_t size() const { return steps_.size(); }

private:
    enum class Kind { KeyDown, KeyUp, Key, Text, Move, Down, Up, Click, Wheel, Quit, Shot };
    struct Step {
        int frame = 0;
        Kind kind = Kind::Quit;
        std::int32_t key = 0;
        int scancode = 0;
        std::string text;
        int x = 0, y = 0;
        std::uint8_t button = 1;
        int wheel = 0;
    };
    static bool parseLine(const std::string& line, Step& step, std::string& problem);
    static bool parseStep(std::istringstream& in, Step& step, std::string& problem);
    void pushKey(const Step& s, bool down);
    void pushButton(const Step& s, bool down);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::string> shots_;
    std::uint16_t mods_ = 0;
};

} // namespace kit::app
