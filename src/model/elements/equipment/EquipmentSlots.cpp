/*
 * Keeps a card's dice slots: which kinds it has, where they sit on the card, and which die lies in
 * which slot. Rebuilding runs from slot kinds through addslots to arrangeslots, which derives the
 * positions that assigndice later uses to move a die into place. A placed die is linked twice,
 * from the card's list and from its own assigned field, and removedice undoes both. Countdown and
 * witch slots use the die up instead of holding it. A second, parallel set of shocked slots lies
 * beside the ordinary ones and has its own kinds, positions and dice.
 */
#include <algorithm>

#include "dyn/Error.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Debug.h"
#include "lumenkitaddons/Easing.h"

namespace elements {

namespace {

using K = DiceSlotType;

// These range tests hold only while the numbered kinds are declared next to each other and in
// rising order.
bool isrequire(K k) { return k >= K::REQUIRE1 && k <= K::REQUIRE6; }
bool isfree(K k) { return k >= K::FREE1 && k <= K::FREE6; }

// Every kind a die can go into; FREE, SPARE and SKILL slots take none.
bool takesdice(K k) { return !isfree(k) && !(k >= K::SPARE1 && k <= K::SPARE6) && k != K::SKILL; }

std::int32_t countfilled(const std::vector<Equipment::DicePtr>& dice) {
    return static_cast<std::int32_t>(
        std::count_if(dice.begin(), dice.end(), [](const auto& d) { return d != nullptr; }));
}

// Takes the die out of the fighter's pool, when there is that fighter.
void dropfrompool(const std::shared_ptr<Fighter>& f, const Equipment::DicePtr& die) {
    if (!f) return;
    const auto at = std::find(f->dicepool.begin(), f->dicepool.end(), die);
    // A die that is not in the pool changes nothing, so destroydice can try both fighters without
    // knowing whose die it is.
    if (at != f->dicepool.end()) f->dicepool.erase(at);
}

Equipment::PointPtr point(double x, double y) { return utils::Point::make(x, y); }

double expoout(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeOutExpo(t, b, c, d);
}

// The names changeslots offers.
bool changeable(K k) {
    return k == K::NORMAL || k == K::EVEN || k == K::ODD || isfree(k) || isrequire(k) ||
           (k >= K::MAX1 && k <= K::MIN5);
}

} // namespace

// Grows slots and slotshake together, because shakeslot uses one index for both. Positions are not
// touched, so arrangeslots has to run after the last call.
void Equipment::addslots(K kind, std::int32_t amount) {
    for (std::int32_t i = 0; i < amount; ++i) {
        slots.push_back(kind);
        slotshake.push_back(point(0, 0));
    }
    // The flag is only ever raised here. Code that rebuilds the slots lowers it first, or the
    // layout would go on leaving room for a requirement.
    if (isrequire(kind)) conditionalslots = true;
}

// Works out slotpositions, relative to the card, from size, slot count and whether a requirement
// is shown. Sizes other than 1 and 2 leave the list empty, and movedie then gets no position.
void Equipment::arrangeslots() {
    slotpositions.clear();
    descriptiontextoffset = 0;
    const std::int32_t W = width - 24;
    const std::int32_t H = height;
    const double C = W * 0.5;
    // Runs before the early return, so a card without ordinary slots still gets its shocked ones
    // placed.
    positionshockslots();
    if (slots.empty()) return;
    const bool R1 = needstotal > 0 || conditionalslots;
    const bool R = R1 || needsdoubles;
    const std::size_t n = slots.size();
    auto sizeerror = [&](int cardsize, int most) {
        return dyn::Error("Error: A size " + std::to_string(cardsize) +
                          " equipment card cannot have more than " + std::to_string(most) +
                          " slots. (\"" + name + "\" has " + std::to_string(n) + ".)");
    };
    if (size == 1) {
        // Four slots on a size 1 card throw here. By then the old positions are already cleared,
        // while slots still holds all four kinds.
        if (n > 3) throw sizeerror(1, 3);
        if (n == 1)
            slotpositions = {point(C - 120, 162)};
        else if (n == 2 && needsdoubles)
            slotpositions = {point(C - 252, 162), point(C + 12, 162)};
        else if (n == 2)
            slotpositions = {point(C - 280, 162), point(C + 40, 162)};
        else
            slotpositions = {point(C - 366, 162), point(C - 114, 162), point(C + 138, 162)};
        const std::size_t L = MyLocale::translatearray(fulldescription).size();
        double shift = R ? -30 : 0;
        // The shift replaces the plain -30 rather than adding to it. With three description
        // entries and a requirement it is -24 - 48 = -72, so the slot ends at 162 - 72 - 27 = 63.
        if (L == 3) shift = -24 + (R ? -48 : 0);
        if (L == 2) shift = -12 + (R ? -24 : 0);
        for (auto& p : slotpositions) p->y += shift;
    } else if (size == 2) {
        if (n > 4) throw sizeerror(2, 4);
        // M centres one row of height 240 and Q leaves a quarter of the spare height above the
        // first of two rows. A height of 640 gives M = 200 and Q = 100, so the rows start at 100
        // and 380 before the final lift.
        const double M = (H - 240) * 0.5;
        const double Q = (H - 240) * 0.25;
        const double T = R ? Q - 40 : Q;
        if (n == 1)
            slotpositions = {point(C - 120, R1 ? M - 5 : M)};
        else if (n == 2 && needsdoubles)
            slotpositions = {point(C - 252, M - 5), point(C + 12, M - 5)};
        else if (n == 2)
            slotpositions = {point(C - 280, R1 ? M - 5 : M), point(C + 40, R1 ? M - 5 : M)};
        else {
            // Three and four slots share this first row. The third is then centred below it, or
            // the third and fourth repeat its columns.
            slotpositions = {point(C - 280, T), point(C + 40, T)};
            if (n == 3)
                slotpositions.push_back(point(C - 120, Q + 280));
            else
                slotpositions.insert(slotpositions.end(),
                                     {point(C - 280, Q + 280), point(C + 40, Q + 280)});
            // Only this two-row layout moves the description; the offset was set to 0 at the top
            // for the others.
            if (R) descriptiontextoffset = 30;
        }
    }
    // Comes last so that the same lift applies to both sizes, after their own shifts.
    for (auto& p : slotpositions) p->y -= 27;
}

// Replaces all slots by the named kinds. A name that is unknown or not changeable is logged and
// skipped, so the card can end up with fewer slots than names. An empty list leaves it with none.
void Equipment::changeslots(const std::vector<std::string>& names) {
    slots.clear();
    slotshake.clear();
    conditionalslots = false;
    for (const std::string& n : names) {
        auto kind = DiceSlotTypes::fromName(n);
        if (kind && changeable(*kind)) {
            addslots(*kind);
            continue;
        }
        lumenkit::Debug::log("Error: Cannot change slots on " + displayname + namemodifier +
                             " to " + n + ", not supported yet.");
    }
    arrangeslots();
    equipmentpanel.reset();
}

// Rebuilds the shocked slots from shockedtype and shockedsetting, which must be set beforehand.
// With reset the dice list is emptied and refilled with one null for each slot; without it the
// dice already placed stay. A setting below 1 leaves no shocked slots.
void Equipment::positionshockslots(bool reset) {
    if (reset) shocked_assigneddice.clear();
    shocked_slots.clear();
    shocked_slotpositions.clear();
    if (shockedsetting < 1) return;
    const double w = width, h = height;
    auto at = [&](double px, double py) {
        // The casts cut off fractions, so shocked slots stand on whole coordinates: 120.5 becomes
        // 120.
        shocked_slotpositions.push_back(
            point(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py)));
    };
    auto addone = [&] {
        shocked_slots.push_back(shockedtype);
        if (reset) shocked_assigneddice.push_back(nullptr);
    };
    if (shockedtype == K::SKILL || shockedtype == K::COUNTDOWN) {
        addone();
        if (size != 2)
            at(w * 0.5 - 120, h * 0.5 - 240);
        else
            at(w * 0.5 - 120, (h - 240) * 0.5 - 36);
        shocked_textoffset = size != 2 ? 60 : 0;
        // For a countdown the setting is the starting count, not a number of slots: 5 means one
        // slot counting down from 5. Each pass through here, also one from arrangeslots, puts the
        // remaining count back to full.
        if (shockedtype == K::COUNTDOWN)
            shocked_countdown = shocked_remainingcountdown = shockedsetting;
    } else if (shockedsetting == 1) {
        addone();
        at(w * 0.5 - 120, (h - 240) * 0.5 - 36);
        shocked_textoffset = 0;
    } else if (shockedsetting == 2) {
        // These two skill cards need the pair of slots higher up; with other cards it keeps the
        // common height.
        const double up = skillcard == "inventor" ? 36 : (skillcard == "witch" ? 150 : 0);
        addone();
        addone();
        at(w * 0.5 - 290, (h - 240) * 0.5 - 36 - up);
        at(w * 0.5 + 30, (h - 240) * 0.5 - 36 - up);
        shocked_textoffset = 0;
    }
}

