#pragma once

#include <functional>

namespace elements {

// The spellbook's display objects are freed by its view, which the model does not know:
// the screens install the handler once; unset, there is nothing to free.
struct SpellbookViewHooks {
    std::function<void()> dispose;

    static SpellbookViewHooks& current();
};

} // namespace elements
