/*
 * Runs the two sides' turns as chains of named phases on the fight's command queue. A phase does
 * its work, queues the phases that follow and returns true; one that returns false has not
 * finished and runs again, as the enemy's search and the player's dice placing do. Each side goes
 * from startturn through jinxes, roll and cards to its moves, then a tidy-up queues its endturn
 * and the other side's startturn. The order in the queue is what keeps the phases apart, so a
 * phase that queues nothing relies on what was queued before it.
 */
#include "ai/MonteCarloTreeSearchAI.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/statuses/JinxApply.h"
#include "elements/statuses/StatusApply.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/Fight.h"
#include "elements/turns/PlayerTurnHooks.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Debug.h"

namespace elements {

namespace {

using CS = Fight;
using AI = ai::MonteCarloTreeSearchAI;
using FighterPtr = std::shared_ptr<Fighter>;

constexpr std::int32_t TOP = 0; // lumenkit.Gfx.TOP
constexpr std::int32_t BOTTOM = lumenkit::AlignNames::BOTTOM;

void queue(const std::string& cmd, const std::string& contents = "", double delay = 0) {
    CS::addcommand(cmd, contents, delay);
}

// The stash statuses' dice: the total to roll more, then the faces they fix.
std::int32_t stashtotal(const Fighter& f) {
    // With a "stash2" of 1 and a "stash6" of 2 this gives 3 more dice; stashfaces then makes the
    // first rolled die a 2 and the next two 6s.
    std::int32_t total = 0;
    for (int i = 1; i <= 6; ++i) total += f.statusvalue("stash" + std::to_string(i));
    return total;
}

void stashfaces(Fighter& f, const std::vector<Fighter::DicePtr>& rolled) {
    // This index runs on across all six kinds, so no die is given two faces.
    std::size_t next = 0;
    for (int i = 1; i <= 6; ++i) {
        const std::string kind = "stash" + std::to_string(i);
        if (!f.hasstatus(kind)) continue;
        // The loop also ends when the dice run out, as reserved dice can make the roll smaller
        // than the stash. The status is removed all the same, so a stash counts for one roll.
        for (std::int32_t k = f.statusvalue(kind); k > 0 && next < rolled.size(); --k)
            rolled[next++]->basevalue = i;
        f.removestatus(kind);
    }
}

std::vector<Fighter::DicePtr> turnroll(Fighter& f, std::int32_t position) {
    // The stash has to be counted before stashfaces removes it.
    std::int32_t count = f.dice + f.extradice + f.bonusdice + stashtotal(f);
    // Reserved dice take the place of rolled ones, for the player only. With 3 dice, 1 extra, a
    // stash of 2 and 2 reserved, 4 are rolled; the count is held at zero when the reserve is
    // larger.
    if (position == BOTTOM) count -= static_cast<std::int32_t>(f.reserveddice.size());
    auto rolled = f.rolldice(std::max(count, 0), position, 0, 0, "diceroll", true);
    if (position == BOTTOM) f.allocatereserveddice();
    stashfaces(f, rolled);
    return rolled;
}

// The party cards dealt for the pick rise on their own; nothing is placed on the grid.
void fetchplayercards(Fighter& p) {
    if (!Monstermode::selecting()) return p.fetchequipment("left");
    Monstermode::fetchmonstercards(p);
    // Both counts are zero, so no card is outstanding when the equipmentallocated wait comes up.
    Game::state().equipmentplaced = Game::state().equipmenttoplace = 0;
}

// The start of a side's turn: dead fighters stop the chain, jinxes come before the roll.
void startphase(const std::string& side, Fighter& f) {
    // The death check comes first because statuses at the start of a turn may have cost the last
    // health. A fighter below 1 queues no phase, so the turn does not go on behind the fight's
    // end.
    CS::checktargetdeath();
    if (f.hp < 1) return;
    // Only the player can flee, and the attempt replaces the whole turn: neither jinxes nor a roll
    // are queued.
    if (side == "playerturn" && CS::state().attempttoflee)
        queue("playerflee");
    else
        queue(side, f.isjinxed() ? "activatejinx" : "rolldice");
}

// The jinx countdown; fired jinxes are shown before the roll.
void activatejinx(const std::string& side, Fighter& f) {
    // The countdown has to run before the list is read, as that list decides whether there is
    // anything to show.
    JinxApply::countdownjinxes(f);
    queue(side, JinxApply::state().jinxes.empty() ? "rolldice" : "animatejinx");
}

bool animatejinx(const std::string& side, const Fighter& f) {
    if (!JinxApply::executejinxes()) return false;
    // A jinx may have felled the fighter; then no roll is queued and the side's turn ends here.
    if (f.hp >= 1) queue("wait", "", CS::scaled(0.6)), queue(side, "rolldice");
    return true;
}

bool monsterphase(const std::string& phase, const FighterPtr& m, const FighterPtr& p) {
    if (phase == "startturn") {
        StatusApply::startturn(*m);
        // The monster loses its silence as its own turn starts; the player's startturn has no such
        // step.
        if (m->hasstatus("silence")) m->removestatus("silence");
        startphase("monsterturn", *m);
    } else if (phase == "activatejinx") {
        activatejinx("monsterturn", *m);
    } else if (phase == "animatejinx") {
        return animatejinx("monsterturn", *m);
    } else if (phase == "rolldice") {
        turnroll(*m, TOP);
        // The two flags are switched together so that one side's cards show at a time; the
        // player's roll sets them the other way round.
        CS::state().showplayerequipment = false;
        CS::state().showmonsterequipment = true;
        queue("monsterturn", "rolldiceanimation");
    } else if (phase == "rolldiceanimation") {
        queue("wait", "diceallocated");
        queue("monsterturn", "fetchequipment");
    } else if (phase == "fetchequipment") {
        m->fetchequipment("right");
        queue("wait", "equipmentallocated");
        queue("monsterturn", "runonstartturnscripts");
        queue("monsterturn", "applyequipmentcurses");
        // The tutorial starts the enemy's thinking itself once it has spoken.
        if (TutorialSwitches::state().wait_beforediceassign) {
            TutorialSwitches::reportevent("wait_beforediceassign");
            // This leaves out both the pause and enemyai_init, so no search starts from here while
            // the tutorial has the word.
            return true;
        }
        queue("wait", "", CS::animscaled(0.4));
        queue("monsterturn", "enemyai_init");
    } else if (phase == "runonstartturnscripts") {
        m->runonstartturnscripts();
    } else if (phase == "applyequipmentcurses") {
        if (m->applyequipmentcurses()) queue("wait", "", 0.25);
    } else if (phase == "enemyai_init") {
        AI::init();
        AI::restart(*m, *p);
        queue("monsterturn", "enemyai_thinking");
    } else if (phase == "enemyai_thinking") {
        // The search may take many runs of this phase; until it is done the phase keeps its place
        // in the queue.
        if (!AI::think()) return false;
        queue("monsterturn", "enemyai_executing");
    } else if (phase == "enemyai_executing") {
        if (!AI::execute(m, p)) return false;
        // The enemy loops between thinking and executing, one move at a time, until a move sets
        // endturn. The search is restarted from the fighters as the last move left them.
        if (!AI::state().endturn) {
            // Every move of the turn gets a search of its own.
            AI::restart(*m, *p);
            queue("monsterturn", "enemyai_thinking");
            return true;
        }
        queue("wait", "", CS::animscaled(0.4));
        queue("monsterturn", "finishturn");
    } else if (phase == "finishturn") {
        // The tutorial queues the tidy-up itself once its boxes are read.
        if (TutorialSwitches::state().wait_beforeendturn)
            TutorialSwitches::reportevent("wait_beforeendturn");
        else
            queue("monstertidyup");
    } else if (phase == "endturn") {
        m->endturn();
        m->prepequipment();
        // Gives the player the innate statuses before the player's startturn phase, which
        // monstertidyup queued right behind this one.
        Fight::startturn(*p);
    } else {
        return false;
    }
    return true;
}

// Her stage rises to her for the words she is about to say and comes down to the board
// after them; the roll runs again once the camera stands still.
bool finalecamera(bool speaking) {
    const auto& zr = ZizaRavaEnemy::state();
    if (!zr.active) return false;
    // The camera already standing where it is wanted ends the back and forth. For a speaking
    // monster the roll phase then runs four times: it scrolls up, prepares the words, scrolls down
    // and at last rolls.
    if (Game::get_combatcamera() == (speaking ? zr.camera_top : zr.camera_bottom)) return false;
    if (speaking)
        ZizaRavaEnemy::scrollup_intro();
    else
        ZizaRavaEnemy::scrolldown_intro();
    // The pause is queued ahead of the repeated roll, so nothing is rolled while the stage moves.
    queue("wait", "", CS::scaled(speaking ? 6.55 : 2.05));
    queue("playerturn", "rolldice");
    return true;
}

// The interactive phase: the mouse places dice through the screen's frame, the phase's
// buttons end it.
bool allocatedice(const FighterPtr& p) { return PlayerTurnHooks::allocatedice(*p); }

// Swaps each die lying on a warrior skill card for a new one at the same spot with the same value,
// so the card is empty and the player starts with free dice.
void reservedicecheck(Fighter& p) {
    for (const auto& card : p.equipment) {
        if (card->skillcard != "warrior") continue;
        // Walks over a copy, because removedice changes the card's own list. The copy also keeps
        // the old die alive after it leaves the pool, and empty slots in it are skipped.
        for (const auto& old : std::vector<Fighter::DicePtr>(card->assigneddice)) {
            if (!old) continue;
            auto fresh = p.rolldice(1, BOTTOM, old->x, old->y);
            // The die's full value becomes the new base value, so what the player saw on it stays
            // the same.
            if (!fresh.empty()) fresh[0]->basevalue = old->get_value();
            std::erase(p.dicepool, old);
            card->removedice(old);
        }
    }
}

void playerendturn(const FighterPtr& p, const FighterPtr& m) {
    CS::state().limitusedthisturn = false;
    p->endturn();
    if (p->hasstatus("extraturn")) {
        p->removestatus("extraturn");
        // playertidyup has already queued the monster's startturn; emptying the queue drops it, so
        // that the player goes again. The delay is cleared too, or it would still hold the new
        // commands.
        CS::clearqueue();
        CS::state().queuedelay = 0;
        queue("wait", "", 0.05);
        queue("playerturn", "startturn");
        Fight::startturn(*p);
        return;
    }
    // The monster's startturn phase is already in the queue, so only its innate statuses are given
    // here.
    Fight::startturn(*m);
    CS::state().showplayerequipment = false;
}

bool playerphase(const std::string& phase, const FighterPtr& p, const FighterPtr& m) {
    if (phase == "startturn") {
        StatusApply::startturn(*p);
        startphase("playerturn", *p);
    } else if (phase == "activatejinx") {
        activatejinx("playerturn", *p);
    } else if (phase == "animatejinx") {
        return animatejinx("playerturn", *p);
    } else if (phase == "rolldice") {
        // The camera comes before preparefirstwords, which acts on the monster, while the question
        // asked here changes nothing and can be repeated.
        if (finalecamera(CombatCommand::speaksfirstwords(*m))) return true;
        if (CombatCommand::preparefirstwords(m)) {
            queue("monsterspeakfirstwords");
            queue("wait", "", CS::scaled(0.8));
            queue("showmonsterstats");
            // The roll is queued again behind the words. By then the monster has spoken, so the
            // next pass goes on to the dice.
            queue("playerturn", "rolldice");
            return true;
        }
        // A turn spent picking the next party member rolls once the member is in.
        if (Monstermode::selecting())
            Monstermode::state().dicesupressed = true;
        else
            turnroll(*p, BOTTOM);
        CS::state().showplayerequipment = true;
        CS::state().showmonsterequipment = false;
        if (ZizaRavaCommands::state().active) {
            ZizaRavaCommands::updaterules();
            ZizaRavaCommands::animate_in();
        }
        queue("playerturn", "rolldiceanimation");
    } else if (phase == "rolldiceanimation") {
        queue("wait", "diceallocated");
        queue("playerturn", "fetchequipment");
    } else if (phase == "fetchequipment") {
        fetchplayercards(*p);
        CS::state().initialstrikecheck = true;
        queue("wait", "equipmentallocated");
        // The order counts: start scripts and curses act on the cards first, then the warrior's
        // dice are freed, and only then may the player place any.
        for (const char* next :
             {"runonstartturnscripts", "applyequipmentcurses", "reservedicecheck", "allocatedice"})
            queue("playerturn", next);
    } else if (phase == "runonstartturnscripts") {
        p->runonstartturnscripts();
    } else if (phase == "applyequipmentcurses") {
        p->applyequipmentcurses();
    } else if (phase == "reservedicecheck") {
        reservedicecheck(*p);
    } else if (phase == "allocatedice") {
        return allocatedice(p);
    } else if (phase == "zizaravascrollup") {
        ZizaRavaEnemy::scrollup_endturn();
    } else if (phase == "endturn") {
        playerendturn(p, m);
    } else {
        return false;
    }
    return true;
}

// An unknown phase would hold the queue for ever: it is reported and skipped.
bool unknownphase(const std::string& side, const std::string& phase) {
    lumenkit::Debug::log("Unknown combat phase skipped: " + side + " " + phase);
    return true;
}

bool knownphase(const std::string& phase, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (phase == n) return true;
    return false;
}

} // namespace

bool CombatCommand::monsterturn(const std::string& phase) {
    // The running phase is recorded before the checks, so the state names it even when it is
    // skipped.
    CS::state().state = "monsterturn:" + phase;
    auto m = CS::monster();
    auto p = CS::player();
    if (!m || !p) return true;
    // These names must match the branches of monsterphase. A phase left out here is skipped with a
    // log line; one listed here without a branch there would return false on each run and hold the
    // queue.
    if (!knownphase(phase, {"startturn", "activatejinx", "animatejinx", "rolldice",
                            "rolldiceanimation", "fetchequipment", "runonstartturnscripts",
                            "applyequipmentcurses", "enemyai_init", "enemyai_thinking",
                            "enemyai_executing", "finishturn", "endturn"}))
        return unknownphase("monsterturn", phase);
    return monsterphase(phase, m, p);
}

bool CombatCommand::playerturn(const std::string& phase) {
    CS::state().state = "playerturn:" + phase;
    auto m = CS::monster();
    auto p = CS::player();
    if (!m || !p) return true;
    // The same rule binds this list to the branches of playerphase.
    if (!knownphase(phase,
                    {"startturn", "activatejinx", "animatejinx", "rolldice", "rolldiceanimation",
                     "fetchequipment", "runonstartturnscripts", "applyequipmentcurses",
                     "reservedicecheck", "allocatedice", "zizaravascrollup", "endturn"}))
        return unknownphase("playerturn", phase);
    return playerphase(phase, p, m);
}

bool CombatCommand::monstertidyup() {
    CS::state().endcombatfreeze = 0;
    // The panel only leaves: the commands stay on for her next turn.
    if (ZizaRavaCommands::state().active) ZizaRavaCommands::animate_out();
    for (const char* c : {"tidydice", "tidyequipment"}) queue(c);
    // The wait stands between the slides and endturn, which prepares the monster's cards again.
    // The monster's endturn must also come before the player's startturn, since it gives the
    // player the innate statuses.
    queue("wait", "cleanupfinished");
    queue("monsterturn", "endturn");
    queue("playerturn", "startturn");
    return true;
}

bool CombatCommand::playertidyup() {
    CS::state().endcombatfreeze = 0;
    if (ZizaRavaCommands::state().active) ZizaRavaCommands::animate_out(true);
    for (const char* c : {"tidydice", "tidyequipment"}) queue(c);
    queue("wait", "cleanupfinished");
    // In the finale the stage scrolls once the board is clear, and the pause lets it move before
    // the player's turn ends.
    if (ZizaRavaEnemy::state().active) {
        queue("playerturn", "zizaravascrollup");
        queue("wait", "", CS::scaled(1.05));
    }
    queue("playerturn", "endturn");
    // An extra turn throws this command away: playerendturn empties the queue and queues the
    // player's own startturn instead.
    queue("monsterturn", "startturn");
    return true;
}

} // namespace elements
