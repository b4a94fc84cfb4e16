#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace elements::templates {

// One level of the Jester as the jester table gives it: his health, his fighter level and
// the turns he plays in a cycle.
struct JesterLevelTemplate {
    static constexpr std::int32_t LEVELS = 6;

    // One scripted turn; each die is a set of digits, one value drawn from it per fight.
    struct Turn {
        std::string state;
        std::vector<std::string> cards;
        std::vector<std::string> dice;
        bool shuffled = false;
        std::string next;
    };

    std::int32_t health = 0;
    std::int32_t fighterlevel = 0;
    std::vector<Turn> turns;
};

} // namespace elements::templates
