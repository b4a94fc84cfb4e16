#pragma once

#include <initializer_list>

namespace kit::app {

// Loading split into whole steps. A quit that a signal asks for (QuitSignal) while the
// program loads ends the loading between two steps instead of after all of them; the state
// is then half loaded, and nothing may be saved over the player's files.
class Loading {
public:
    using Step = void (*)();
    // Runs the steps in order, each after checking for a quit; false when one came (the
    // steps left are skipped).
    static bool run(std::initializer_list<Step> steps);
    // True once a quit was asked for: the caller skips what it has left to load, and the
    // loading counts as cut short.
    static bool stopping();
    // Whether some loading was skipped for a quit.
    static bool cutshort();
    // Forgets a cut (tests).
    static void reset();
};

} // namespace kit::app
