#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace elements {

class Equipment;

// What a card asks of its drawing, which the model does not know: the screens install the
// handlers once; unset, a card draws nothing and keeps its colours.
struct CardViewHooks {
    std::function<void(Equipment&)> draw;
    std::function<void(Equipment&, double x, double y, bool colours, double alpha)> render;
    std::function<void(Equipment&, bool colours)> rendercolours;
    std::function<void(double left, double right, double y, const std::string& text,
                       std::int32_t colour)>
        showrestriction;
    // The card's panel made now, or taken down to be built anew for new slots.
    std::function<void(Equipment&)> makepanel;
    std::function<void(Equipment&)> removepanel;

    static CardViewHooks& current();
};

} // namespace elements
