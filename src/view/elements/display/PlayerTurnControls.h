#pragma once

#include <memory>
#include <string>

class LocaleFont;

namespace elements {

class Fighter;

// What the player's dice-placing phase does each frame besides the mouse's drops: the
// "infinite" status's stream of dice, and the turn's buttons (enemy-move preview, flee,
// End Turn, the developer's win button) placed, hit-tested and clicked. The screen draws
// the buttons' widgets once a frame where its drawing order puts them.
class PlayerTurnControls {
public:
    // Where the developer's win button stands.
    static constexpr double WINX = 480, WINY = 240;
    // The buttons' hover box, from the GUI cursor's point less LEFT.
    static constexpr double LEFT = 100, BOXW = 370, BOXH = 300;
    // One frame of the phase; true once the phase is over: the turn ended or the fight won.
    static bool run(Fighter& player);
    // A new die every half second of game time while the player holds "infinite".
    static void infinite(Fighter& player);
    // Opens or closes the preview of the enemy's cards.
    static void preview();
    // The flag that asks whether to flee, or the turns left before it is offered.
    static void flee();
    // Behind its build switch: a click on the button, or the right button held, wins the
    // fight; true when it did.
    static bool developerwin();
    // Ends the turn; drawn brighter once the player has nothing left to place.
    static void endturn(Fighter& player);
    // The widgets the screen draws in this order, each shown only on frames the phase
    // showed it.
    static void drawwidgets();
    static void drawpreviewwidgets();

    // The End Turn label's face: shrunk to its room once for each translation and face, not
    // measured again every frame.
    struct EndTurnFace {
        std::string label;
        std::weak_ptr<LocaleFont> from;
        std::shared_ptr<LocaleFont> face;
        // The button lit this frame: under the pointer, or nothing left to place.
        bool lit = false;
    };
    static const std::shared_ptr<LocaleFont>& endturnface(const std::string& label);
    // Kept in the UI's owned context, so a reset starts it afresh.
    static EndTurnFace& endturnfitted();
};

} // namespace elements
