#pragma once

#include <string>
#include <vector>

// Window alerts of the data checks, until the mod start-up owns them: each alert is
// logged and kept, so tests and the headless program can see it.
class ModsStandin {
public:
    struct Alert {
        std::string title;
        std::vector<std::string> lines;
    };
    struct State {
        std::vector<Alert> alerts;
        void reset() { *this = State(); }
    };
    static State& state();

    static void alert(const std::string& title, const std::vector<std::string>& lines);
};
