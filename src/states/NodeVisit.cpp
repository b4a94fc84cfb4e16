/*
 * Carries the steps for leaving a map node: fadethen delays a step until the fade-out completes,
 * while emptynode and reequipandreturn act at once.
 */
#include "states/NodeVisit.h"

#include "elements/dungeon/Floor.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/FadeControl.h"
#include "lumenkitaddons/Easing.h"
#include "states/Dungeon.h"

namespace states {

void NodeVisit::fadethen(std::function<void()> step) {
    // The completion owns the step, so the step outlives this call.
    FadeControl::fadeout(FadeControl::completion([step = std::move(step)] {
        step();
        FadeControl::fadein();
    }));
}

void NodeVisit::emptynode(bool movefigure) {
    Game::removeandclearfog();
    const auto node = Dungeon::state().playerposition;
    const auto floor = Dungeon::currentfloor();
    // The fog is cleared even when there is no node or floor to empty.
    if (!node || !floor) return;
    floor->clearnode(*node);
    // separated is reset only by the slide's end callback.
    if (movefigure)
        floor->separateanimation(*node, -180, 0.25, &lumenkitaddons::Easing::backOut,
                                 [node] { node->separated = false; });
}

void NodeVisit::reequipandreturn(void (*changescene)(const dyn::Class&)) {
    Inventory::reequipplayer();
    Game::endcombatmusic();
    changescene(Dungeon::reflection());
}

} // namespace states
