#pragma once

#include <functional>

namespace elements {

class Fighter;

// What a fight's opening asks of a fighter's animated graphic, which the model does not
// know: the screens install the handler once; unset, no fighter has an animation.
struct FighterGraphicHooks {
    // Restarts the fighter's animation at its last seconds; false when it has none.
    std::function<bool(Fighter&, double seconds)> playlastseconds;

    static FighterGraphicHooks& current();
};

} // namespace elements
