#include "states/fight/Combat.h"

#include <algorithm>

#include "displayobjects/sprites/AnimatedBackground.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/Equipment.h"
#include "elements/display/FighterWords.h"
#include "elements/fighter/Fighter.h"
#include "game/config/AnimationPace.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"

namespace states {

namespace {

// A skill card, or a card with a skill button open, fires through its button only.
bool pressedonly(const std::shared_ptr<elements::Equipment>& card) {
    if (!card) return false;
    const auto& slots = card->slots;
    const auto& skills = card->skillsavailable;
    return std::find(slots.begin(), slots.end(), elements::DiceSlotType::SKILL) != slots.end() ||
           std::find(skills.begin(), skills.end(), true) != skills.end();
}

// Once the turn's cards are laid out, those that need no die, or whose slots are already
// filled, fire as the player's placing begins.
void initialstrike() {
    Combat::State& s = Combat::state();
    if (!s.initialstrikecheck || !Combat::playerallocating()) return;
    s.initialstrikecheck = false;
    for (const auto& card : Combat::droptargets())
        if (!pressedonly(card))
            Combat::useequipmentifready(card, Combat::player(), Combat::monster());
}

// A countdown card fires as soon as its count runs out while the player places dice, once
// the dice that brought it down have finished counting.
void countdownsdue() {
    if (!Combat::playerallocating()) return;
    for (const auto& card : Combat::droptargets())
        if (card && card->countdown > 0 && card->remainingcountdown < 1 &&
            card->reducecountdownby <= 0)
            Combat::useequipmentifready(card, Combat::player(), Combat::monster());
}

} // namespace

// The dice and the drop come first, so a die let go this frame lands before the queue
// runs; then the queue, the fighters, the limit break and the cards.
void Combat::update() {
    const bool onscreen = state().onscreen;
    if (onscreen) Screen::startupdate();
    if (onscreen && screen().background) screen().background->update();
    updatedice();
    if (onscreen) dragdice();
    runqueue();
    // The command that left the screen ends the frame: nothing of the old screen runs on.
    if (state().forcescenechange) return;
    updatestatuses();
    limitbreak();
    updatecards();
    if (onscreen) choosespellslot();
    initialstrike();
    countdownsdue();
    lowhealthcheck();
    if (onscreen) {
        Screen::endupdate();
        Screen::startrender();
        draw();
    }
    showwords();
    if (!onscreen) return;
    drawoverlays();
    Screen::endrender();
}

// What the screen draws of the monster's words, once the player had the chance to click;
// a fight with no drawing set up has nobody reading, and takes the words as said.
void Combat::showwords() {
    auto m = monster();
    if (!m) return;
    if (!lumenkit::Gfx::state().starlingassets) {
        if (m->firstwordstate == 1) m->firstwordstate = 2;
        if (m->lastwordstate == 1) m->lastwordstate = 2;
        return;
    }
    elements::FighterWords::showfirstandlastwords(*m);
}

} // namespace states
