#pragma once

namespace elements {
class Fighter;
}

// Who makes the player's choices while the player places dice: the fight screen's input,
// or a script in tests. Called once a frame while the turn waits for the player; it places
// dice and uses cards through the fight, and ends the turn with endturnnow or asks to flee.
class CombatController {
public:
    virtual ~CombatController() = default;
    virtual void playerturn(elements::Fighter& player, elements::Fighter& monster) = 0;
    // Called once a frame before the monster's words are drawn; speaking is true while a
    // speech box waits to be clicked away.
    virtual void listen(elements::Fighter& speaker, bool speaking) {
        (void)speaker;
        (void)speaking;
    }
};
