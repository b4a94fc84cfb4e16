/*
 * Models a card during the search: a snapshot of the real one, tests for which dice it accepts,
 * and the effect of placing a die. The tests leave the card unchanged; assign changes both card
 * and die. Slot occupancy lives in the bits of filled, so an entry of assigneddice means something
 * only while its bit is set, and removing all dice just clears the bits.
 */
#include "ai/AIEquipment.h"

#include <algorithm>

#include "ai/AIArena.h"
#include "dyn/Error.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"

namespace ai {

namespace {

using K = elements::DiceSlotType;

// Relies on FREE1 to FREE6 being consecutive enum values, as does the number printed by toString.
bool freekind(K k) { return k >= K::FREE1 && k <= K::FREE6; }

} // namespace

AIEquipment AIEquipment::fromcard(AIArena& arena, const std::shared_ptr<elements::Equipment>& ptr) {
    const elements::Equipment& card = *ptr;
    AIEquipment e;
    e.info = arena.addcard(ptr);
    e.needsdoubles = card.needsdoubles;
    // shockedtype picks at most one of the three shock flags. For the poison kind, shockedsetting
    // is also the amount that dice have to work off.
    const bool shocked = card.shockedsetting > 0;
    e.shocked_needsanydice = shocked && card.shockedtype == K::NORMAL;
    e.shocked_needshealth = shocked && card.shockedtype == K::SKILL;
    if (shocked && card.shockedtype == K::COUNTDOWN) {
        e.shocked_poisoncountdown = true;
        e.poisoncountdown = card.shockedsetting;
    }
    e.ready = card.ready;
    e.availablethisturn = card.availablethisturn;
    e.charge = card.charge;
    e.timesused = card.timesused;
    e.usesleft = card.usesleft;
    e.countdown = card.remainingcountdown;
    e.maxcountdown = card.countdown;
    e.realslotsfree = static_cast<std::uint8_t>(std::clamp(card.get_slotsfree(), 0, 255));
    // Slots beyond kMaxSlots are left out, since the arrays have a fixed size.
    e.nslots = static_cast<std::uint8_t>(std::min(card.slots.size(), kMaxSlots));
    for (std::size_t i = 0; i < e.nslots; ++i) {
        e.kinds[i] = card.slots[i];
        // The real list of dice may be shorter than the slots or hold nulls; both count as an
        // empty slot.
        const auto& real = i < card.assigneddice.size() ? card.assigneddice[i] : nullptr;
        if (!real) continue;
        e.assigneddice[i] =
            AIDice::make(-1, real->basevalue, real->burn, real->alternateburn, true);
        // One bit per slot: dice in slots 0 and 2 give binary 101.
        e.filled |= static_cast<std::uint8_t>(1u << i);
    }
    return e;
}

int AIEquipment::firstempty() const {
    for (std::size_t i = 0; i < nslots; ++i)
        if (!hasdie(i)) return static_cast<int>(i);
    return -1;
}

int AIEquipment::emptyslots() const {
    int n = 0;
    for (std::size_t i = 0; i < nslots; ++i) n += hasdie(i) ? 0 : 1;
    return n;
}

int AIEquipment::freekindslots() const {
    int n = 0;
    for (std::size_t i = 0; i < nslots; ++i) n += freekind(kinds[i]) ? 1 : 0;
    return n;
}

std::int32_t AIEquipment::slottotal() const {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < nslots; ++i)
        if (hasdie(i)) total += assigneddice[i].basevalue;
    return total;
}

bool AIEquipment::considermultipledice() const {
    if (nslots > 0 && (kinds[0] == K::COUNTDOWN || kinds[0] == K::DOUBLES)) return true;
    // Uses the count from the snapshot, so dice placed during the simulation do not change the
    // answer.
    return realslotsfree >= 2;
}

