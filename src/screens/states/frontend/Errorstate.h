#pragma once

#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"
#include "states/frontend/StageBackdrop.h"

namespace dyn {
class Class;
}

namespace states {

// Where a failing dungeon generator or cutscene script ends up: its lines, the script
// host's details, and "Back to Title".
class Errorstate : public GameScreen<Errorstate> {
public:
    // Lines that fit above the button; a longer report shows this many, the last one
    // counting the lines left out (every line is in the log).
    static constexpr int MAXLINES = 12;
    static constexpr double LINEHEIGHT = 120, BLOCKRISE = 48, BUTTONGAP = 180;

    struct State {
        std::vector<std::string> errortext;
        StageBackdrop backdrop;
        int reports = 0; // reports made so far
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Errorstate".
    static const dyn::Class& reflection();

    // Leaves the current screen for this one, showing lines and then the script host's
    // error details, which are shown as written, not read as markup.
    static void report(const std::vector<std::string>& lines);
    // The lines a report shows: all of them when they fit, else the first ones and a
    // count of the rest.
    static std::vector<std::string> shown(const std::vector<std::string>& lines);
    // The top line's y for n lines on screen; the button sits BUTTONGAP below the last.
    static double firstliney(int n);
    // A line as it is drawn: the markup reads an underscore as a space, and the file names
    // shown here keep theirs.
    static std::string drawn(const std::string& line);

    static void reset() { screeninit(); }
    static void screeninit();
    static void update();
    static void decompose();
};

} // namespace states
