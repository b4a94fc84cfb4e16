#pragma once

#include <cstdint>
#include <string>

// A level-up reward as the episode scripts offer it (rewards: elements.LevelUpReward).
class LevelUpStandin {
public:
    struct Reward {
        std::string name;
        std::int32_t level = 1;
        std::string parameter;
        bool musttake = false;
        bool operator==(const Reward&) const = default;
    };
};
