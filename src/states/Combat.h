#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
class Print;
class RemixBar;
} // namespace displayobjects
namespace elements {
class CombatCommand;
class Dice;
class Equipment;
enum class DiceSlotType;
class Fighter;
} // namespace elements
namespace ai {
class AIArena;
struct AIFighter;
} // namespace ai

namespace states {

// The fight screen. Every phase of a fight is a queued command; the head of the queue is the
// fight's current mode, and update runs it once a frame unless a delay holds the queue.
class Combat : public dyn::Reflected {
public:
    using CommandPtr = std::shared_ptr<elements::CombatCommand>;
    using FighterPtr = std::shared_ptr<elements::Fighter>;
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
        // The flee prompt's left edge (tweened through the pointer) and whether it is shown.
        std::shared_ptr<double> flee_x = std::make_shared<double>(FLEE_HIDDENX);
        bool flee_showprompt = false;
        std::shared_ptr<displayobjects::LumenkitSprite> flee_backing;
        bool attempttoflee = false;
        bool forcescenechange = false;
        double endcombatfreezekludge = 0;
        double equipmentfreezekludge = 0;
        bool playerhaswoncombat = false;
        // A fighter fell and the fight's end is queued.
        bool endqueued = false;
        bool defeatmonstertoneplayed = false;
        bool preventfurtheractions = false;
        std::int32_t limitusedthisturn = 0;
        bool limitbreaksfx = false;
        // The flourish over the gauge as the limit break becomes ready.
        std::shared_ptr<displayobjects::AnimatedAESprite> limitbreakanimation;
        // The panel naming the enemy's innate traits.
        std::shared_ptr<displayobjects::LumenkitSprite> innatebackground;
        std::shared_ptr<displayobjects::Print> innatetextfield;
        // The run's rule changes, while the rule-change mode is on.
        std::shared_ptr<displayobjects::RemixBar> remixbar;
        double limitbreakposition = 0;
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
        // Seconds the centre message has shown: it blinks on them.
        double messagetime = 0;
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
    // "states.Combat": the scene operations and the queue, by name.
    static const dyn::Class& reflection();

    // --- the queue (CombatQueue.cpp) ---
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
    // What drawing a counter card's locked slot does each frame: the card opens once
    // counted up, also when nothing draws the fight.
    static void unlockstep(elements::Equipment& card);
    // Queues the end of the fight in place of the rest of the queue when a fighter has no
    // health left and no saving status (CombatDeath.cpp).
    static void checktargetdeath();
    // Whether the head of the queue is a phase in which cards may fire.
    static bool firingallowed();
    // Uses the card when its slots are full, it is ready and the fight allows it now.
    static bool useequipmentifready(const std::shared_ptr<elements::Equipment>& card,
                                    const FighterPtr& actor, const FighterPtr& target,
                                    bool countdown = false);
    // True when the fighter has no die left to place and nothing moving.
    static bool fighterisdone(const elements::Fighter& f);
    static FighterPtr player();
    static FighterPtr monster();
    // A speed-scaled pause and an animation-scaled one.
    static double scaled(double seconds);
    static double animscaled(double seconds);

    // --- dice placement (CombatDice.cpp) ---
    // Whether the die's face, its modifier not counted, suits the slot kind.
    static bool dicematchesslot(const elements::Dice& die, elements::DiceSlotType kind);
    // Places a die released over the card in the slot under it, and fires the card when full.
    static void dropdiceonequipment(const std::shared_ptr<elements::Dice>& die,
                                    const std::shared_ptr<elements::Equipment>& card);
    // Tints a dragged die white over a slot that takes it, red over one that does not.
    static void showhighlightonequipment(const std::shared_ptr<elements::Dice>& die,
                                         const std::shared_ptr<elements::Equipment>& card);
    // The cards a die may be dropped on: the board, the stolen card, the deck's skill card.
    static std::vector<std::shared_ptr<elements::Equipment>> droptargets();
    // Each frame: the dragged die is dropped on release and highlighted while held.
    static void dragdice();

    // --- drawing (CombatDraw.cpp) ---
    static bool playerallocating();
    // The fight as the screen shows it: background, fighters, cards, buttons, dice, message.
    static void draw();
    static void drawoverlays();

