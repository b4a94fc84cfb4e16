#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dyn {
class Class;
}
namespace elements {
class Equipment;
}

// Whether a piece of content is open, derived afresh on every call from the characters'
// played marks, the episodes' wins and the progress flags; and the checks that game events
// push, which complete challenges and keep the report of what a run unlocked.
class ProgressTracking {
public:
    struct State {
        std::int32_t jesterrun = -1; // the run's Jester quest stage, -1 for none
        std::vector<std::string> endgamereport;
        std::map<std::string, bool> charunlockedbefore;
        std::map<std::string, bool> challengecompletebefore;
        void reset() { *this = State(); }
    };
    static State& state();

    // --- Unlock rules ---
    static bool isunlocked(const std::string& id);
    static std::int32_t completedepisodes(std::int32_t level = -1);
    static bool episodecomplete(const std::string& character, const std::string& episodename);
    static std::int32_t numepisodeswon(const std::string& character);
    static std::int32_t gethardbonusroundcount();
    static void checkchallengestatus();
    static void unlock(const std::string& id);

    // --- Checks on game events ---
    static void resetfornewrun();
    static void dicerollchecks();
    static void startturnchecks();
    static void endturnchecks() {}
    static void equipmentusechecks(const elements::Equipment& card);
    static void limitbreakchecks();
    static void enemydefeatedchecks();
    static void failedepisodechecks() { checkpostgame(); }
    static void episodecompletechecks();
    static void markcharacterasplayed();
    static std::string selectepisodecompletecutscene();
    static void checkpostgame();

    static const dyn::Class& reflection();

private:
    static void check(const std::string& id, bool condition);
    static void jesterquest();
    static std::string jesterlockedcutscene();
    static std::string jesterunlockedcutscene();
};
