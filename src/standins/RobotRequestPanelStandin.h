#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace elements {
class Fighter;
}

// The robot's request card until the combat display draws it (combat display:
// displayobjects.RobotRequestPanel): six value buttons, the turn's request history, and the
// request roll that grants a die of the value asked or refuses it with an error on a card.
class RobotRequestPanelStandin {
public:
    struct State {
        std::vector<bool> rollhistory;
        // Index 1 to 6: the value's button is open.
        std::array<bool, 7> buttonavailable{false, true, true, true, true, true, true};
        void reset() { *this = State(); }
    };
    static State& state();

    // A new turn: the history is cleared and every button opens again.
    static void clearhistory();
    // One request for a die of value n for the player; true when granted.
    static bool roulettespin(std::int32_t n);
};
