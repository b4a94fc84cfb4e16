#pragma once

#include <set>
#include <span>
#include <string>

#include "dyn/Value.h"

// What game scripts reach in subsystems that are not built yet: the finale party mode's and
// the final boss's commands (special enemies: elements.Monstermode, ZizaRavaCommands) and
// the classes scripts call by name (finale: MonstermodePublic).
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
};
