#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace elements {

class Dice;

// What a die asks of its graphic and of the pointer, which the model does not know: the
// screens install the handlers once; unset, a die draws nothing, has no overlay frames and
// the pointer rests at the origin.
struct DiceViewHooks {
    struct Pointer {
        double x = 0, y = 0;
        double dx = 0, dy = 0; // moved since the last frame
    };

    std::function<void(Dice&)> draw;
    std::function<void(Dice&)> remove;
    std::function<void(Dice&)> dispose;
    std::function<void(Dice&, const std::string& name)> loadoverlay;
    std::function<void(Dice&)> removeoverlay;
    std::function<std::int32_t(Dice&)> overlayframes;
    std::function<Pointer()> pointer;

    static DiceViewHooks& current();
    // The pointer in logical units.
    static Pointer pointerposition();
};

} // namespace elements
