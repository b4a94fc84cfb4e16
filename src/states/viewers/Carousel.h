#pragma once

#include <string>

#include "dyn/ClassBuilder.h"

namespace states {

// The controls under a row of cards that the deck and party viewers share: the counter, the
// two arrows, the slider, and the row's glide towards the chosen card.
class Carousel {
public:
    static constexpr double SPACING = 960;       // from one card's centre to the next
    static constexpr int ARROWDELAY = 10;        // frames between steps of a held arrow

    // The counter, arrows and slider for count cards, offs below their usual place. counter
    // is the English counter line with the placeholders currentkey and totalkey.
    static void navigate(double& actual, double& target, int count, double offs,
                         const std::string& counter, const char* currentkey, const char* totalkey);

    // What a carousel screen S answers by name: its entry and the row's state.
    template <class S, class State>
    static dyn::ClassBuilder<S>& reflect(dyn::ClassBuilder<S>& b, State& s) {
        return b
            .staticMethod("open", [](const std::string& v, const std::string& r) { S::open(v, r); })
            .staticField("viewtype", &s.viewtype)
            .staticField("returnscene", &s.returnscene)
            .staticField("actualscrollposition", &s.actualscrollposition)
            .staticField("targetscrollposition", &s.targetscrollposition)
            .staticField("deckyoffset", &s.deckyoffset)
            .staticField("controlsyoffset", &s.controlsyoffset);
    }

private:
    static void arrow(double x, double y, const char* image, const char* id, double& target,
                      double step);
};

} // namespace states