    // --- fleeing (CombatFlee.cpp) ---
    // Slide the prompt asking whether to run away in or out.
    static void showfleeprompt();
    static void hidefleeprompt();
    // True while the prompt slides.
    static bool intween();
    // Each frame: the prompt and its button, closed when the mouse leaves it.
    static void drawfleeprompt();

    // --- the enemy-move preview (CombatPreview.cpp) ---
    // Whether nothing on the board moves, so the preview may open.
    static bool canpreviewmoves();
    // Slide the player's cards and dice away and the enemy's cards in, and back.
    static void previewenemymoves();
    static void endpreviewenemymoves();

    // --- the low-health warning (CombatWarning.cpp) ---
    // Each frame: the warning sounds while the player is low and both still stand.
    static void lowhealthcheck();
    // Start and end sounds always come in pairs.
    static void startlowhealthwarning();
    static void stoplowhealthwarning();

    // --- the witch's slot choice (CombatSpellSlot.cpp) ---
    // A click while a cast spell waits for its slot summons it into the slot under the mouse.
    static void choosespellslot();

    // --- the limit break (CombatLimit.cpp) ---
    // Each frame: the ready sound once per charge, and a click on the full bar fires it.
    static void limitbreak();
    // Fires the player's limit break when it is ready and the player is not silenced.
    static bool firelimitbreak();
    // Restarts the flourish; it hides itself when done.
    static void showlimitbreakanimation();
    static void preparelimitbreakanimation();
    static void drawlimitbreakanimation();
    // What the gauge must reach for the next limit break.
    static std::int32_t nextlimitcost(std::int32_t maxhp);

    // --- starting and leaving (CombatStart.cpp) ---
    // Prepares a fight of the player against the enemy.
    static void startcombat(const FighterPtr& enemy);
    // Leaves the fight for the screen of that name ("levelup", "title", "dungeon"): the
    // running update stops after the command that called it.
    static void changescene(const std::string& screen, const std::string& mode = "");
    // Whether the scene list runs the fight; a simulated fight belongs to no run and
    // leaves neither saves nor screens behind.
    static bool onscenelist();
    static void init();
    static void reset();
    static void screeninit();
    static void decompose();
    // A style change during the fight builds the screen's objects anew.
    static void rebuildscreen();
    // Remember a re-created card's countdown: the jester's skill card, a stolen card.
    // A fighter's cards as a fight starts them: countdowns full, nothing used or charged.
    static void freshcards(elements::Fighter& f);
    static void resetjesterdeckcountdown(const elements::Equipment& card);
    static void resetstolencardcountdown(const elements::Equipment& card);

    // --- blocks and innate statuses (Combat.cpp) ---
    // The damage left after the target's blocks; may wear down or remove its "shield".
    // An attacker with "pierce" deals the damage unchanged.
    static std::int32_t applyphysicalblock(const elements::Fighter* attacker,
                                           elements::Fighter& target, std::int32_t damage);
    // Gives the side ("player" or "enemy") the rules' innate statuses: a status it holds
    // grows by the amount. Those marked first-turn-only come only when firstturn is set.
    static void applyinnatestats(const std::string& side, bool firstturn = false);
    // Starts the fighter's turn and gives it its innate statuses, with the first-turn-only
    // ones on its first turn of the fight.
    static void startturn(elements::Fighter& fighter);

    // --- the same rules on the enemy AI's simulated fight (CombatSimulation.cpp) ---
    static std::int32_t applyphysicalblock_simulation(const ai::AIArena& arena,
                                                      const ai::AIFighter* attacker,
                                                      ai::AIFighter& target, std::int32_t damage);
    static bool statusappliestodice(std::string_view status);
    static bool statusappliestoequipment(std::string_view status);
    // Lifts a card's shock once its unshock slots are filled.
    static bool unshockequipmentifready(const std::shared_ptr<elements::Equipment>& card);

    // --- fury's second use (CombatRepeat.cpp) ---
    // The card, else the actor's last used one, slides home and fires again; the second
    // form fires the last used card at once, wherever it lies. Either throws without one.
    static void repeatlastaction(const dyn::InstancePtr& actor, const dyn::InstancePtr& target,
                                 const std::shared_ptr<elements::Equipment>& card = nullptr);
    static void repeatlastaction_fromanyposition(const dyn::InstancePtr& actor,
                                                 const dyn::InstancePtr& target);
};

} // namespace states
