#pragma once

#include <functional>

namespace elements {

class Jinx;

// A jinx's card panel, which the model does not know: the screens install the handlers
// once; unset, a jinx has no panel and draws nothing.
struct JinxViewHooks {
    std::function<void(Jinx&)> createpanel;
    std::function<void(Jinx&)> draw;
    std::function<void(Jinx&)> remove;

    static JinxViewHooks& current();
};

} // namespace elements
