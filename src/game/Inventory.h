#pragma once

#include <memory>
#include <string>
#include <vector>

namespace elements {
class Equipment;
}

// The player's backpack: cards carried but not equipped.
class Inventory {
public:
    struct State {
        std::vector<std::shared_ptr<elements::Equipment>> backpack;
        void reset() { *this = State(); }
    };
    static State& state();

    // Takes the first card of that name out of the backpack, letter case ignored; false
    // when there is none.
    static bool remove(const std::string& name);
};
