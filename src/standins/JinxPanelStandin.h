#pragma once

#include <string>
#include <vector>

namespace elements {
class Jinx;
}

// The card of a jinx on show until the combat display draws it (combat display:
// displayobjects.JinxPanel): it keeps what it was asked to show, where, and how often.
class JinxPanelStandin {
public:
    struct State {
        // The jinxes whose cards were made, as their text forms, in order.
        std::vector<std::string> made;
        // The last card drawn and where.
        std::string drawn;
        double x = 0, y = 0;
        int draws = 0;
        int removed = 0;
        void reset() { *this = State(); }
    };
    static State& state();

    void create(int size, const elements::Jinx& jinx);
    void draw(const elements::Jinx& jinx, double x, double y);
    void remove();

private:
    bool shown_ = false;
};
