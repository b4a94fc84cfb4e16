#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dyn/Value.h"

namespace elements {

class LevelUpReward;

// The run's experience towards the next level and the rewards its episode offers at each
// level; the level-up screen counts and hands them out.
class LevelProgress {
public:
    using Reward = std::shared_ptr<LevelUpReward>;

    struct State {
        // What is still missing to the next level, and the size of the current level's bar.
        std::int32_t nextlevelexp = 2, lastlevelexp = 2;
        std::int32_t lastbattlegoldreward = 0;
        // Every reward of the run, each at its level; filled by the episode's scripts.
        std::vector<Reward> leveluprewards;
        std::vector<Reward> initialchoices;
        // Shared with the scripts that read it.
        dyn::ArrayPtr levelupselections = std::make_shared<dyn::Array>();
        void reset() { *this = State(); }
    };
    static State& state();

    // A new run starts at the first level's bar.
    static void restartgame();
};

} // namespace elements