// Tests only the die's value against the slot's kind. Whether the slot is already taken is for the
// caller to check.
bool Equipment::slotcheck(const DicePtr& die, std::int32_t slot) const {
    if (!die || slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return false;
    return Game::slotcheckvalue(die->get_value(), slots[slot]);
}

// Slot positions are relative to the card, so the card's own place and the interface's dice
// offsets are added. A null position sends the die to the card's origin.
void Equipment::movedie(Dice& die, const PointPtr& position, double time) {
    const Game::UiState& g = Game::ui();
    const double tx = x + (position ? position->x : 0) + g.dicexoffset;
    const double ty = y + (position ? position->y : 0) + g.diceyoffset;
    if (time == 0) {
        die.x = tx;
        die.y = ty;
        // A time of 0 also clears inlerp, since no tween will be there to do it on completion.
        die.inlerp = false;
        return;
    }
    die.inlerp = true;
    kit::tween::Tweens::Spec spec;
    spec.seconds = time;
    spec.curve = &expoout;
    // The callbacks hold a plain pointer, so the die must live as long as they may run. It must
    // also be owned by a shared pointer already, or shared_from_this throws.
    Dice* d = &die;
    spec.complete = [d] { d->inlerp = false; };
    kit::tween::Tweens::shared().to(die.shared_from_this(),
                                    {{"x", [d] { return d->x; }, [d](double v) { d->x = v; }, tx},
                                     {"y", [d] { return d->y; }, [d](double v) { d->y = v; }, ty}},
                                    std::move(spec));
}

// Gives the owner a fresh copy of a die about to be used up, at the price of one count of the
// status. countdownslot calls this before consumedice, so the copy is taken from a die not yet
// spent.
void Equipment::reequipcopy(const DicePtr& die) {
    const auto owner = equippedfighter();
    if (!owner || !owner->hasstatus("alternate_reequipnext")) return;
    owner->decrementstatus("alternate_reequipnext");
    auto copy = std::make_shared<Dice>(die->x, die->y);
    copy->owner = owner;
    copy->copyfrom(*die);
    owner->dicepool.push_back(copy);
}

// Feeds a die to a countdown. The die is not stored in the card's list, so the slot stays open for
// more dice while the count lasts. The values add up: a 4 and then a 3 leave seven steps for
// tickcountdown to work off, one at a time.
bool Equipment::countdownslot(const DicePtr& die, std::int32_t i, bool shocked) {
    die->assignedposition = i;
    die->highlight = 0;
    const auto& positions = shocked ? shocked_slotpositions : slotpositions;
    movedie(*die, static_cast<std::size_t>(i) < positions.size() ? positions[i] : nullptr, 0);
    die->assigned = self();
    if (!shocked) reequipcopy(die);
    die->consumedice();
    reducecountdownby += die->get_value();
    // No waiting time is left, so the first step falls on the next update.
    reducecountdowndelay = 0;
    return true;
}

// Offers a die to the spellbook by its basevalue, not by get_value. As with a countdown, the
// card's own list does not record it.
void Equipment::witchslot(const DicePtr& die, std::int32_t i, double time) {
    const std::int32_t face = die->basevalue;
    const auto& open = Spellbook::state().spells_availablethisturn;
    // The book keeps only a die a spell takes: one offered to a spell already full stays free.
    if (!Spellbook::matchingspell(face) || !open[static_cast<std::size_t>(face - 1)] ||
        !Spellbook::adddice(*die))
        return;
    die->assignedposition = i;
    die->highlight = 0;
    die->assigned = self();
    die->inlerp = false;
    if (time == 0)
        die->fastconsumedice();
    else
        die->consumedice();
}

// A slot of -1 takes the first open slot that accepts the die; another number tries that slot
// alone. When nothing accepts it, the die stays as it was.
void Equipment::assigndice(const DicePtr& die, std::int32_t slot, double time) {
    if (!die) return;
    // Stops at the shorter list, so a slot with no entry in assigneddice takes no die.
    for (std::size_t i = 0; i < assigneddice.size() && i < slots.size(); ++i) {
        const auto at = static_cast<std::int32_t>(i);
        if (slot != -1 && slot != at) continue;
        const K kind = slots[i];
        // A countdown slot never fills up; it is open for as long as some count remains.
        const bool open = kind == K::COUNTDOWN ? remainingcountdown > 0 : !assigneddice[i];
        if (!open) continue;
        // The search ends here even when the book refuses the die, so later slots are not tried.
        if (kind == K::WITCH) return witchslot(die, at, time);
        if (kind == K::COUNTDOWN) {
            // Has to come before countdownslot, which consumes the die.
            if (ZizaRavaCommands::state().active)
                ZizaRavaCommands::check("reducecountdown", {self()}, {die});
            countdownslot(die, at, false);
            return;
        }
        // With -1 a die that does not fit the first slot goes on to the next one.
        if (!slotcheck(die, at)) continue;
        die->assignedposition = at;
        die->highlight = 0;
        movedie(*die, i < slotpositions.size() ? slotpositions[i] : nullptr, time);
        die->assigned = self();
        assigneddice[i] = die;
        return;
    }
}

// Follows assigndice on the shocked set. Filling the last slot does not release the shock here;
// only the die is placed.
void Equipment::assigndicetoshockedslot(const DicePtr& die, std::int32_t slot, double time) {
    if (!die) return;
    for (std::size_t i = 0; i < shocked_assigneddice.size() && i < shocked_slots.size(); ++i) {
        const auto at = static_cast<std::int32_t>(i);
        if (slot != -1 && slot != at) continue;
        const K kind = shocked_slots[i];
        const bool open =
            kind == K::COUNTDOWN ? shocked_remainingcountdown > 0 : !shocked_assigneddice[i];
        if (!open) continue;
        if (kind == K::COUNTDOWN) {
            countdownslot(die, at, true);
            return;
        }
        if (!Game::slotcheckvalue(die->get_value(), kind)) continue;
        die->assignedposition = at;
        die->highlight = 0;
        movedie(*die, i < shocked_slotpositions.size() ? shocked_slotpositions[i] : nullptr, time);
        die->assigned = self();
        shocked_assigneddice[i] = die;
        return;
    }
}

// Counts slots by kind, whether filled or not. With NORMAL, COUNTDOWN and FREE1 the result is 2. A
// die fed to the countdown is not stored, so it leaves get_slotsfree unchanged.
std::int32_t Equipment::get_maxslots() const {
    return static_cast<std::int32_t>(std::count_if(slots.begin(), slots.end(), takesdice));
}
std::int32_t Equipment::getnumassigneddice() const { return countfilled(assigneddice); }
std::int32_t Equipment::getnumassignedshockeddice() const {
    return countfilled(shocked_assigneddice);
}
std::int32_t Equipment::get_slotsfree() const { return get_maxslots() - getnumassigneddice(); }
std::int32_t Equipment::get_shockedslotsfree() const {
    return static_cast<std::int32_t>(shocked_slots.size()) - getnumassignedshockeddice();
}

// A FREE slot counts as a die of its own number: FREE3 adds 1 + 2 = 3. With a 4 placed beside it
// the power is 7, or 4 when free slots are left out.
std::int32_t Equipment::getpower(bool includefree) const {
    std::int32_t power = 0;
    for (const auto& d : assigneddice)
        if (d) power += d->get_value();
    if (includefree)
        for (K s : slots)
            if (isfree(s))
                power += 1 + static_cast<std::int32_t>(s) - static_cast<std::int32_t>(K::FREE1);
    return power;
}

// Kinds declared after ODD are all reported as "NORMAL". The list keeps one name per slot, but the
// real kinds cannot be rebuilt from it.
std::vector<std::string> Equipment::getslots() const {
    std::vector<std::string> out;
    for (K s : slots) out.emplace_back(s <= K::ODD ? DiceSlotTypes::name(s) : "NORMAL");
    return out;
}

// A null die empties both sets. Entries are set to null and not erased, because their index is the
// slot number.
void Equipment::removedice(const DicePtr& die) {
    auto takeoff = [](std::vector<DicePtr>& list, const DicePtr& which) {
        for (auto& d : list) {
            if (!d || (which && d != which)) continue;
            d->assigned.reset();
            d = nullptr;
            if (which) return true;
        }
        return false;
    };
    if (!die) {
        takeoff(assigneddice, nullptr);
        takeoff(shocked_assigneddice, nullptr);
        return;
    }
    // A die in neither list can still point to this card, as one fed to a countdown does, so its
    // link is cleared here.
    if (!takeoff(assigneddice, die) && !takeoff(shocked_assigneddice, die)) die->assigned.reset();
}

// Takes the dice placed in ordinary slots out of the game. Both pools are searched, and the entry
// is cleared last because the search needs the pointer.
void Equipment::destroydice() {
    for (auto& d : assigneddice) {
        if (!d) continue;
        dropfrompool(Game::player(), d);
        dropfrompool(Game::monster(), d);
        d = nullptr;
    }
}

void Equipment::hideassigneddice() {
    for (auto& d : assigneddice)
        if (d) d->dicealpha = 0;
}

// Consumed dice stay hidden, so this does not fully undo hideassigneddice.
void Equipment::showassigneddice() {
    for (auto& d : assigneddice)
        if (d && !d->consumed) d->dicealpha = 1.0;
}

void Equipment::clearalternatelock() {
    const auto owner = equippedfighter();
    if (!owner || !owner->hasstatus("alternate_lock")) return;
    for (auto& d : assigneddice)
        if (d) d->priority = false;
}

// Goes back to the slots of the template found under the card's name. They pass through addslots
// without the changeable test. If no template is found, the card is left with no slots.
void Equipment::resetslots() {
    slots.clear();
    slotshake.clear();
    conditionalslots = false;
    if (auto t = Gamedata::getequipmenttemplate(name))
        for (K s : t->slots) addslots(s);
    arrangeslots();
    equipmentpanel.reset();
}

} // namespace elements
