#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace elements {
class Floor;
}

// What a dungeon generator script calls to add floors and describe their nodes, and the
// two switches the floor generation reads.
class GeneratorFunctions {
public:
    struct State {
        // Loading a floor template also places the standard enemies.
        bool _usestandardenemies = false;
        // The floor's other content goes on the template's item positions.
        bool _useitempositionsforother = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // "GeneratorFunctions": the operations and both switches by name.
    static const dyn::Class& reflection();

    // A new floor appended to the dungeon, numbered, with music and style, laid out from
    // the template when one is named.
    static std::shared_ptr<elements::Floor> addfloor(const std::string& templatename = "");
    static dyn::Value health();
    static dyn::Value copyshop();
    static dyn::Value upgrade();
    static dyn::Value teammate(const std::string& name);
    // Raises a script error when either list is not an array.
    static dyn::Value shop(const dyn::Value& items, const dyn::Value& prices);
    static dyn::Value trade(const dyn::Value& wanted, const dyn::Value& offered,
                            std::int32_t price = 0);
    static void usestandardenemies(bool on = true);
    static void useitempositionsforother(bool on = true);
};
