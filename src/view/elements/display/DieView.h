#pragma once

namespace elements {

class Dice;

// The drawing of one die for this frame: its face (or its flash), its overlay and the cost
// line of a burning die. A die's draw asks for it through DiceViewHooks.
class DieView {
public:
    static void draw(Dice& die);
};

} // namespace elements
