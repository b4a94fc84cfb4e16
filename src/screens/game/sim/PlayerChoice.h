#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/sim/FirstFitController.h"
#include "game/sim/SearchController.h"

// Which simulated player fights: the first-fit player (with or without its skills) or the
// searching one, with its fixed count of search iterations a move.
struct PlayerChoice {
    bool search = false;
    bool useskills = false;
    std::int32_t iterations = SearchController::ITERATIONS;

    // "firstfit" or "search"; false for any other name.
    bool choose(std::string_view name);
    // The players a simulator's --player names: one, or "both" (first-fit, then search);
    // false for any other name.
    static bool chooseall(std::string_view name, std::vector<PlayerChoice>& players);
    std::unique_ptr<FirstFitController> make() const;
    const char* name() const { return search ? "search" : "firstfit"; }
};
