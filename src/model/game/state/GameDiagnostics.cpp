/*
 * Builds a plain-text report of the fight and writes it to the log in one trace call. Helpers turn
 * a card or a die into a line, the part builders join those lines for a fighter or the command
 * queue, and tracediagnostics puts the parts together and adds the dice total. The state is only
 * read.
 */
#include <string>

#include "dyn/Std.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/Fight.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"

namespace {

using elements::Fighter;

std::string flag(bool b) { return b ? "true" : "false"; }

// A slot shows its die's value, or x while empty. The dice list may be shorter than the slots, and
// places past its end count as empty: three slots with a 4 in the first give "slots: [4,x,x], ".
// The trailing comma leads into the next item of the card's line.
std::string slotsof(const elements::Equipment& c) {
    if (c.slots.empty()) return "";
    std::string out = "slots: [";
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
        if (i) out += ",";
        const bool held = i < c.assigneddice.size() && c.assigneddice[i];
        out += held ? std::to_string(c.assigneddice[i]->basevalue) : "x";
    }
    return out + "], ";
}

std::string cardline(const elements::Equipment& c) {
    std::string out = c.name + " (ready: " + flag(c.ready) + ", " + slotsof(c) +
                      "in animation: " + flag(c.playinganimation);
    // The reuse details appear only for a nonzero count, negative ones included.
    if (c.reuseable != 0)
        out += ", reuseable: " + std::to_string(c.reuseable) + " (" +
               dyn::Std::formatFloat(c.reuseableanimation) + ", " + std::to_string(c.usesleft) +
               ", " + std::to_string(c.reuseableoriginalx) + ", " +
               std::to_string(c.reuseableoriginaly) + ")";
    return out + ")";
}

// The die holds its card weakly, so a card that no longer exists reads as unassigned.
std::string dieline(const Fighter& f, const elements::Dice& d) {
    auto card = d.assigned.lock();
    return f.name + " dice: " + std::to_string(d.basevalue) + ", " +
           (card ? "assigned to slot " + std::to_string(d.assignedposition) + " of " + card->name
                 : std::string("unassigned"));
}

std::string fighterpart(const Fighter& f) {
    // An empty line sets the fighter apart from the text before it.
    std::string out = Game::adddiagnostic("");
    out += Game::adddiagnostic("Character: " + f.name);
    out += Game::adddiagnostic("HP: " + std::to_string(f.hp) + "/" + std::to_string(f.maxhp));
    out += Game::adddiagnostic("Equipment: (" + std::to_string(f.equipment.size()) + " equipped)");
    for (const auto& c : f.equipment) out += Game::adddiagnostic(cardline(*c));
    for (const auto& d : f.dicepool) out += Game::adddiagnostic(dieline(f, *d));
    return out;
}

std::string queuepart() {
    const elements::Fight::State& s = elements::Fight::state();
    std::string out = Game::adddiagnostic("Combat state:");
    out += Game::adddiagnostic("Queuedelay: " + dyn::Std::formatFloat(s.queuedelay));
    for (std::size_t i = 0; i < s.commandqueue.size(); ++i) {
        // Only the front command is marked: "Next" while the delay is above zero, "Current" once
        // it has run out.
        const std::string prefix = i ? "" : s.queuedelay > 0 ? "Next -> " : "Current -> ";
        out += Game::adddiagnostic(prefix + s.commandqueue[i]->toString());
    }
    if (s.commandqueue.empty()) out += Game::adddiagnostic("[Command Queue is empty]");
    return out;
}

} // namespace

std::string Game::adddiagnostic(const std::string& line) { return line + "\n"; }

void Game::tracediagnostics() {
    std::string text = adddiagnostic("Diagnostic info:");
    text += adddiagnostic("=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-");
    // The queue exists while a fight is under way.
    if (elements::Fight::state().combatmode) text += queuepart();
    text +=
        adddiagnostic(kit::tween::Tweens::shared().running() > 0 ? "Actuate tweens are running"
                                                                 : "No Actuate tweens are running");
    std::string values;
    std::size_t total = 0;
    for (const auto& f : {player(), monster()}) {
        if (!f) continue;
        text += fighterpart(*f);
        for (const auto& d : f->dicepool) {
            // The count is tested before it grows, so the first die gets no comma: 3 and 5 give
            // "3,5" and a total of 2.
            if (total++) values += ',';
            values += std::to_string(d->basevalue);
        }
    }
    text += adddiagnostic("");
    text += adddiagnostic("Total Dice on board: " + std::to_string(total) + ", values: [" + values +
                          "]");
    kit::log::Log::trace(text);
}
