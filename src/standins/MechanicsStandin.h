#pragma once

#include <string>
#include <vector>

// What the script vocabulary calls in the fight screen, animated display and the front
// end that do not exist yet; each call is recorded as one line ("name: detail") so tests
// can follow it.
class MechanicsStandin {
public:
    struct State {
        std::vector<std::string> calls;
        // What the error screen was asked to show, one report per list.
        std::vector<std::vector<std::string>> errorreports;
        void reset() { *this = State(); }
    };
    static State& state();

    static void record(const std::string& name, const std::string& detail = "");
    // front-end screens: states.Errorstate.report; the lines are logged and kept, followed
    // by the script host's error description as the screen would show it.
    static void errorreport(const std::vector<std::string>& lines);
};
