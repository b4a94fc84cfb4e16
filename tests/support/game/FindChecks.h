#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/rewards/ItemContainer.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/FadeControl.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"

// Where a found or rewarded card ended up, and the frames a fade and its completion take.
namespace findchecks {

// One frame of 1/60 s: the game's timer, tweens, timers and the fade.
inline void step(kit::app::FakeClock& clock) {
    clock.advanceFrames(1);
    Game::updatetimer();
    kit::tween::Tweens::shared().update();
    kit::app::Timers::shared().runDue();
    FadeControl::update();
}

// Frames until the running fade and what it started are over.
inline void settle(kit::app::FakeClock& clock) {
    for (int i = 0; i < 120 && FadeControl::state().fademode != FadeControl::NONE; ++i) step(clock);
}

// The deck's discard pile by name, sorted: the order the pile deals in is not the point.
inline std::vector<std::string> deckdiscards() {
    std::vector<std::string> out;
    for (const auto& c : elements::Deck::state().discardpile) out.push_back(c->name);
    std::sort(out.begin(), out.end());
    return out;
}

// On the board or in the backpack.
inline bool holds(const elements::Fighter& player, const std::string& name) {
    for (const auto& e : player.equipment)
        if (e->name == name) return true;
    const auto& backpack = Inventory::state().backpack;
    if (!backpack) return false;
    for (const auto& e : backpack->getlist())
        if (e->name == name) return true;
    return false;
}

} // namespace findchecks
