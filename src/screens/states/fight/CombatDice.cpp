/*
 * Turns the mouse's hold and release of a die into a move onto a card, once a frame through
 * dragdice. A release offers the die to each drop target; placedrop tests the die's centre against
 * the card and hands it to the normal or the shocked slots, after which the card may fire or lose
 * its shock. A card that is still sliding takes nothing: the die waits in the screen's
 * pendingdrop, and settlependingdrop retries at the start of later frames. The hold itself lives
 * in Game::ui, where active_dice is above 0 while something is held, 0 when free and -1 when the
 * press is blocked.
 */
#include "states/fight/Combat.h"

#include <algorithm>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Mouse.h"

namespace states {

namespace {

using elements::DiceSlotType;
using DicePtr = std::shared_ptr<elements::Dice>;
using CardPtr = std::shared_ptr<elements::Equipment>;

// The die's centre lies on the slot's square at the card's corner plus the slot's offset.
bool onslot(const elements::Equipment& card, const utils::Point& offset, double px, double py,
            double extrax, double extray, double size) {
    return lumenkit::Geom::inbox(px, py, card.x + offset.x + extrax, card.y + offset.y + extray,
                                 size, size);
}

// The first slot whose square holds the point and whose kind takes the die; -1 for none.
int findslot(const elements::Equipment& card, const std::vector<DiceSlotType>& kinds,
             const std::vector<std::shared_ptr<utils::Point>>& offsets, const elements::Dice& die,
             double px, double py) {
    // A slot under the point that refuses the die does not end the search, and a slot with no
    // offset is skipped. So -1 stands both for the bare card and for a slot of the wrong kind.
    const auto& g = Game::ui();
    for (std::size_t i = 0; i < kinds.size() && i < offsets.size(); ++i) {
        if (!offsets[i]) continue;
        if (onslot(card, *offsets[i], px, py, g.dicexoffset, g.diceyoffset, die.dicesize) &&
            Combat::dicematchesslot(die, kinds[i]))
            return static_cast<int>(i);
    }
    return -1;
}

bool onskillbutton(const CardPtr& card, double px, double py) {
    for (std::size_t i = 0; i < card->skills->size(); ++i)
        if (auto skill = card->getskill(i); skill && skill->inbox(px, py, card)) return true;
    return false;
}

// The slot may be -1, as a die let go anywhere on the card is still handed to assigndice.
void placeonslots(const DicePtr& die, const CardPtr& card, double px, double py) {
    const int slot = findslot(*card, card->slots, card->slotpositions, *die, px, py);
    // The die leaves its former card before the new one takes it, unless that card has a countdown
    // of 1 or more.
    if (auto old = die->assigned.lock(); old && old->countdown < 1) old->removedice(die);
    card->assigndice(die, slot, 0);
    // Whether the card took the die shows only in the die's own link, so it is read back after the
    // assignment.
    if (die->assigned.lock() != card) card->animate("nofit");
    Combat::useequipmentifready(card, Combat::player(), Combat::monster());
    Game::sfx("placedice");
}

void placeonshockedslots(const DicePtr& die, const CardPtr& card, double px, double py) {
    const int slot =
        findslot(*card, card->shocked_slots, card->shocked_slotpositions, *die, px, py);
    card->assigndicetoshockedslot(die, slot, 0);
    Combat::unshockequipmentifready(card);
    Game::sfx("placedice");
}

bool sliding(const CardPtr& card) { return kit::tween::Tweens::shared().tweening(card.get()); }

// Released near where it was picked up: a click, not a drag.
bool clickedonly(const elements::Dice& die) {
    // The limit is strict: a die moved 30 across and 40 down has gone exactly 50 and counts as
    // dragged. With no recorded start it counts as dragged too.
    const auto& screen = Screen::state();
    return die.startdraggingposition &&
           lumenkit::Geom::distance(screen.mousex, screen.mousey, die.startdraggingposition->x,
                                    die.startdraggingposition->y) < 50;
}

// The die goes into the slot of the still card under its centre.
void placedrop(const DicePtr& die, const CardPtr& card) {
    // Checked here as well because settlependingdrop comes straight to this function.
    if (!card->takesdrops()) return;
    const double px = die->x + die->dicesize * 0.5, py = die->y + die->dicesize * 0.5;
    if (onskillbutton(card, px, py)) return;
    // The lowest 300 pixels of a witch card take no dice: at a height of 800 only the top 500 do.
    const double height = card->height - (card->skillcard == "witch" ? 300 : 0);
    if (!lumenkit::Geom::inbox(px, py, card->x, card->y, card->width, height)) return;
    // A card with shockedsetting 0 fills its normal slots, one with 1 or more its shocked slots.
    // With no free slot of that sort the die stays where it was let go.
    if (card->get_slotsfree() > 0 && card->shockedsetting == 0)
        placeonslots(die, card, px, py);
    else if (card->shockedsetting >= 1 && card->get_shockedslotsfree() > 0)
        placeonshockedslots(die, card, px, py);
    if (!die->assigned.expired()) Game::ui().selected_dice = nullptr;
}

} // namespace

void Combat::dropdiceonequipment(const DicePtr& die, const CardPtr& card) {
    if (!die || !card || !card->takesdrops()) return;
    if (clickedonly(*die)) return;
    // Let go over a card sliding in, the die would look placed and be lost for the turn.
    if (sliding(card)) {
        // The slide is tested before the die's position, so a sliding target that is not under the
        // die parks it too. The caller's loop goes on, and a still card may take the die in the
        // same frame; the next settling then drops the parked link.
        screen().pendingdrop = die;
        return;
    }
    placedrop(die, card);
}

void Combat::settlependingdrop() {
    auto& pending = screen().pendingdrop;
    const auto die = pending.lock();
    if (!die) return;
    const auto targets = droptargets();
    // Placed meanwhile, or taken up again.
    const Game::UiState& g = Game::ui();
    if (!die->assigned.expired() || (g.active_dice > 0 && g.active_diceobj == die)) {
        pending.reset();
        return;
    }
    // The die stays pending while even one target moves, and is tried again next frame.
    if (std::any_of(targets.begin(), targets.end(),
                    [](const CardPtr& c) { return c && sliding(c); }))
        return;
    // Cleared before the attempt, so there is one try only: a die that no card takes stays where
    // it lies.
    pending.reset();
    for (const auto& card : targets)
        if (card && die->assigned.expired()) placedrop(die, card);
}

void Combat::showhighlightonequipment(const DicePtr& die, const CardPtr& card) {
    if (!die || !card) return;
    const double px = die->x + 40, py = die->y + 40;
    if (!lumenkit::Geom::inbox(px, py, card->x, card->y, card->width, card->height) ||
        card->get_slotsfree() < 1)
        return;
    for (std::size_t i = 0; i < card->slots.size() && i < card->slotpositions.size(); ++i) {
        if (!card->slotpositions[i] || !onslot(*card, *card->slotpositions[i], px, py, 0, 0, 80))
            continue;
        // A match ends the search, while red lets it go on, so white wins where two slot squares
        // of the card overlap.
        if (dicematchesslot(*die, card->slots[i])) {
            die->highlight = lumenkit::Col::WHITE;
            return;
        }
        die->highlight = lumenkit::Col::RED;
    }
}

// A released die goes to the card under it; a held one shows whether the slot takes it.
void Combat::dragdice() {
    // An earlier parked die is settled first, before this frame's release can park another in its
    // place.
    settlependingdrop();
    Game::UiState& g = Game::ui();
    const auto dragged = std::dynamic_pointer_cast<elements::Dice>(g.active_diceobj);
    if (!lumenkit::Mouse::leftheld()) {
        if (g.active_dice > 0)
            for (const auto& card : droptargets()) dropdiceonequipment(dragged, card);
        g.active_dice = 0;
        return;
    }
    if (g.active_dice > 0 && dragged) {
        // The tint is cleared each frame, or it would stay after the die has left the slot.
        dragged->highlight = 0;
        for (const auto& card : droptargets()) showhighlightonequipment(dragged, card);
    }
    // A press that grabbed nothing stays blocked until release.
    if (g.active_dice == 0) g.active_dice = -1;
}

} // namespace states
