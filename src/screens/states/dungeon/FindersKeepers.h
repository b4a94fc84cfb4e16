#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
class Print;
} // namespace displayobjects
namespace elements {
class Equipment;
}

namespace states {

// After a won fight the player keeps the enemy's cards: one picked with "Steal", all with
// "Steal All", or, in the party mode, the enemy itself joins with its cards ("Welcome!").
// The level-up screen runs it as one of its states and reads finderskeepersstate.
class FindersKeepers : public GameScreen<FindersKeepers> {
public:
    using CardPtr = std::shared_ptr<elements::Equipment>;

    struct State {
        // The card picked with "Steal"; null while none is.
        CardPtr selectedequipment;
        // The first shows the header.
        std::vector<std::shared_ptr<displayobjects::Print>> textfield;
        // The party mode's backing.
        std::shared_ptr<displayobjects::AnimatedAESprite> redstarbacking;
        // The party mode's plate under the cheer and the new member's name.
        std::shared_ptr<displayobjects::LumenkitSprite> cheerplate;
        // Empty while running, then "levelup" or "editor".
        std::string finderskeepersstate;
        // How far the single button, the backing and the shown enemy have slid down.
        double buttonoffset = 0;
        // The party mode's offset of the shown enemy.
        double monsteroffsetx = 0, monsteroffsety = 0;
        // The single button was pressed: its cards are handed over once.
        bool tookall = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.FindersKeepers".
    static const dyn::Class& reflection();

    // The header for the current form.
    static std::string header();
    // The joining enemy's name under the cheer, in the party mode.
    static void drawrecruitname();
    // The plate the cheer and the name stand on, as wide as the cheer drawn the frame before.
    static void drawcheerplate();
    // The "Steal" of card e: it is handed over when its flight ends, the others fly up.
    static bool steal(const CardPtr& e);
    // "Steal All" or "Welcome!": every card handed over at once, on the first press only.
    static bool stealall();

    static void init();
    static void screeninit();
    static void reset();
    static void update() {}
    static void render();
    static void decompose();

private:
    static void finish();
    static void stealone();
    static void single();
};

} // namespace states
