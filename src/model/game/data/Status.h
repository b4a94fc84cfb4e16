/*
 * Gives each status identifier a compile-time name, so that code and data tables agree on one
 * spelling. The constants come in three runs: base identifiers, their alternate forms, and a few
 * words that have no alternate form. Two arrays offer the same constants as name and value pairs
 * for code that walks them or looks them up, and reflection describes the class itself.
 */
#pragma once

#include <array>
#include <string_view>

namespace dyn {
// Declared only, since reflection returns a reference and needs no full type here.
class Class;
}

// The fixed vocabulary of status-effect identifiers. An alternate form of a status is
// ALTERNATE followed by its base identifier.
class Status {
public:
    // The values are views of string literals, compared by content and by case. Data uses the same
    // texts, so changing a value also changes which cells and scripts match it.
    static constexpr std::string_view ICE = "ice";
    static constexpr std::string_view FIRE = "fire";
    // Starts with the whole of ICE, as FIRE_ALL does with FIRE. Compare complete identifiers: a
    // test for the beginning alone would take "ice_all" for "ice".
    static constexpr std::string_view ICE_ALL = "ice_all";
    static constexpr std::string_view FIRE_ALL = "fire_all";
    static constexpr std::string_view SHOCK = "shock";
    static constexpr std::string_view WEAKEN = "weaken";
    static constexpr std::string_view POISON = "poison";
    static constexpr std::string_view CURSE = "curse";
    static constexpr std::string_view BLIND = "blind";
    static constexpr std::string_view LOCK = "lock";
    static constexpr std::string_view SHIELD = "shield";
    static constexpr std::string_view REDUCE = "reduce";
    static constexpr std::string_view SILENCE = "silence";
    static constexpr std::string_view PIERCE = "pierce";
    static constexpr std::string_view DODGE = "dodge";
    static constexpr std::string_view FURY = "fury";
    static constexpr std::string_view REEQUIPNEXT = "reequipnext";
    static constexpr std::string_view RECYCLE = "recycle";
    static constexpr std::string_view SURVIVE = "survive";
    static constexpr std::string_view VAMPIRE = "vampire";
    static constexpr std::string_view CONFUSE = "confuse";
    static constexpr std::string_view EXTRATURN = "extraturn";
    static constexpr std::string_view THORNS = "thorns";
    // The one base identifier in this run without an alternate constant below.
    static constexpr std::string_view VANISH = "vanish";
    // The alternate forms are written out in full and follow the order of the base run. Each must
    // stay equal to ALTERNATE plus its base value, as "alternate_" and "ice" give "alternate_ice";
    // the compiler does not check this, so change both together.
    static constexpr std::string_view ALTERNATE_ICE = "alternate_ice";
    static constexpr std::string_view ALTERNATE_FIRE = "alternate_fire";
    static constexpr std::string_view ALTERNATE_ICE_ALL = "alternate_ice_all";
    static constexpr std::string_view ALTERNATE_FIRE_ALL = "alternate_fire_all";
    static constexpr std::string_view ALTERNATE_SHOCK = "alternate_shock";
    static constexpr std::string_view ALTERNATE_WEAKEN = "alternate_weaken";
    static constexpr std::string_view ALTERNATE_POISON = "alternate_poison";
    static constexpr std::string_view ALTERNATE_CURSE = "alternate_curse";
    static constexpr std::string_view ALTERNATE_BLIND = "alternate_blind";
    static constexpr std::string_view ALTERNATE_LOCK = "alternate_lock";
    static constexpr std::string_view ALTERNATE_SHIELD = "alternate_shield";
    static constexpr std::string_view ALTERNATE_REDUCE = "alternate_reduce";
    static constexpr std::string_view ALTERNATE_SILENCE = "alternate_silence";
    static constexpr std::string_view ALTERNATE_PIERCE = "alternate_pierce";
    static constexpr std::string_view ALTERNATE_DODGE = "alternate_dodge";
    static constexpr std::string_view ALTERNATE_FURY = "alternate_fury";
    static constexpr std::string_view ALTERNATE_REEQUIPNEXT = "alternate_reequipnext";
    static constexpr std::string_view ALTERNATE_RECYCLE = "alternate_recycle";
    static constexpr std::string_view ALTERNATE_SURVIVE = "alternate_survive";
    static constexpr std::string_view ALTERNATE_VAMPIRE = "alternate_vampire";
    static constexpr std::string_view ALTERNATE_CONFUSE = "alternate_confuse";
    static constexpr std::string_view ALTERNATE_EXTRATURN = "alternate_extraturn";
    static constexpr std::string_view ALTERNATE_THORNS = "alternate_thorns";
    static constexpr std::string_view MANA = "mana";
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view ALL = "all";
    // A prefix, not a status. It includes the underscore, so the base identifier is what follows
    // its ten characters: "alternate_ice_all" leaves "ice_all". It counts among the 51 constants,
    // and a new constant means raising that array size too.
    static constexpr std::string_view ALTERNATE = "alternate_";

    // Both members are views and own no text, so what they point at must outlive the entry; string
    // literals do.
    struct Constant {
        std::string_view name;
        std::string_view value;
    };
    // Every constant, in declaration order.
    static const std::array<Constant, 51>& constants();
    // The 26 names the script host binds into every script, in binding order.
    static const std::array<Constant, 26>& scriptconstants();

    // "Status": lists the constant names, which read as nothing by name.
    static const dyn::Class& reflection();
};
