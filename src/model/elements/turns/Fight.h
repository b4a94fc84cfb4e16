#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Value.h"

namespace ai {
class AIArena;
struct AIFighter;
} // namespace ai

namespace elements {

class CombatCommand;
class Dice;
class Equipment;
enum class DiceSlotType;
class Fighter;

// The fight's rules and its run: the command queue whose head is the fight's current mode,
// whose turn it is, the countdowns and the flee and limit rules. Nothing here draws; what
// only the fight screen can do it asks of it through FightHooks.
class Fight {
public:
    using CommandPtr = std::shared_ptr<CombatCommand>;
    using FighterPtr = std::shared_ptr<Fighter>;
    // The flee prompt's place: parked off the left edge, shown near the top left.
    static constexpr double FLEE_HIDDENX = -960, FLEE_SHOWNX = 60, FLEE_Y = 90;

    struct State {
        std::vector<CommandPtr> commandqueue;
        std::vector<CommandPtr> commandqueuehistory; // most recent first
        double queuedelay = 0;
        // "cmd:contents" of the running step.
        std::string state;
        // "player" or "monster".
        std::string turn;
        std::int32_t turncount = 0;
        // Turns each side has started since startcombat: the first gets the first-turn rules.
        std::int32_t playerturns = 0, enemyturns = 0;
        std::int32_t fleedelay = 0;
        bool canflee = false;
        // The flee prompt's left edge (tweened through the pointer) and whether it is shown:
        // the turn's flee flag follows it.
        std::shared_ptr<double> flee_x = std::make_shared<double>(FLEE_HIDDENX);
        bool flee_showprompt = false;
        bool attempttoflee = false;
        bool forcescenechange = false;
        double endcombatfreeze = 0;
        double equipmentfreeze = 0;
        // How the cards a wait is on stood when it last saw them step on.
        std::vector<std::int32_t> equipmentwaitmark;
        bool playerhaswoncombat = false;
        // A fighter fell and the fight's end is queued.
        bool endqueued = false;
        bool defeatmonstertoneplayed = false;
        bool preventfurtheractions = false;
        std::int32_t limitusedthisturn = 0;
        bool limitbreaksfx = false;
        bool isconfused = false;
        bool initialstrikecheck = false;
        bool showgold = false;
        bool playerlowhealthwarning = false;
        bool previewingequipment = false, previewtransition = false;
        // What each card's countdown had left when the fight last saw it, by card name.
        std::map<std::string, std::int32_t> countdownmemory;
        // The witch picks a spell slot: no die may be picked up meanwhile.
        bool selectspellslotmode = false;
        bool showplayerequipment = false;
        bool showmonsterequipment = false;
        bool combatmode = false;
        // Seconds on the "infinite" status's timer; a new such status restarts it.
        double infinitecounter = 0;
        bool showmessage = false;
        std::string message;
        // Set while the scene list runs the fight: each frame then draws and reads the mouse.
        bool onscreen = false;
        std::string scriptstate;
        // Set by another screen that prepared the fight's background already.
        bool assetspreloaded = false;
        // Where the fight went when it ended: "levelup", "title" or "dungeon".
        std::string scene;
        // Every command run, as "cmd: contents", once each: the fight's turn history.
        std::vector<std::string> trace;
        void reset() { *this = State(); }
    };
    static State& state();

    // --- the queue (FightQueue.cpp) ---
    static void addcommand(const std::string& cmd, const std::string& contents = "",
                           double delay = 0, const dyn::Value& extra = {});
    // Replaces the queue by an empty one.
    static void clearqueue();
    // The head of the queue, unless a delay holds it.
    static void runqueue();
    // The statuses that act every frame and the fighters' own updates.
    static void updatestatuses();
    // Dice follow their slots, and the one under the mouse and the one dragged count in.
    static void updatedice();
    // Cards count down and animate.
    static void updatecards();
    // Both, cards first: a frame of the board when no queue runs between them.
    static void updateboard();
    // What drawing a counter card's locked slot does each frame: the card opens once
    // counted up, also when nothing draws the fight.
    static void unlockstep(Equipment& card);
    // Whether the head of the queue is a phase in which cards may fire.
    static bool firingallowed();
    // Whether the player is placing dice.
    static bool playerallocating();
    // Uses the card when it is ready, its slots are full (a countdown card: counted down)
    // and the head of the queue is a phase in which cards fire.
    static bool useequipmentifready(const std::shared_ptr<Equipment>& card, const FighterPtr& actor,
                                    const FighterPtr& target);
    // True when no free die of the fighter fits a slot of a card that can still take one
    // (skill cards aside) and, with the check, no card is still animating.
    static bool fighterisdone(const Fighter& f, bool animationcheck = true);
    static FighterPtr player();
    static FighterPtr monster();
    // A speed-scaled pause and an animation-scaled one.
    static double scaled(double seconds);
    static double animscaled(double seconds);

