#pragma once

#include <set>
#include <span>
#include <string>

#include "dyn/Value.h"

// What game scripts reach in subsystems that are not built yet: the finale party mode's and
// the final boss's commands (special enemies: elements.Monstermode, ZizaRavaCommands), the
// classes scripts call by name (character mechanics: DeckPublic, SpellbookPublic,
// GadgetPublic; finale: MonstermodePublic; run set-up screens: states.RemixPublic), and
// operations called by class name until their class is registered (character mechanics:
// Deck).
class ScriptStandins {
public:
    struct State {
        // Operations called, each logged once.
        std::set<std::string> called;
        void reset() { *this = State(); }
    };
    static State& state();

    // A function of any arity that logs once that the operation is not available and
    // gives null.
    static dyn::Value operation(const std::string& name);
    // The registered class of that name, else an empty class in its place whose names all
    // read as null.
    static dyn::Value scriptclass(const std::string& name);
    // Calls a static operation of a registered class by name; while the class or the
    // operation is missing, logs that once and gives null.
    static dyn::Value callstatic(const std::string& cls, const std::string& name,
                                 std::span<const dyn::Value> args = {});
};
