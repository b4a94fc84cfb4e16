#pragma once

#include <memory>

namespace elements {
class Equipment;
}

namespace states {

// The anvil screen's preview of the selected card's upgrade, dropped when the selection
// changes; the screen itself comes with the dungeon's screens.
class Blacksmith {
public:
    struct State {
        std::shared_ptr<elements::Equipment> upgradedversion;
        void reset() { *this = State(); }
    };
    static State& state();
};

} // namespace states
