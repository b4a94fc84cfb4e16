#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace elements {
class LevelUpReward;
}

namespace states {

// The screen after a won fight: the banner, the experience counted point by point with a
// level-up each time the bar fills, then the new level's rewards and the way back.
class LevelUpScreen {
public:
    using Reward = std::shared_ptr<elements::LevelUpReward>;

    struct State {
        std::string state = "gainxp";
        double statedelay = 0.5;
        std::int32_t giveexp = 0;
        // What is still missing to the next level, and the size of the current level's bar.
        std::int32_t nextlevelexp = 2, lastlevelexp = 2;
        std::vector<std::int32_t> levelupcost = {2, 4, 7, 14, 18};
        bool leveledup = false;
        bool celebratelevelup = false;
        double celebrateleveluptimer = 0;
        bool afterlevelupscripthasrun = false;
        bool showfinderskeepers = false, showinventorgadgets = false;
        bool startingequipmentchoosen = false;
        std::int32_t lastbattlegoldreward = 0, lastbattleexpreward = 0;
        // Every reward of the run, each at its level; filled by the episode's scripts.
        std::vector<Reward> leveluprewards;
        std::vector<Reward> requiredrewards;
        std::vector<bool> requiredrewardstaken;
        std::vector<Reward> eligiblerewards;
        std::vector<Reward> initialchoices;
        // Shared with the scripts that read it.
        dyn::ArrayPtr levelupselections = std::make_shared<dyn::Array>();
        std::string levelupcutscene;
        // "before", "during", "looping", "removing", "complete".
        std::string winanimationstate = "before";
        // Where the screen went: "dungeon" once left.
        std::string scene;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.LevelUpScreen": the scene operations by name.
    static const dyn::Class& reflection();

    // Closes a won fight: scripts after the fight, experience to count, and the fight
    // screen hands over to this one.
    static void endfight();
    static void init();
    // The values each visit starts from; the experience figures and the run's lists stay.
    static void reset();
    // A new run's first bar.
    static void restartgame();
    // One frame of the screen's logic.
    static void update();
    // The banner is on show: counting starts.
    static void bannershown();
    // The player's "Ok" once every point is counted; false while points are still counting.
    static bool ok();
    // One level-up: the next bar, health, and the new level's rewards.
    static void ding();
    // Where to go once the banner and any side screen are done.
    static void findnextstate(const std::string& leaving = "");
    static void runafterlevelupscript();

private:
    static void gainxp();
    static void leave();
};

} // namespace states
