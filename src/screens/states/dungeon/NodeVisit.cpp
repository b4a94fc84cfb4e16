/*
 * Helpers for node screens that work on shared state: the fade, the visited node, the inventory
 * grids and the pointer's hover. A screen with grids calls opengrids before using them and
 * disposegrids when it is done.
 */
#include "states/dungeon/NodeVisit.h"

#include "elements/dungeon/Floor.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/Smith.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/FadeControl.h"
#include "lumenkitaddons/Easing.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Dungeon.h"

namespace states {

void NodeVisit::fadethen(std::function<void()> step) {
    // The step runs once the fade-out completes, and the fade-in is started only after it, so a
    // scene change made in the step stays hidden.
    FadeControl::fadeout(FadeControl::completion([step = std::move(step)] {
        step();
        FadeControl::fadein();
    }));
}

void NodeVisit::emptynode(bool movefigure) {
    // Runs before the null check, so the fog is handled even when there is no position or floor.
    Game::removeandclearfog();
    const auto node = Dungeon::state().playerposition;
    const auto floor = Dungeon::currentfloor();
    if (!node || !floor) return;
    floor->clearnode(*node);
    // The node keeps its separated mark until the slide ends; the completion clears it.
    if (movefigure)
        floor->separateanimation(*node, -180, 0.25, &lumenkitaddons::Easing::backOut,
                                 [node] { node->separated = false; });
}

void NodeVisit::opengrids() {
    const auto& inv = Inventory::state();
    if (!inv.backpack) Inventory::prepare();
    inv.equipmentslots->active = inv.backpack->active = true;
    Backpack::openupgrade();
    Backpack::reset();
}

void NodeVisit::clearhover() {
    Game::ui().id_collectible = Game::ui().hot_collectible = nullptr;
    elements::GridPointer::cleardrop();
    elements::GridPointer::state().hotcontainer = nullptr;
    elements::GridPointer::state().hotslotx = elements::GridPointer::state().hotsloty = -1;
}

void NodeVisit::disposegrids() {
    Inventory::dispose();
    const auto& inv = Inventory::state();
    if (inv.equipmentslots) inv.equipmentslots->dispose();
    if (inv.backpack) inv.backpack->dispose();
    // The held object may be something other than a card; the cast then gives null and it is left
    // alone.
    auto& held = Game::ui().active_collectible;
    if (const auto card = std::dynamic_pointer_cast<elements::Collectible>(held)) card->dispose();
}

} // namespace states
