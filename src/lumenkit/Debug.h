#pragma once

#include "kit/SourceLocation.h"
#include <string>
#include <vector>

#include "lumenkit/PosInfo.h"

namespace dyn {
class Class;
}

namespace lumenkit {

// The diagnostic log: each message goes to standard output with its source position and
// into an on-screen window that folds repeats, scrolls and has a "clear" button.
class Debug {
public:
    // Fewest recent lines the log keeps. Older ones go TRIMBATCH at a time, once the log
    // holds MAXHISTORY + TRIMBATCH, so a flood of lines costs little per line.
    static constexpr std::size_t MAXHISTORY = 1000;
    static constexpr std::size_t TRIMBATCH = 250;

    struct Window {
        int maxlines = 8;
        int height = 0;
        double scrollpos = 0;
        int scrollspeed = 1;
        double scrolldelay = 0;
        std::string mousefocus = "none";
        bool showscrollbar = false;
        double scale = 2;
    };

    struct State {
        bool showlogwindow = false;
        int limitdrawcalls = -1;
        std::vector<std::string> history;
        std::vector<PosInfo> posinfo;
        std::vector<int> repeatcount;
        Window gui;
        void reset() { *this = State(); }
    };
    static State& state();
    // The debug log by name: "lumenkit.Debug".
    static const dyn::Class& reflection();

    static void log(const std::string& message, const PosInfo& pos);
    static void log(const std::string& message,
                    kit::SourceLocation loc = kit::SourceLocation::current()) {
        log(message, PosInfo::here(loc));
    }
    static void init();
    static void clear();
    static bool update();
    static void render();
    static bool positionmatch(const PosInfo& a, const PosInfo& b);
    static void drawwindow();
    static int drawscrollbar(int x, int y, int width, int height, int position, int max,
                             bool usewheel, int step = 1);
    static void drawicon(int x, int y, int colour, const std::string& icon);

    // The standard-output line of one message.
    static std::string outputline(const std::string& message, const PosInfo& pos);

private:
    static bool scrollarrow(bool hit, const char* focus, int& p, int delta, int max);
};

} // namespace lumenkit
