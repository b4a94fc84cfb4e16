#pragma once

namespace elements {

class Fighter;

// What the player's dice-placing phase does each frame besides the mouse's drops: the
// "infinite" status's stream of dice and the developer's win button. The screen draws the
// preview, flee and End Turn buttons itself.
class PlayerTurnControls {
public:
    // Where the developer's win button stands.
    static constexpr double WINX = 480, WINY = 240;
    // One frame of the phase; true once the phase is over: the turn ended or the fight won.
    static bool run(Fighter& player);
    // A new die every half second of game time while the player holds "infinite".
    static void infinite(Fighter& player);
    // Behind its build switch: a click on the button, or the right button held, wins the
    // fight; true when it did.
    static bool developerwin();
};

} // namespace elements
