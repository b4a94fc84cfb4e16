#pragma once

#include <functional>

namespace elements {

// The hand's backings are freed by their view, which the model does not know: the screens
// install the handler once; unset, there is nothing to free.
struct DeckViewHooks {
    std::function<void()> disposecardslots;

    static DeckViewHooks& current();
};

} // namespace elements