bool AIEquipment::fitsdice(const AIDice& die) const {
    const int p = firstempty();
    if (p < 0) return false;
    if (needsdoubles) {
        // The first die of a pair may have any value; the second has to equal it.
        if (!hasdie(0)) return true;
        if (nslots > 1 && hasdie(1)) return false;
        return die.basevalue == assigneddice[0].basevalue;
    }
    if (shocked_needsanydice)
        throw dyn::Error("Weird AI error, too hard to explain, something to do with simulated "
                         "dice being assigned to shocked equipment");
    if (shocked_poisoncountdown) return true;
    const K kind = kinds[static_cast<std::size_t>(p)];
    if (kind == K::COUNTDOWN) return true;
    return Game::slotcheckvalue(die.basevalue, kind);
}

bool AIEquipment::fitsnum(std::int32_t n) const {
    if (nslots > 0 && kinds[0] == K::COUNTDOWN) return true;
    // Judges by the first slot alone, filled or not. A card without slots passes no kind at all.
    if (Game::slotcheckvalue(n, nslots > 0 ? std::optional<K>(kinds[0]) : std::nullopt))
        return true;
    if (needsdoubles) return false;
    return shocked_needsanydice || shocked_poisoncountdown;
}

void AIEquipment::lowerpoison(std::int32_t by) {
    // Poison 5 minus a die of 3 leaves 2. Poison 3 minus a die of 5 is set to 0 and the card is
    // cured; the excess is lost.
    poisoncountdown -= by;
    if (poisoncountdown < 1) {
        poisoncountdown = 0;
        shocked_poisoncountdown = false;
    }
}

void AIEquipment::assign(AIDice& die, const std::string& name) {
    const int p = firstempty();
    // Countdown cards come first because they need no empty slot: the die is used up and only a
    // counter or shock flag changes.
    if (countdowncard()) {
        die.assigned = true;
        if (shocked_needsanydice)
            shocked_needsanydice = false;
        else if (shocked_poisoncountdown)
            lowerpoison(die.basevalue);
        else
            countdown = std::max(countdown - die.basevalue, 0);
        return;
    }
    if (p < 0) {
        kit::log::Log::trace("Equipment: " + toString(name));
        kit::log::Log::trace("Dice: " + die.toString());
        throw dyn::Error("Error: AI thinks this equipment should have free slots, but it "
                         "doesn't. -1");
    }
    if (shocked_needsanydice) {
        // The die is spent on the shock and not stored, so the slot is still empty for a later
        // die.
        die.assigned = true;
        shocked_needsanydice = false;
        return;
    }
    if (shocked_poisoncountdown) {
        die.assigned = true;
        lowerpoison(die.basevalue);
        return;
    }
    if (!Game::slotcheckvalue(die.basevalue, kinds[static_cast<std::size_t>(p)]))
        throw dyn::Error("Error: AI thought this dice fit in this equipment, but it doesn't.");
    // Marked before the copy, so the die in the slot carries the flag as well.
    die.assigned = true;
    assigneddice[static_cast<std::size_t>(p)] = die;
    filled |= static_cast<std::uint8_t>(1u << p);
}

std::string AIEquipment::toString(const std::string& name) const {
    // A card holding a 3, with one empty slot, a FREE2 slot and one use left, prints as its name
    // followed by ": [3,x,+2] (1 use left)".
    std::string out = name + ": [";
    for (std::size_t i = 0; i < nslots; ++i) {
        if (i > 0) out += ",";
        if (freekind(kinds[i]))
            (out += '+') +=
                std::to_string(static_cast<int>(kinds[i]) - static_cast<int>(K::FREE1) + 1);
        else if (hasdie(i))
            out += std::to_string(assigneddice[i].basevalue);
        else
            out += "x";
    }
    out += "]";
    if (usesleft == -1) out += " (reuseable)";
    if (usesleft == 1) out += " (1 use left)";
    if (usesleft > 1) out += " (" + std::to_string(usesleft) + " uses left)";
    if (shocked_needsanydice) out += " (shocked)";
    if (shocked_needshealth) out += " (alt. shocked)";
    if (shocked_poisoncountdown) out += " (alt. poisoned)";
    if (!ready) out += " (used)";
    return out;
}

} // namespace ai