    // --- the fight's end (FightDeath.cpp) ---
    // Queues the end of the fight in place of the rest of the queue when a fighter has no
    // health left and no saving status.
    static void checktargetdeath();

    // --- dice and cards on the board (FightBoard.cpp) ---
    // Whether the die's face, its modifier not counted, suits the slot kind.
    static bool dicematchesslot(const Dice& die, DiceSlotType kind);
    // The cards a die may be dropped on: the board, the stolen card, the deck's skill card.
    static std::vector<std::shared_ptr<Equipment>> droptargets();
    // Whether nothing on the board moves, so the enemy-move preview may open.
    static bool canpreviewmoves();
    // What the gauge must reach for the next limit break.
    static std::int32_t nextlimitcost(std::int32_t maxhp);
    // A fighter's cards as a fight starts them: countdowns full, nothing used or charged.
    static void freshcards(Fighter& f);
    // Remember a re-created card's countdown: the jester's skill card, a stolen card.
    static void resetjesterdeckcountdown(const Equipment& card);
    static void resetstolencardcountdown(const Equipment& card);

    // --- the low-health warning (FightWarning.cpp) ---
    // Each frame: the warning sounds while the player is low and both still stand.
    static void lowhealthcheck();
    // Start and end sounds always come in pairs.
    static void startlowhealthwarning();
    static void stoplowhealthwarning();

    // --- blocks and innate statuses (FightBlocks.cpp) ---
    // The damage left after the target's blocks; may wear down or remove its "shield".
    // An attacker with "pierce" deals the damage unchanged.
    static std::int32_t applyphysicalblock(const Fighter* attacker, Fighter& target,
                                           std::int32_t damage);
    // Gives the side ("player" or "enemy") the rules' innate statuses: a status it holds
    // grows by the amount. Those marked first-turn-only come only when firstturn is set.
    static void applyinnatestats(const std::string& side, bool firstturn = false);
    // Starts the fighter's turn and gives it its innate statuses, with the first-turn-only
    // ones on its first turn of the fight.
    static void startturn(Fighter& fighter);

    // --- the same rules on the enemy AI's simulated fight (FightSimulation.cpp) ---
    static std::int32_t applyphysicalblock_simulation(const ai::AIArena& arena,
                                                      const ai::AIFighter* attacker,
                                                      ai::AIFighter& target, std::int32_t damage);
    static bool statusappliestodice(std::string_view status);
    static bool statusappliestoequipment(std::string_view status);
    // Lifts a card's shock once its unshock slots are filled.
    static bool unshockequipmentifready(const std::shared_ptr<Equipment>& card);

    // --- fury's second use (FightRepeat.cpp) ---
    // The card, else the actor's last used one, slides home and fires again; the second
    // form fires the last used card at once, wherever it lies. Either throws without one.
    static void repeatlastaction(const dyn::InstancePtr& actor, const dyn::InstancePtr& target,
                                 const std::shared_ptr<Equipment>& card = nullptr);
    static void repeatlastaction_fromanyposition(const dyn::InstancePtr& actor,
                                                 const dyn::InstancePtr& target);

    // --- what the fight screen does for the rules (FightScreenCalls.cpp, via FightHooks) ---
    // Leaves the fight for the screen of that name ("levelup", "title", "dungeon"): the
    // running update stops after the command that called it.
    static void changescene(const std::string& screen, const std::string& mode = "");
    // Whether the scene list runs the fight; a simulated fight belongs to no run and
    // leaves neither saves nor screens behind.
    static bool onscenelist();
    // The floor's node starts a fight against the enemy and opens its screen.
    static void openfight(const FighterPtr& enemy);
    // A style change during the fight builds the screen's objects anew.
    static void rebuildscreen();
    static void showfleeprompt();
    static void previewenemymoves();
    static void endpreviewenemymoves();
};

} // namespace elements
