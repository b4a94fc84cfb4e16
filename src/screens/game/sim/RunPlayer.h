#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/sim/FightStory.h"
#include "game/sim/FightStall.h"
#include "game/sim/FleeLoop.h"
#include "game/sim/FirstFitController.h"
#include "game/sim/PlayerChoice.h"
#include "kit/log/LogListener.h"

namespace elements {
class Equipment;
class Floor;
class GraphNode;
} // namespace elements

// A player in code for whole runs on the real screens (tools/runsim): it starts the run of a
// character's episode from the title, walks each floor to its stairs through the enemies in
// the way, fights with the first-fit player, presses the first of its known buttons on every
// other screen (the careful player judges rule changes, shops, trades, services and rewards) and
// clicks cutscene lines away, until the run is won, lost or stuck. On a jester run it seeks the
// jester out before the stairs.
class RunPlayer {
public:
    struct Result {
        std::string character;
        std::int32_t episode = 1;
        std::int32_t seed = 1;
        std::int32_t floors = 0;
        std::int32_t fightswon = 0;
        std::int32_t gold = 0;
        // "won", "lost", or what stopped the run ("stuck in states.Shopstate", ...).
        std::string result;
        std::int32_t scripterrors = 0;
        // Times a fight's watchdog pushed a stalled phase on: a fault of the game's.
        std::int32_t lockups = 0;
        // The first line of each script error, in order.
        std::vector<std::string> errors;
        // Every fight of the run, in order.
        struct Fight {
            std::string fighter;
            bool won = false;
            std::int32_t turns = 0;
            std::int32_t damage = 0;
            // The hero's full health, and whether the fighter is a boss.
            std::int32_t health = 0;
            bool boss = false;
            // Left through the flee prompt: neither won nor lost.
            bool fled = false;
        };
        std::vector<Fight> fights;
        // With the story asked for: the floors, the purchases and every fight told
        // (FightStory), in order.
        std::vector<std::string> story;
    };

    RunPlayer(std::string character, std::int32_t episode, std::int32_t seed,
              const PlayerChoice& choice = PlayerChoice(), bool verbose = false);
    ~RunPlayer();
    RunPlayer(const RunPlayer&) = delete;
    RunPlayer& operator=(const RunPlayer&) = delete;

    // Runs before every frame; once the run has ended it asks the program to quit.
    void frame();
    bool finished() const { return !result_.result.empty(); }
    const Result& result() const { return result_; }
    static std::string line(const Result& r);
    // Frames a screen may stay without the run moving on before it counts as stuck, and the
    // frames of a whole run.
    static constexpr int STUCKFRAMES = 60 * 60 * 5;
    static constexpr int RUNFRAMES = 60 * 60 * 120;

private:
    void logged(std::string_view line);
    // An error the host kept without a log line of its own is counted once.
    void takeerror();
    void startrun();
    void walk();
    static elements::GraphNode* jesternode(const elements::Floor& floor);
    void fight();
    bool flee();
    // The middle of the flee flag's box while the prompt is parked.
    static constexpr double FLAGX = 190, FLAGY = 300;
    FightStall stall_;
    FleeLoop flights_;
    std::int32_t turn_ = -1;
    bool pressbutton();
    // The rule change offered: the first-fit player the first, the careful one as
    // RewardJudge scores them.
    bool choose();
    // The careful player's judgement on the screens of goods and services (RewardJudge):
    // true when it acted this frame.
    bool judge(const std::string& scene);
    // In a shop, the careful player's purchase; true when it bought.
    bool shop();
    // At a trading post, "Deal!" or "No deal" as the cards' worth says.
    bool barter();
    // At the anvil and the copy shop, the equipped card worth upgrading or copying most.
    bool upgrade();
    bool copy();
    bool equipcopy(const elements::Equipment& card);
    // After a won fight, the offered reward worth most.
    bool levelup();
    // On the map, the backpack screen opened when what the backpack and the board hold has
    // changed since it was last looked at; on it, the cards BackpackPlan moves, one a drop.
    bool lookinbackpack();
    bool unpack();
    std::string lookedat_;
    bool clicklabel(const std::string& label, std::size_t nth = 0);
    void clickcentre();
    void click(double x, double y);
    void notice();
    void end(std::string how);
    bool runover(const std::string& scene) const;
    std::int32_t wins() const;

    Result result_;
    std::string scene_;
    int frame_ = 0;
    // The frame the screen or the run last moved on, and the frame the next action may come.
    int moved_ = 0;
    int next_ = 0;
    // A press waiting for its release, in window points.
    int releaseat_ = -1;
    double releasex_ = 0, releasey_ = 0;
    std::unique_ptr<FirstFitController> fighter_;
    // The fight under way told, when the run's story is kept.
    bool verbose_ = false;
    std::unique_ptr<FightStory> story_;
    void tell(std::string line);
    // The careful walk of the search player: chests, upgrades and, when hurt, healing
    // taken on the way, each node aimed at once.
    bool detours_ = false;
    std::set<const void*> aimedat_;
    // The fight under way: whom, and the player's hit points last seen in it.
    bool infight_ = false;
    Result::Fight current_;
    std::int32_t fighthp_ = 0;
    void closefight();
    void giveup();
    bool started_ = false;
    std::int32_t winsbefore_ = 0;
    // The player's hit points and node last seen.
    std::int32_t hp_ = 0;
    const void* at_ = nullptr;
    // Last, so that it is gone before the rest: every line the game logs, whichever sink holds the
    // log (the game's file, once open).
    kit::log::LogListener listener_;
};
