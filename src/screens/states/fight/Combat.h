#pragma once

#include <memory>
#include <string>

#include "dyn/Value.h"
#include "elements/dungeon/FloorStyle.h"
#include "elements/turns/Fight.h"
#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class AnimatedBackground;
class LumenkitSprite;
class Print;
class RemixBar;
} // namespace displayobjects
namespace elements {
class Dice;
class Equipment;
} // namespace elements

namespace states {

// The fight screen: the fight's rules (the queue and its modes, turns, countdowns) are the
// model's Fight; the screen adds its sprites, drawing and the mouse. Each frame, update moves
// the dice and drops the dragged one, runs the queue, then the fighters and every card, then
// draws.
class Combat : public GameScreen<Combat>, public elements::Fight {
public:
    // Combat leaves by the fight's change of screen by name, not by class.
    using elements::Fight::changescene;

    // The screen's own objects: prompts, panels and the flourish, made as they first show.
    struct ScreenState {
        // The area's moving scenery, or the finale's stage prepared on the way down.
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::shared_ptr<displayobjects::LumenkitSprite> flee_backing;
        // The flourish over the gauge as the limit break becomes ready.
        std::shared_ptr<displayobjects::AnimatedAESprite> limitbreakanimation;
        // The panel naming the enemy's innate traits.
        std::shared_ptr<displayobjects::LumenkitSprite> innatebackground;
        std::shared_ptr<displayobjects::Print> innatetextfield;
        // The hero's portrait frame behind its figure.
        std::shared_ptr<displayobjects::LumenkitSprite> heroframe;
        // The run's rule changes, while the rule-change mode is on.
        std::shared_ptr<displayobjects::RemixBar> remixbar;
        // A die let go over a card still sliding in: it goes to the card under it once the
        // cards stand still.
        std::weak_ptr<elements::Dice> pendingdrop;
        double limitbreakposition = 0;
        // Seconds the centre message has shown: it blinks on them.
        double messagetime = 0;
        void reset() { *this = ScreenState(); }
    };
    static ScreenState& screen();
    // "states.Combat": the scene operations and the queue, by name.
    static const dyn::Class& reflection();

    // One frame of the fight: the queue runner, then every card and die of both fighters.
    static void update();
    static void showwords();

    // --- dice placement (CombatDice.cpp) ---
    // Places a die released over the card in the slot under it, and fires the card when full.
    static void dropdiceonequipment(const std::shared_ptr<elements::Dice>& die,
                                    const std::shared_ptr<elements::Equipment>& card);
    // Tints a dragged die white over a slot that takes it, red over one that does not.
    static void showhighlightonequipment(const std::shared_ptr<elements::Dice>& die,
                                         const std::shared_ptr<elements::Equipment>& card);
    // Each frame: the dragged die is dropped on release and highlighted while held.
    static void dragdice();
    // A die let go while its cards slid in goes where it lies once they stand still.
    static void settlependingdrop();

    // --- drawing (CombatDraw.cpp) ---
    // The fight as the screen shows it: background, fighters, cards, buttons, dice, message.
    static void draw();
    static void drawoverlays();
    // The area of the floor being walked; the test fight, with no dungeon, is in the first.
    static elements::FloorStyle area();

    // --- fleeing (CombatFlee.cpp) ---
    // Slide the prompt asking whether to run away in or out.
    static void showfleeprompt();
    static void hidefleeprompt();
    // True while the prompt slides.
    static bool intween();
    // Each frame: the prompt and its button, closed when the mouse leaves it.
    static void drawfleeprompt();

    // --- the enemy-move preview (CombatPreview.cpp) ---
    // Slide the player's cards and dice away and the enemy's cards in, and back.
    static void previewenemymoves();
    static void endpreviewenemymoves();

    // --- the witch's slot choice (CombatSpellSlot.cpp) ---
    // A click while a cast spell waits for its slot summons it into the slot under the mouse.
    static void choosespellslot();

    // --- the limit break (CombatLimit.cpp) ---
    // Each frame: the ready sound once per charge, and a click on the full bar fires it.
    static void limitbreak();
    // Fires the player's limit break when it is ready and the player is not silenced.
    static bool firelimitbreak();
    // Restarts the flourish; it hides itself when done.
    static void showlimitbreakanimation();
    static void preparelimitbreakanimation();
    static void drawlimitbreakanimation();

    // --- starting and leaving (CombatStart.cpp) ---
    // Prepares a fight of the player against the enemy.
    static void startcombat(const FighterPtr& enemy);
    // What Fight::changescene asks of the screen: its objects go, and the scene list moves
    // on to the screen of that name.
    static void leavefight(const std::string& screen);
    static bool onscenelist();
    static void reset();
    static void screeninit();
    static void decompose();
    // A style change during the fight builds the screen's objects anew.
    static void rebuildscreen();
};

} // namespace states
