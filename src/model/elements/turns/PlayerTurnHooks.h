#pragma once

#include <functional>

namespace elements {

class Fighter;

// The player's dice-placing phase is run by the turn's controls on the screen (buttons,
// clicks), which the model does not know: the screens install the handler once; unset, the
// phase never ends by itself.
struct PlayerTurnHooks {
    // One frame of the phase; true once it is over.
    std::function<bool(Fighter&)> onallocatedice;

    static PlayerTurnHooks& current();
    static bool allocatedice(Fighter& player);
};

} // namespace elements
