#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dyn/Value.h"

// The level-up screen's lists that run set-up scripts fill (combat screens:
// states.LevelUpScreen; rewards: elements.LevelUpReward replaces Reward).
class LevelUpStandin {
public:
    struct Reward {
        std::string name;
        std::int32_t level = 1;
        std::string parameter;
        bool musttake = false;
        bool operator==(const Reward&) const = default;
    };
    struct State {
        std::vector<Reward> initialchoices;
        std::vector<Reward> leveluprewards;
        // Shared with the scripts that read it.
        dyn::ArrayPtr levelupselections = std::make_shared<dyn::Array>();
        void reset() { *this = State(); }
    };
    static State& state();
};
