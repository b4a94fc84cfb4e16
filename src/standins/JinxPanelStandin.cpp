/*
 * Records card requests in a state shared by all panels, while each panel keeps its own shown
 * flag.
 */
#include "standins/JinxPanelStandin.h"

#include "elements/statuses/Jinx.h"

JinxPanelStandin::State& JinxPanelStandin::state() {
    static State s;
    return s;
}

void JinxPanelStandin::create(int size, const elements::Jinx& jinx) {
    (void)size;
    state().made.push_back(jinx.toString());
}

void JinxPanelStandin::draw(const elements::Jinx& jinx, double x, double y) {
    State& s = state();
    s.drawn = jinx.toString();
    s.x = x;
    s.y = y;
    ++s.draws;
    shown_ = true;
}

void JinxPanelStandin::remove() {
    // Repeated removes count once, and a panel not drawn since counts nothing.
    if (!shown_) return;
    shown_ = false;
    ++state().removed;
}
