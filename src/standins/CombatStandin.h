#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Value.h"

namespace elements {
class CombatCommand;
class Equipment;
class Fighter;
} // namespace elements
class CombatController;
namespace ai {
class AIArena;
struct AIFighter;
} // namespace ai

// The fight screen's share of a fight until the screen exists (combat screens:
// states.Combat): the command queue and its runner, the turn and flee bookkeeping, the
// death check, using a ready card, and where the fight left to.
class CombatStandin {
public:
    using CommandPtr = std::shared_ptr<elements::CombatCommand>;

    struct State {
        std::vector<CommandPtr> commandqueue;
        std::vector<CommandPtr> commandqueuehistory; // most recent first
        double queuedelay = 0;
        std::string state;
        std::string turn;
        std::int32_t turncount = 0;
        std::int32_t fleedelay = 0;
        bool canflee = true;
        bool attempttoflee = false;
        bool forcescenechange = false;
        double endcombatfreezekludge = 0;
        double equipmentfreezekludge = 0;
        bool playerhaswoncombat = false;
        bool preventfurtheractions = false;
        bool limitusedthisturn = false;
        bool isconfused = false;
        // What each card's countdown had left when the fight last saw it, by card name.
        std::map<std::string, std::int32_t> countdownmemory;
        // The witch picks a spell slot: no die may be picked up meanwhile.
        bool selectspellslotmode = false;
        bool showplayerequipment = false;
        bool showmonsterequipment = false;
        bool combatmode = false;
        // Seconds on the "infinite" status's timer; a new such status restarts it.
        double infinitecounter = 0;
        std::string message;
        // Where the fight went when it ended: "levelup", "title" or "dungeon".
        std::string scene;
        // Every command run, as "cmd: contents", once each: the fight's turn history.
        std::vector<std::string> trace;
        std::shared_ptr<CombatController> controller;
        void reset() { *this = State(); }
    };
    static State& state();

    static void startcombat(const std::shared_ptr<CombatController>& controller);
    static void addcommand(const std::string& cmd, const std::string& contents = "",
                           double delay = 0, const dyn::Value& extra = {});
    // Replaces the queue by an empty one.
    static void clearqueue();
    // One frame of the fight: the queue runner, then every card and die of both fighters.
    static void update();
    static void runqueue();
    static void updateboard();
    static void showwords();
    static void updatestatuses();
    // What drawing a counter card's locked slot does each frame (combat display: the card
    // overlays), done here since the fight is not drawn: the card opens once counted up.
    static void unlockstep(elements::Equipment& card);
    // Queues the end of the fight when a fighter has no health left.
    static void checktargetdeath();
    // Uses the card when its slots are full, it is ready and the fight allows it now.
    static bool useequipmentifready(const std::shared_ptr<elements::Equipment>& card,
                                    const std::shared_ptr<elements::Fighter>& actor,
                                    const std::shared_ptr<elements::Fighter>& target,
                                    bool countdown = false);
    // True when the fighter has no die left to place and nothing moving.
    static bool fighterisdone(const elements::Fighter& f);
    static std::shared_ptr<elements::Fighter> player();
    static std::shared_ptr<elements::Fighter> monster();
    // A speed-scaled pause and an animation-scaled one.
    static double scaled(double seconds);
    static double animscaled(double seconds);

    // --- blocks and shocks (CombatStandinBlocks.cpp) ---
    // The block rules on simulated fighters: the damage that gets through; may use up the
    // target's shield.
    static std::int32_t applyphysicalblock_simulation(const ai::AIArena& arena,
                                                      const ai::AIFighter* attacker,
                                                      ai::AIFighter& target, std::int32_t damage);
    static bool statusappliestodice(std::string_view status);
    static bool statusappliestoequipment(std::string_view status);
    // Lifts a card's shock once its unshock slots are filled.
    static bool unshockequipmentifready(const std::shared_ptr<elements::Equipment>& card);
};
