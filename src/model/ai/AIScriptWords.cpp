/*
 * Carries out the words of a card script on the simulated fighters, so that attacks, healing,
 * statuses and new dice change the look-ahead's board. Script arguments come in as loose values,
 * which integer, Text and number turn into numbers and names before the shared helpers do the
 * work. The attack words meet in hit, which either heals or passes on to internalattack, where
 * traits and block are applied before thorns. The words work on self_, target_ and board_, so
 * setcontext has to come first.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/AIScript.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "elements/turns/Fight.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"

namespace ai {

namespace {

using dyn::Value;

// The numeric value of a value, null giving 0; only its sign is used.
double number(const Value& v) { return v.isNumber() ? v.asNumber() : dyn::Std::toFloat(v); }

// A text argument without building a string when it is one already.
struct Text {
    std::string owned;
    // Points into the value itself or into owned. The value must outlive it, and a copied Text
    // could still look into the first one's buffer, so it is used in place or as a local.
    std::string_view view;
    explicit Text(const Value& v) {
        if (v.isString()) {
            view = v.asString();
        } else {
            owned = v.isNull() ? std::string() : dyn::Std::string(v);
            view = owned;
        }
    }
};

bool none(std::string_view kind) { return kind == "none"; }

// Whether the fighter has the innate trait prefix + kind in lower case, built in place.
bool hastrait(const AIArena& a, const AIFighter& f, std::string_view prefix,
              std::string_view kind) {
    for (const std::string& t : a.fighter(f.info).innate) {
        // Comparing lengths first keeps the index below in bounds and rules out longer names:
        // immune with Poison matches immunepoison but not immunepoison2. Just kind is lowered, so
        // the trait must already be in lower case.
        if (t.size() != prefix.size() + kind.size() || !t.starts_with(prefix)) continue;
        bool same = true;
        for (std::size_t i = 0; i < kind.size() && same; ++i)
            same = t[prefix.size() + i] ==
                   static_cast<char>(std::tolower(static_cast<unsigned char>(kind[i])));
        if (same) return true;
    }
    return false;
}

std::int32_t truncated(double d) { return static_cast<std::int32_t>(std::trunc(d)); }

// Whether a value's text form reads "all".
bool all(const Value& v) { return v.isString() && v.asString() == "all"; }

} // namespace

std::int32_t AIScript::integer(const Value& v) {
    switch (v.kind()) {
    case dyn::Kind::Int: return v.asInt();
    case dyn::Kind::Null: return 0;
    case dyn::Kind::String: return dyn::Std::leadingInt(v.asString());
    // Other kinds go through their text, so a float of 2.9 loses its fraction and gives 2.
    default: return dyn::Std::leadingInt(dyn::Std::string(v));
    }
}

AIFighter& AIScript::fighter(AIFighter* f) const {
    if (!f) throw dyn::Error("Invalid access of a simulated fighter");
    return *f;
}

void AIScript::internalheal(AIFighter& f, std::int32_t amount) {
    f.hp = std::min(f.hp + amount, f.maxhp);
}

void AIScript::internalattack(AIFighter* attacker, AIFighter& defender, bool pierce, double damage,
                              std::string_view kind, bool nothorns) {
    const AIArena& a = *board_->arena;
    // Block is worked out on whole damage, after a weak or strong trait has changed it; a piercing
    // attack skips it.
    auto block = [&] {
        if (!pierce)
            damage = elements::Fight::applyphysicalblock_simulation(a, attacker, defender,
                                                                    truncated(damage));
    };
    // Traits are tried in order: immune ends with no damage, absorb turns the damage into healing,
    // and weak or strong change its size. The plain kind skips them all.
    if (none(kind)) {
        block();
        if (damage > 0) defender.reducehp(truncated(damage));
    } else if (hastrait(a, defender, "immune", kind)) {
    } else if (hastrait(a, defender, "absorb", kind)) {
        block();
        if (damage > 0) internalheal(defender, truncated(damage));
    } else {
        // Weak doubles, so 5 becomes 10. Strong halves and adds the remainder back, which rounds
        // odd damage up: 7 gives 3 + 1 = 4, and 6 gives 3.
        if (hastrait(a, defender, "weak", kind))
            damage = truncated(damage * 2);
        else if (hastrait(a, defender, "strong", kind))
            damage = truncated(damage * 0.5) + std::fmod(damage, 2.0);
        block();
        if (damage > 0) defender.reducehp(truncated(damage));
    }
    // Thorns answer even when traits or block took all the damage.
    if (!nothorns) thorns();
}

// Thorns after an attack: the target's thorns hurt self, or under the alternate rule
// self's own alternate thorns heal it.
void AIScript::thorns() {
    const AIArena& a = *board_->arena;
    AIFighter& self = fighter(self_);
    if (a.stored(AIArena::THORNS) != AIArena::THORNS) {
        const std::int32_t t = self.getstatus(a, AIArena::ALTERNATE_THORNS);
        if (t > 0) internalheal(self, t);
        return;
    }
    const std::int32_t t = fighter(target_).getstatus(a, AIArena::THORNS);
    // The last argument turns thorns off for this damage: it goes through internalattack again,
    // and the two would otherwise call each other without end.
    if (t > 0) internalattack(target_, self, true, t, "none", true);
}

void AIScript::hit(AIFighter& defender, AIFighter& attacker, Args a, bool pierce, bool nothorns) {
    // A negative amount heals and stops there: -4 gives 4 hp back with no traits, block or thorns.
    if (number(a[0]) < 0) {
        internalheal(defender, -integer(a[0]));
        return;
    }
    const Text kind(a[1]);
    internalattack(&attacker, defender, pierce, integer(a[0]),
                   kind.view.empty() ? std::string_view("none") : kind.view, nothorns);
}

void AIScript::attack(Args a) { hit(fighter(target_), fighter(self_), a, false, false); }
void AIScript::pierceattack(Args a) { hit(fighter(target_), fighter(self_), a, true, false); }
void AIScript::attackself(Args a) { hit(fighter(self_), fighter(target_), a, false, false); }
void AIScript::boomerang(Args a) { attackself(a); }
void AIScript::pierceattackself(Args a) {
    // The third argument can turn thorns off; the other attack words leave them on.
    hit(fighter(self_), fighter(target_), a, true, dyn::Std::truth(a[2]));
}

void AIScript::drain(Args a) {
    const AIArena& ar = *board_->arena;
    AIFighter& self = fighter(self_);
    AIFighter& target = fighter(target_);
    // No kind is read here, so traits play no part. What is left after block is both dealt and
    // healed, even beyond the target's hp: 5 against 2 hp still heals 5.
    const std::int32_t dealt =
        elements::Fight::applyphysicalblock_simulation(ar, &self, target, integer(a[0]));
    if (dealt > 0) {
        target.reducehp(dealt);
        internalheal(self, dealt);
    }
    if (ar.stored(AIArena::THORNS) != AIArena::THORNS) {
        const std::int32_t t = self.getstatus(ar, AIArena::ALTERNATE_THORNS);
        if (t > 0) internalheal(self, t);
        return;
    }
    const std::int32_t t = target.getstatus(ar, AIArena::THORNS);
    if (t > 0) internalattack(&target, self, true, t, "none", false);
}

Value AIScript::getstatus(Args a) {
    return Value(fighter(target_).getstatus(*board_->arena, Text(a[0]).view));
}
Value AIScript::getstatusself(Args a) {
    return Value(fighter(self_).getstatus(*board_->arena, Text(a[0]).view));
}

void AIScript::internalstatusinflict(AIFighter& f, std::string_view status, const Value& amount) {
    AIArena& a = *board_->arena;
    // The fight keeps such a status on the fighter, but it does nothing there: a look-ahead
    // that scored it would keep poisoning a fighter immune to poison.
    if (hastrait(a, f, "immune", status) ||
        (status == "poison" && hastrait(a, f, "absorb", status)))
        return;
    if (all(amount)) {
        // The count for "all" depends on what the status works on: the number of dice, the number
        // of cards, or maxhp for poison. With 4 dice, a dice status gets 4; a status of no such
        // kind stays at 1.
        std::int32_t n = 1;
        if (elements::Fight::statusappliestodice(status))
            n = f.ndice;
        else if (elements::Fight::statusappliestoequipment(status))
            n = f.ncards;
        else if (status == "poison")
            n = f.maxhp;
        f.addstatus(a, status, n);
        return;
    }
    const Value parsed = amount.isInt() ? amount : dyn::Std::parseInt(Text(amount).view);
    // A zero returns before addstatus, which would otherwise use up a table entry for it.
    if (parsed.isInt() && parsed.asInt() == 0) return;
    f.addstatus(a, status, parsed.isInt() ? integer(amount) : 0);
}

void AIScript::internalremovestatus(AIFighter& f, std::string_view status, const Value& amount) {
    AIArena& a = *board_->arena;
    if (all(amount)) {
        f.clearstatus(a, status);
        return;
    }
    const std::int32_t rest = f.getstatus(a, status) - integer(amount);
    // Cleared before the rest is added back, since addstatus adds to what is there: 5 less 2
    // leaves 3, where adding without clearing would give 8. A rest of zero or less leaves no
    // entry.
    f.clearstatus(a, status);
    if (rest > 0) f.addstatus(a, status, rest);
}

// A null amount counts as one, here and in the three words below.
void AIScript::inflict(Args a) {
    internalstatusinflict(fighter(target_), Text(a[0]).view, a[1].isNull() ? Value(1) : a[1]);
}
void AIScript::inflictself(Args a) {
    internalstatusinflict(fighter(self_), Text(a[0]).view, a[1].isNull() ? Value(1) : a[1]);
}
void AIScript::removestatus(Args a) {
    internalremovestatus(fighter(target_), Text(a[0]).view, a[1].isNull() ? Value(1) : a[1]);
}
void AIScript::removestatusself(Args a) {
    internalremovestatus(fighter(self_), Text(a[0]).view, a[1].isNull() ? Value(1) : a[1]);
}

void AIScript::givedice(Args a) {
    AIFighter& self = fighter(self_);
    Value value = a[0];
    if (value.isNull()) {
        self.uncertain = true;
        value = Value(lumenkit::Random::int_(1, 6));
    }
    if (value.isArray()) {
        const dyn::Array& list = value.asArray();
        // rolldice may add fewer dice than the list has; running to ndice leaves the surplus
        // values unread.
        const int first = self.rolldice(static_cast<int>(list.size()));
        for (int i = first; i < self.ndice; ++i)
            self.dicepool[static_cast<std::size_t>(i)].basevalue =
                integer(list[static_cast<std::size_t>(i - first)]);
        return;
    }
    std::int32_t v = std::max(integer(value), 1);
    int n = 1;
    if (v >= 7) {
        // A value above six becomes sixes and a last die with the rest: 15 gives n = 8 / 6 + 2 = 3
        // and v = 8 % 6 + 1 = 3, so 6, 6, 3; 12 gives 6, 6.
        n = (v - 7) / 6 + 2;
        v = (v - 7) % 6 + 1;
    }
    const int first = self.rolldice(n);
    // Tested against the number asked for, not ndice: if the pool fills first, the dice that
    // fitted are sixes and the last value is lost.
    for (int i = first; i < self.ndice; ++i)
        self.dicepool[static_cast<std::size_t>(i)].basevalue = i + 1 < first + n ? 6 : v;
}

Value AIScript::rand(Args a) {
    fighter(self_).uncertain = true;
    if (!a[0].isArray()) throw dyn::Error("rand needs a list");
    const auto picked = lumenkit::Random::pick(a[0].asArray());
    return picked ? *picked : Value();
}

Value AIScript::shuffle(Args a) {
    if (!a[0].isArray()) throw dyn::Error("shuffle needs a list");
    dyn::Array& list = a[0].asArray();
    // Swaps from the end within the script's own list, which is also what it gets back. The signed
    // count matters: an empty list starts at -1, so the loop does not run.
    for (auto n = static_cast<std::int32_t>(list.size()) - 1; n > 0; --n)
        std::swap(list[static_cast<std::size_t>(n)],
                  list[static_cast<std::size_t>(lumenkit::Random::int_(0, n))]);
    return a[0];
}

Value AIScript::split(Args a) {
    fighter(self_).uncertain = true;
    // Null arguments take the defaults: two parts, with fill on.
    const double parts = a[1].isNull() ? 2.0 : dyn::Std::toFloat(a[1]);
    const bool fill = a[2].isNull() || dyn::Std::truth(a[2]);
    auto list = std::make_shared<dyn::Array>();
    for (std::int32_t v : Game::split(integer(a[0]), parts, fill)) list->push_back(Value(v));
    return Value::array(list);
}

void AIScript::bonus(Args a) { fighter(self_).bonusscore += integer(a[0]); }
Value AIScript::chance(Args a) { return Value(lumenkit::Random::chance(dyn::Std::toFloat(a[0]))); }
Value AIScript::gettag(Args a) { return Value(Game::gettag(dyn::Std::toFloat(a[0]))); }
void AIScript::bonusincentive() { fighter(self_).bonusscore += 1000; }

} // namespace ai
