/*
 * Runs one step of the fight's command queue and answers whether it is finished; a false answer
 * means the same step is to be run again. execute records the step, sets the pause that follows it
 * and passes it to the handler of its family. The waits are polled this way: they look at the
 * cards, dice and placement counters and, for cards and clean-up, count the time spent so that a
 * stuck animation is passed over. Those timers live in the shared fight state and have to be zero
 * when a wait begins.
 */
#include "elements/turns/CombatCommand.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"
#include "dyn/Std.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/turns/Fight.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "lumenkit/Debug.h"

namespace elements {

namespace {

using CS = Fight;

bool anyanimating(const std::vector<Fighter::CardPtr>& cards) {
    return std::any_of(cards.begin(), cards.end(),
                       [](const Fighter::CardPtr& c) { return c->playinganimation; });
}

// Gives up after limit seconds of waiting, with a warning, so a lost tween never stalls
// the fight.
bool lockedup(double& timer, double limit, const char* phase) {
    // Adds one frame's time per call, so it must be called once a frame. It does not reset the
    // timer after giving up; that is left to the callers.
    timer += Game::state().deltatime;
    if (timer < limit) return false;
    lumenkit::Debug::log(std::string("warning: Game locked up in ") + phase +
                         " phase. Forcing next phase!");
    return true;
}

// Where the cards waited on stand: each one's flight, readiness and the count its countdown
// still has to run.
std::vector<std::int32_t> cardsmark(const std::vector<Fighter::CardPtr>& cards) {
    // Four numbers per card, so two cards give eight. A card added or removed changes the length
    // and therefore counts as a step too.
    std::vector<std::int32_t> mark;
    for (const Fighter::CardPtr& c : cards)
        mark.insert(mark.end(),
                    {c->playinganimation, c->ready, c->reducecountdownby, c->remainingcountdown});
    return mark;
}

// The watchdog's limit runs from the cards' last step, so a wait on many cards, or on a
// long countdown counted down one tick after another, is no lock-up however long it takes.
bool stalled(const std::vector<Fighter::CardPtr>& cards) {
    // A changed mark restarts the clock. A card whose remaining count goes from 5 to 4 after 1.4
    // seconds gets a new 1.5 seconds; only cards that stand still for the whole limit are
    // reported.
    auto& s = CS::state();
    if (auto mark = cardsmark(cards); mark != s.equipmentwaitmark) {
        s.equipmentwaitmark = std::move(mark);
        s.equipmentfreeze = 0;
    }
    return lockedup(s.equipmentfreeze, 1.5, "equipment animation");
}

// Done when both the dice and the cards have reached the number to be placed. The code that queues
// this wait sets endcombatfreeze to zero first, otherwise time left from an earlier fight would
// shorten the 2 seconds.
bool cleanupfinished() {
    const Game::RunState& g = Game::state();
    if (g.diceplaced >= g.dicetoplace && g.equipmentplaced >= g.equipmenttoplace) return true;
    return lockedup(CS::state().endcombatfreeze, 2.0, "endcombat");
}

// Fires the player's countdown cards that have come due; true when none is left to wait on.
bool playercardsdone(const std::shared_ptr<Fighter>& p, const std::shared_ptr<Fighter>& m) {
    // Only the first card that needs attention is handled per call. Cards without a countdown are
    // passed by, as are those with count left or not yet ready.
    for (const Fighter::CardPtr& c : p->equipment) {
        if (c->playinganimation) return false;
        if (c->countdown < 1) continue;
        // Count still to be taken off means the card is mid-step: with 3 remaining and 2 to take
        // off, the wait goes on until the 2 have been worked through.
        if (c->reducecountdownby > 0) return false;
        if (c->remainingcountdown > 0 || !c->ready) continue;
        // The answer after firing is false, so the next call looks at the cards afresh and waits
        // for whatever the use has set going.
        CS::useequipmentifready(c, p, m);
        return false;
    }
    return true;
}

// Waits for the placed dice first, then for both sides' countdown cards. The tutorial event goes
// out only on the call that finishes the wait.
bool diceallocated() {
    const Game::RunState& g = Game::state();
    if (g.diceplaced < g.dicetoplace) return false;
    for (const auto& f : {CS::player(), CS::monster()})
        if (f)
            for (const auto& c : f->getcountdownequipment())
                if (c->reducecountdownby > 0) return false;
    TutorialSwitches::reportevent("playerdicerolled");
    return true;
}

} // namespace

bool CombatCommand::wait(const std::string& condition) {
    auto p = CS::player();
    auto m = CS::monster();
    if (condition == "cleanupfinished") return cleanupfinished();
    if (condition == "monsterequipmentanimating" || condition == "playerequipmentanimating") {
        // A missing fighter ends the wait at once. While the party is changing character the
        // player's side is not done, though the stall limit still applies to it.
        const bool done = condition == "monsterequipmentanimating"
                              ? !m || !anyanimating(m->equipment)
                              : !p || !m || (!Monstermode::changing() && playercardsdone(p, m));
        // When done is false this fighter exists, since a missing one would have made done true;
        // that is why it can be used without a check below.
        const auto& f = condition == "monsterequipmentanimating" ? m : p;
        if (!done && !stalled(f->equipment)) return false;
        // Cleared on both ways out, finished or given up, so the next card wait starts with a full
        // limit and no old mark.
        CS::state().equipmentfreeze = 0;
        CS::state().equipmentwaitmark.clear();
        return true;
    }
    if (condition == "monsterdiceanimating")
        return !m || std::none_of(m->dicepool.begin(), m->dicepool.end(),
                                  [](const auto& d) { return d->playinganimation; });
    if (condition == "diceallocated") return diceallocated();
    if (condition == "equipmentallocated") {
        if (Game::state().equipmentplaced < Game::state().equipmenttoplace) return false;
        TutorialSwitches::reportevent("equipmentready");
        return true;
    }
    if (condition == "keypress") {
        // No screen yet: the message is taken as read at once.
        CS::state().queuedelay = 0;
        return true;
    }
    // Other conditions, the empty one included, finish at once. That makes a wait with empty
    // contents a plain pause, whose length is the command's delay.
    return true;
}

// This list is the gate in front of all handlers: a new command needs its name here as well as a
// handler, or execute drops it with a log line.
bool CombatCommand::known(const std::string& cmd) {
    static const char* names[] = {"announceinnate",
                                  "changezizarava",
                                  "deletesave",
                                  "enemyfleeanytime",
                                  "zizarava_flash",
                                  "message",
                                  "msg",
                                  "monsterspeakfirstwords",
                                  "monsterspeaklastwords",
                                  "monstertidyup",
                                  "monsterturn",
                                  "monsterwin",
                                  "monsterwin_monstermode",
                                  "playerflee",
                                  "playerfleeanytime",
                                  "playertidyup",
                                  "playerturn",
                                  "playerwin",
                                  "playsound",
                                  "playvoice",
                                  "positionfighters",
                                  "removemonstersprite",
                                  "removemonsterstats",
                                  "removeplayersprite",
                                  "returntodungeon",
                                  "returntodungeon_enemyflee",
                                  "returntodungeon_flee",
                                  "returntotitle_afterloss",
                                  "setup_monstermodechangecharacter",
                                  "showmonsterstats",
                                  "startflee",
                                  "tidydice",
                                  "tidyequipment",
                                  "tidyinnate",
                                  "trace",
                                  "wait"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return cmd == n; });
}

