#include "elements/script/RollmireScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dyn/Convert.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/Innate.h"
#include "elements/turns/Fight.h"
#include "game/data/Rules.h"
#include "elements/motion/StageEffects.h"
#include "lumenkit/Col.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

using FighterPtr = std::shared_ptr<Fighter>;
using V = dyn::Value;

FighterPtr fighterof(const V& v) { return dyn::Convert<FighterPtr>::from(v); }

// Held for the whole operation: a hit may end the fight and let go of the fighter.
FighterPtr required(FighterPtr f, const char* member, const char* role) {
    if (!f) throw dyn::Error(std::string(member) + ": no " + role);
    return f;
}

// The whole number the text form starts with: 2.7 is 2, "-4 hits" is -4, "all" is 0.
std::int32_t amountof(const V& damage) { return dyn::Std::leadingInt(dyn::Std::string(damage)); }

// Toward zero, kept inside the integer range so a huge hit stays a hit.
std::int32_t whole(double damage) {
    if (std::isnan(damage)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(damage, lo, hi)));
}

std::string kindof(const V& type) {
    const std::string t = type.isNull() ? "" : lumenkit::S::lowercase(dyn::Std::string(type));
    return t.empty() ? "none" : t;
}

// Healing stops at the maximum, and says so.
void gainhp(Fighter& f, std::int64_t amount) {
    const std::int64_t hp = std::int64_t(f.hp) + amount;
    if (hp > f.maxhp) {
        f.hp = f.maxhp;
        f.symbolparticle("heal");
    } else {
        f.hp = whole(static_cast<double>(hp));
    }
}

void wound(Fighter& f, std::int32_t damage) {
    f.reducehp(damage);
    f.tint(lumenkit::Col::RED, true);
    f.recoil();
    f.hplossparticle(-damage);
}

void charge(const std::weak_ptr<Equipment>& credited, std::int32_t damage) {
    if (auto card = credited.lock()) {
        card->damagethisscript += damage;
        card->damagethisturn += damage;
    }
}

std::int32_t afterblocks(const Fighter* attacker, Fighter& hit, double damage, bool pierce) {
    return pierce ? whole(damage) : Fight::applyphysicalblock(attacker, hit, whole(damage));
}

// The trait that changes a typed hit before the blocks: double for a weakness, half
// (halves of whole numbers rounding up) for a strength.
double bytraits(const Fighter& hit, const std::string& type, double damage) {
    if (Innate::has(&hit, "weak" + type)) return std::trunc(damage * 2);
    if (Innate::has(&hit, "strong" + type)) return std::trunc(damage / 2) + std::fmod(damage, 2);
    return damage;
}

void typedhit(const RollmireScript& r, const Fighter* attacker, Fighter& hit, double damage,
              bool pierce, const std::string& type) {
    if (Innate::has(&hit, "immune" + type)) return;
    if (Innate::has(&hit, "absorb" + type)) {
        const std::int32_t gained = afterblocks(attacker, hit, damage, pierce);
        if (gained > 0) {
            hit.hplossparticle(gained);
            gainhp(hit, gained);
        }
    } else {
        const std::int32_t lost = afterblocks(attacker, hit, bytraits(hit, type, damage), pierce);
        if (lost > 0) {
            charge(r.underlyingequipment, lost);
            wound(hit, lost);
            hit.symbolparticle(type);
        }
    }
    StageEffects::shake();
}

// A hit answered by thorns: under the alternate rule the attacker's own thorns heal the
// script's self; otherwise the thorns of the fighter hit strike the script's self. A script
// with no self (a die thrown by nobody) has no one for the answer to reach.
void thorns(RollmireScript& r, const Fighter* attacker, const Fighter& hit, bool answerflag) {
    if (r.self.expired()) return;
    if (Rules::hasalternate("thorns")) {
        if (attacker && attacker->hasstatus("alternate_thorns"))
            r.pierceattackself(V(-attacker->statusvalue("alternate_thorns")), V("none"),
                               V(answerflag));
    } else if (hit.hasstatus("thorns")) {
        r.pierceattackself(V(hit.statusvalue("thorns")), V("none"), V(answerflag));
    }
}

// attack, pierceattack, attackself and pierceattackself: a negative damage heals the
// fighter that would have been hit, with nothing else.
void strike(RollmireScript& r, bool atself, bool pierce, const V& damage, const V& type,
            const V& thornshit) {
    const FighterPtr attacker = atself ? r.target.lock() : r.self.lock();
    const FighterPtr hit = atself ? r.self.lock() : r.target.lock();
    const std::int32_t amount = amountof(damage);
    if (amount < 0) {
        r.internalheal(V::instance(hit),
                       V(-std::max(amount, -std::numeric_limits<std::int32_t>::max())));
        return;
    }
    r.internalattack(V::instance(attacker), V::instance(hit), V(pierce), V(amount), type,
                     thornshit);
}

} // namespace

dyn::Value RollmireScript::drain(const dyn::Value& damage) {
    const FighterPtr me = required(self.lock(), "drain", "self");
    const FighterPtr foe = required(target.lock(), "drain", "target");
    const std::int32_t drained = Fight::applyphysicalblock(me.get(), *foe, amountof(damage));
    me->lunge();
    if (drained > 0) {
        wound(*foe, drained);
        gainhp(*me, drained);
        StageEffects::shake();
    }
    // The answer may set off the drainer's own thorns once more.
    thorns(*this, me.get(), *foe, false);
    return {};
}

dyn::Value RollmireScript::attack(const dyn::Value& damage, const dyn::Value& type) {
    strike(*this, false, false, damage, type, V(false));
    return {};
}

dyn::Value RollmireScript::pierceattack(const dyn::Value& damage, const dyn::Value& type) {
    strike(*this, false, true, damage, type, V(false));
    return {};
}

dyn::Value RollmireScript::attackself(const dyn::Value& damage, const dyn::Value& type) {
    strike(*this, true, false, damage, type, V(false));
    return {};
}

dyn::Value RollmireScript::pierceattackself(const dyn::Value& damage, const dyn::Value& type,
                                            const dyn::Value& thornshit) {
    strike(*this, true, true, damage, type, thornshit);
    return {};
}

dyn::Value RollmireScript::internalheal(const dyn::Value& fighter, const dyn::Value& amount) {
    gainhp(*required(fighterof(fighter), "internalheal", "fighter to heal"),
           dyn::Std::toInt(amount));
    return {};
}

dyn::Value RollmireScript::internalattack(const dyn::Value& attacker, const dyn::Value& fighterhit,
                                          const dyn::Value& pierce, const dyn::Value& damage,
                                          const dyn::Value& type, const dyn::Value& thornshit) {
    const FighterPtr from = fighterof(attacker);
    const FighterPtr held = required(fighterof(fighterhit), "internalattack", "fighter to hit");
    Fighter& hit = *held;
    const bool pierces = dyn::Std::truth(pierce);
    const std::string kind = kindof(type);
    if (from && from != held) from->lunge();
    const double amount = dyn::Std::toFloat(damage);
    if (kind == "none") {
        const std::int32_t lost = afterblocks(from.get(), hit, amount, pierces);
        if (lost > 0) {
            charge(underlyingequipment, lost);
            wound(hit, lost);
        }
        StageEffects::shake();
    } else {
        typedhit(*this, from.get(), hit, amount, pierces, kind);
    }
    if (!dyn::Std::truth(thornshit)) thorns(*this, from.get(), hit, true);
    return {};
}

} // namespace elements
