/*
 * Turns a player's name from a command line into settings, and settings into the controller that
 * fights.
 */
#include "game/sim/PlayerChoice.h"

bool PlayerChoice::choose(std::string_view name) {
    if (name != "firstfit" && name != "search") return false;
    search = name == "search";
    return true;
}

std::unique_ptr<FirstFitController> PlayerChoice::make() const {
    if (search) return std::make_unique<SearchController>(iterations);
    return std::make_unique<FirstFitController>(useskills);
}

bool PlayerChoice::chooseall(std::string_view name, std::vector<PlayerChoice>& players) {
    if (name == "both") {
        // "both" resets the entries to defaults; a single name keeps the first entry's other
        // settings.
        players.assign(2, PlayerChoice());
        players[1].search = true;
        return true;
    }
    players.resize(1);
    return players[0].choose(name);
}
