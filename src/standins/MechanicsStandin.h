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
        void reset() { *this = State(); }
    };
    static State& state();

    static void record(const std::string& name, const std::string& detail = "");
};
