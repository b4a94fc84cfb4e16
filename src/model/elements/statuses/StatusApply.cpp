/*
 * Applies the status effects that act at set moments: the start and end of a turn, the dice pool's
 * update, and the use of a card. Hits and heals are composed as short script actions run on the
 * fighter itself, while the status's value and displayed value are changed directly. Poison at the
 * start of a turn and the card-based variant at its end share poisonhit(), so a fighter's poison
 * traits count in both.
 */
#include "elements/statuses/StatusApply.h"

#include <algorithm>
#include <array>

#include "dyn/ClassBuilder.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/state/Game.h"

namespace elements {

namespace {

using FighterPtr = std::shared_ptr<Fighter>;

bool trait(const Fighter& f, const char* name) {
    return std::find(f.innate.begin(), f.innate.end(), name) != f.innate.end();
}

// A composed hit or heal, run as the fighter's own action so every damage rule applies.
void runaction(Fighter& f, const std::string& text) {
    Script::actionexecute(text, f.shared_from_this(), nullptr);
}

std::string number(std::int32_t n) { return Script::numberliteral(n); }

// Poison's effect for an amount, decided by the first of the fighter's poison traits.
void poisonhit(Fighter& f, std::int32_t amount) {
    // Order decides when traits clash. Absorbing comes first and turns the hit into a heal through
    // the minus sign; weak or strong comes before immune, so a fighter with both weakpoison and
    // immunepoison is still hit. An immune fighter returns early and shows no particle.
    if (trait(f, "absorbpoison")) {
        runaction(f, "attackself(-" + number(amount) + ");");
    } else if (trait(f, "weakpoison") || trait(f, "strongpoison") || !trait(f, "immunepoison")) {
        runaction(f, "pierceattackself(" + number(amount) + ", POISON);");
        Game::sfx("take_damage_from_poison_status");
    } else {
        return;
    }
    f.symbolparticle("poison");
}

// Counts a countdown status down by one; true when it has run out and was removed.
bool countdown(Fighter& f, const std::string& type) {
    StatusEffect::Ptr s = f.getstatus(type);
    if (!s) return false;
    // A value of 2 becomes 1 and the status stays, with false returned; 1 becomes 0, the status is
    // removed and the result is true. A missing status also gives false.
    --s->value;
    s->set_displayvalue(s->value);
    if (s->value > 0) return false;
    f.removestatus(type);
    return true;
}

// The countdown left on the last card shocked with a countdown; 0 with none.
std::int32_t cardpoison(const Fighter& f) {
    // Each matching card overwrites the amount, so remaining countdowns of 2 and then 5 give 5,
    // not 7.
    std::int32_t amount = 0;
    for (const auto& card : f.equipment)
        if (card->shockedtype == DiceSlotType::COUNTDOWN && card->shockedsetting > 0)
            amount = card->shocked_remainingcountdown;
    return amount;
}

} // namespace

void StatusApply::startturn(Fighter& f) {
    // The shield's heal comes before poison, so poison acts on the healed fighter.
    if (f.hasstatus("alternate_shield")) {
        runaction(f, "attackself(-" + number(f.getstatus("alternate_shield")->value) + ");");
        Game::sfx("_heal");
        f.removestatus("alternate_shield");
    }
    applypoison(f);
    if (f.hasstatus("againstallodds")) f.removestatus("againstallodds");
    if (f.hasstatus("alternate_survive") && countdown(f, "alternate_survive")) {
        // The hit equals the hit points left at this moment, after the heal and poison above.
        runaction(f, "pierceattackself(" + number(f.hp) + ", CURSE);");
        Game::sfx("_curse");
    }
    if (f.hasstatus("beartransform") && countdown(f, "beartransform"))
        Game::actualbeartransform(f.shared_from_this());
}

void StatusApply::applypoison(Fighter& f) {
    if (!f.hasstatus("poison")) return;
    StatusEffect::Ptr s = f.getstatus("poison");
    if (!s) return;
    // The hit uses the value from before the change below: with poison 3 and a delta of -1 the
    // fighter is hit for 3 and the status then shows 2. At 1 it hits once more, falls to 0 and is
    // removed.
    poisonhit(f, s->value);
    const Rules::State& r = Rules::state();
    // The player and the enemies have separate deltas in the rules, so poison can fade or grow at
    // different rates on each side.
    const bool player = f.shared_from_this() == Game::get_player();
    s->value += player ? r.playerpoisondelta : r.enemypoisondelta;
    s->set_displayvalue(s->value);
    if (s->value <= 0) f.removestatus("poison");
}

void StatusApply::endturn(Fighter& f) {
    if (f.hasstatus("alternate_blind")) f.decrementstatus("alternate_blind", true);
    if (!f.hasstatus("alternate_poison")) return;
    // The strength comes from the shocked card, not from the status's value, which just measures
    // how long the effect lasts and ticks down even when no card matches.
    if (const std::int32_t amount = cardpoison(f); amount > 0) poisonhit(f, amount);
    countdown(f, "alternate_poison");
}

void StatusApply::update(Fighter& f) {
    if (!Rules::state().destroymatchingdice && !f.hasstatus("vanish")) return;
    // Indexed by face value, so seven entries cover 0 to 6; the range test in the loop must stay
    // in step with this size.
    std::array<bool, 7> seen{};
    bool vanished = false;
    const std::size_t count = f.dicepool.size();
    for (std::size_t i = 0; i < count && i < f.dicepool.size(); ++i) {
        const auto die = f.dicepool[i];
        // Dice that are unavailable or still moving are left out entirely: they neither vanish nor
        // make another die vanish.
        if (!die->available() || Dice::intween(dyn::Value::instance(die))) continue;
        // A face outside a die's six is no match for anything.
        if (die->basevalue < 0 || die->basevalue >= static_cast<int>(seen.size())) continue;
        bool& flag = seen[static_cast<std::size_t>(die->basevalue)];
        // The first die of a value stays and later ones go: with 3, 5, 3, 3 in the pool the last
        // two disappear.
        if (flag) {
            die->animate("disappear");
            vanished = true;
        } else {
            flag = true;
        }
    }
    // One sound for the whole pass, however many dice vanished.
    if (vanished) Game::sfx("_diceburn");
}

void StatusApply::applyalternatelock(Fighter& f) {
    // This asks hadstatus, not hasstatus, so the status itself may be missing; that is why the
    // pointer is tested further down.
    if (!f.hadstatus("alternate_lock")) return;
    std::int32_t counted = 0;
    std::shared_ptr<Dice> first;
    for (const auto& die : f.dicepool) {
        // The old lock is remembered before it is cleared, so the later loop can tell which dice
        // really changed.
        die->altlock_lockedatstartturncheck = die->locked;
        die->locked = false;
        if (!die->priority || !die->available()) continue;
        ++counted;
        if (!first) first = die;
    }
    // Of the priority dice just the first is locked again; the rest of the pool stays unlocked.
    if (first && first->available()) first->locked = true;
    // A die that was locked and is locked again does not shake, because its state is the same as
    // before.
    for (const auto& die : f.dicepool)
        if (die->locked != die->altlock_lockedatstartturncheck) die->animate("flashshake");
    StatusEffect::Ptr s = f.getstatus("alternate_lock");
    // While the value is above zero the display is left alone. After that it shows the number of
    // available priority dice, such as 2 for two of them, and the status goes when there are none.
    if (!s || s->value > 0) return;
    if (counted > 0)
        s->set_displayvalue(counted);
    else
        f.removestatus("alternate_lock");
}

void StatusApply::applyalternatereequipnext(Fighter& f, Equipment& card) {
    if (!f.hasstatus("alternate_reequipnext")) return;
    // One count is spent per card, however many dice the card used.
    countdown(f, "alternate_reequipnext");
    for (const auto& used : card.assigneddice) {
        // A slot without a die holds null and gives nothing back.
        if (!used) continue;
        auto fresh = std::make_shared<Dice>(used->x, used->y);
        fresh->owner = f.shared_from_this();
        // The copy is made before the used die is marked temporary, so the mark set below does not
        // carry over to the new one.
        fresh->copyfrom(*used);
        used->temporary = true;
        f.dicepool.push_back(fresh);
    }
}

const dyn::Class& StatusApply::reflection() {
    using F = FighterPtr;
    // Wraps a rule that takes a reference for use from scripts, ignoring a null fighter. The
    // function pointer is captured by value, so the wrapper outlives this call.
    auto each = [](void (*rule)(Fighter&)) {
        return [rule](const F& f) {
            if (f) rule(*f);
        };
    };
    static const dyn::Class& cls =
        dyn::ClassBuilder<StatusApply>("elements.StatusApply")
            .staticMethod("startturn", each(&StatusApply::startturn))
            .staticMethod("applypoison", each(&StatusApply::applypoison))
            .staticMethod("endturn", each(&StatusApply::endturn))
            .staticMethod("update", each(&StatusApply::update))
            .staticMethod("applyalternatelock", each(&StatusApply::applyalternatelock))
            .staticMethod("applyalternatereequipnext",
                          [](const F& f, const std::shared_ptr<Equipment>& card) {
                              if (f && card) applyalternatereequipnext(*f, *card);
                          })
            .build();
    return cls;
}

} // namespace elements