bool CombatCommand::execute() {
    CS::State& s = CS::state();
    // Needs the command to be owned by a shared pointer, as the history keeps it alive after it
    // leaves the queue.
    auto me = std::static_pointer_cast<CombatCommand>(shared_from_this());
    // The history has the newest step in front. A step that takes many frames finds itself there
    // and is recorded only on its first run.
    if (s.commandqueuehistory.empty() || s.commandqueuehistory.front() != me) {
        s.commandqueuehistory.insert(s.commandqueuehistory.begin(), me);
        s.trace.push_back(cmd + ": " + contents);
    }
    // Set before the handler runs, so that a handler can override it, as the keypress wait does.
    s.queuedelay = delay;
    // A name nobody queues would hold the head for ever: it is reported and dropped.
    if (!known(cmd)) {
        lumenkit::Debug::log("Unknown combat command skipped: " + toString());
        return true;
    }
    if (cmd == "wait") return wait(contents);
    if (cmd == "monsterturn") return monsterturn(contents);
    if (cmd == "playerturn") return playerturn(contents);
    if (cmd == "monstertidyup") return monstertidyup();
    if (cmd == "playertidyup") return playertidyup();
    if (cmd == "tidydice" || cmd == "tidyequipment" || cmd == "tidyinnate") return tidy(cmd);
    // The end-of-fight family answers false for names it does not handle or when a fighter is
    // missing; the step then goes to presentation, whose answer is final.
    return endoffight(cmd) || presentation(cmd, contents);
}

std::string CombatCommand::toString() const {
    return cmd + ": " + contents + " (" + dyn::Std::formatFloat(delay) + ")";
}

const dyn::Class& CombatCommand::reflection() {
    using C = CombatCommand;
    static const dyn::Class& cls =
        dyn::ClassBuilder<C>("elements.CombatCommand")
            .factory([](std::span<const dyn::Value> a) {
                // An argument that is absent or not a string becomes empty text, so a call with
                // just "tidydice" gives that command with empty contents, no delay and an empty
                // extra value.
                auto text = [&](std::size_t i) {
                    return i < a.size() && a[i].isString() ? a[i].asString() : std::string();
                };
                return std::make_shared<C>(text(0), text(1), a.size() > 2 ? a[2].toFloat() : 0.0,
                                           a.size() > 3 ? a[3] : dyn::Value());
            })
            .field("cmd", &C::cmd)
            .field("contents", &C::contents)
            .field("delay", &C::delay)
            .field("extra", &C::extra)
            .method("execute", &C::execute)
            .method("toString", &C::toString)
            .build();
    return cls;
}

} // namespace elements
