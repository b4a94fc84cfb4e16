/*
 * Runs a fight as a queue of commands worked off frame by frame. startcombat resets the shared
 * state and queues the first commands; update then runs the queue, the board and the monster's
 * words, in that order. A command stays at the front until its execute returns true, and a delay
 * holds back the queue while statuses, cards and dice go on. Once the queue is empty, the death
 * check can queue the end of the fight.
 */
#include "standins/CombatStandin.h"

#include "displayobjects/TooltipManager.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/statuses/JinxApply.h"
#include "elements/statuses/StatusApply.h"
#include "elements/turns/CombatCommand.h"
#include "game/app/BuildConfig.h"
#include "game/state/Game.h"
#include "lumenkit/Gfx.h"
#include "standins/CombatController.h"
#include "standins/EquipmentStandin.h"
#include "standins/Standins.h"
#include "states/Combat.h"

CombatStandin::State& CombatStandin::state() {
    static State s;
    return s;
}

std::shared_ptr<elements::Fighter> CombatStandin::player() {
    return std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
}

std::shared_ptr<elements::Fighter> CombatStandin::monster() {
    return std::dynamic_pointer_cast<elements::Fighter>(Game::get_monster());
}

double CombatStandin::scaled(double seconds) { return seconds / BuildConfig::state().speed; }

// With both speeds at 2, a pause of 1 second becomes 0.25.
double CombatStandin::animscaled(double seconds) {
    return seconds / (EquipmentStandin::animationspeed * BuildConfig::state().speed);
}

namespace {

// The deck starts the fight shuffled in its discard pile; the spellbook's slots are empty.
void startmechanics(elements::Fighter& p) {
    if (p.layout == elements::EquipmentLayout::DECK) {
        // This is a reference, so the assignment below changes the deck's own state, and does so
        // before newcombat runs.
        std::string& style = elements::DeckPublic::state().snapstyle;
        if (style == "cards") style = "discard";
        elements::Deck::newcombat();
    } else if (p.layout == elements::EquipmentLayout::SPELLBOOK) {
        elements::Spellbook::cleanup();
    }
}

} // namespace

void CombatStandin::startcombat(const std::shared_ptr<CombatController>& controller) {
    State& s = state();
    // The reset replaces the whole state, so controller and combatmode have to be set after it.
    s.reset();
    states::Combat::state().reset();
    s.controller = controller;
    s.combatmode = true;
    Standins::state().combatmode = true;
    elements::JinxApply::reset();
    auto p = player();
    auto m = monster();
    if (!p || !m) return;
    startmechanics(*p);
    p->resetturnhistory();
    m->resetturnhistory();
    // The gauge's first frame registers the player's limit-break tooltip anew.
    displayobjects::TooltipManager::removetooltip(elements::Fighter::LIMITTOOLTIP);
    addcommand("positionfighters");
    // With an innate, the turn is not started here: only the announcement is queued, behind the
    // positioning.
    if (!m->innate.empty()) {
        addcommand("announceinnate");
        return;
    }
    states::Combat::startturn(*p);
    addcommand("playerturn", "rolldice");
}

void CombatStandin::addcommand(const std::string& cmd, const std::string& contents, double delay,
                               const dyn::Value& extra) {
    state().commandqueue.push_back(
        std::make_shared<elements::CombatCommand>(cmd, contents, delay, extra));
}

void CombatStandin::clearqueue() { state().commandqueue = {}; }

// The statuses that act every frame, and a jinx play-out begun in the middle of a turn.
void CombatStandin::updatestatuses() {
    auto p = player();
    auto m = monster();
    if (p) elements::StatusApply::update(*p);
    if (p) p->update();
    if (m) m->update();
    if (elements::JinxApply::state().midturnjinx) elements::JinxApply::executejinxes();
    elements::JinxApply::drawjinxes();
}

void CombatStandin::update() {
    runqueue();
    updateboard();
    showwords();
}

// What the screen draws of the monster's words, once the player had the chance to click;
// a fight with no drawing set up has nobody reading, and takes the words as said.
void CombatStandin::showwords() {
    auto m = monster();
    if (!m) return;
    if (!lumenkit::Gfx::state().starlingassets) {
        if (m->firstwordstate == 1) m->firstwordstate = 2;
        if (m->lastwordstate == 1) m->lastwordstate = 2;
        return;
    }
    const bool speaking = m->firstwordstate == 1 || m->lastwordstate == 1;
    if (auto c = state().controller) c->listen(*m, speaking);
    m->showfirstandlastwords();
}

void CombatStandin::runqueue() {
    State& s = state();
    updatestatuses();
    // The frame that brings the delay to zero still returns: with 0.25 left and frames of 0.1,
    // three frames pass and the fourth can run a command.
    if (s.queuedelay > 0) {
        s.queuedelay = std::max(0.0, s.queuedelay - Game::state().deltatime);
        return;
    }
    if (s.commandqueue.empty()) {
        checktargetdeath();
        return;
    }
    // The copied pointer keeps the command alive even if the queue is emptied while it runs. The
    // front is compared again afterwards so that no other command is erased in its place; a
    // command that returns false stays and is tried again.
    CommandPtr head = s.commandqueue.front();
    if (head->execute() && !s.commandqueue.empty() && s.commandqueue.front() == head)
        s.commandqueue.erase(s.commandqueue.begin());
}

// Cards count down and animate, dice follow their slots: every frame, as on the screen.
void CombatStandin::updateboard() {
    for (const auto& f : {player(), monster()}) {
        if (!f) continue;
        auto cards = f->updatedcards();
        // The list is a local copy, so the stolen card is updated here without joining the
        // fighter's own cards.
        if (f->hasstolencard && f->stolencard) cards.push_back(f->stolencard);
        for (const auto& c : cards) {
            c->update();
            if (c->locked >= 1 && !c->unlockedthisturn) unlockstep(*c);
        }
        auto dice = f->dicepool;
        for (const auto& d : dice) d->update();
    }
}

// The locked slot's timer: a card counted up to its lock opens as the flash fades.
void CombatStandin::unlockstep(elements::Equipment& card) {
    if (card.unlockflash <= 0) return;
    card.unlockflash -= Game::state().deltatime;
    // With 0.35 left and a frame of 0.1 the flash falls to 0.25, and the card opens if unlocked
    // has reached locked. The flag set here then stops updateboard from calling this again for the
    // card.
    if (card.unlockflash < 0.3 && card.unlocked >= card.locked && !card.unlockedthisturn) {
        card.unlockedthisturn = true;
        card.animate("unlock");
    }
    if (card.unlockflash < 0) card.unlockflash = 0;
}

void CombatStandin::checktargetdeath() {
    State& s = state();
    // The queue must be empty, so commands still waiting finish before a death counts, and an end
    // already queued is not queued again.
    if (!s.combatmode || !s.commandqueue.empty() || s.playerhaswoncombat || !s.scene.empty())
        return;
    auto p = player();
    auto m = monster();
    if (!p || !m) return;
    // The player is tested first: when both fighters are below 1, the monster wins.
    if (p->hp < 1)
        addcommand("monsterwin");
    else if (m->hp < 1)
        addcommand("playerwin");
}

bool CombatStandin::useequipmentifready(const std::shared_ptr<elements::Equipment>& card,
                                        const std::shared_ptr<elements::Fighter>& actor,
                                        const std::shared_ptr<elements::Fighter>& target,
                                        bool countdown) {
    State& s = state();
    if (!card || !actor || !target || s.preventfurtheractions) return false;
    if (!card->ready || card->playinganimation) return false;
    // A countdown card fires when its count ran out; its countdown slot stays open.
    if (countdown ? card->remainingcountdown > 0 : card->get_slotsfree() > 0) return false;
    // A card with a countdown needs the countdown flag: with 0 remaining and a slot still free it
    // fires with the flag and is refused without it.
    if (card->countdown > 0 && !countdown) return false;
    elements::StatusApply::applyalternatereequipnext(*actor, *card);
    card->doequipmentaction(actor, target, 1, card->assigneddice);
    return true;
}

bool CombatStandin::fighterisdone(const elements::Fighter& f) {
    // A die assigned to a card that still exists no longer counts as left to place, but a die in
    // motion holds the answer at false either way.
    for (const auto& d : f.dicepool)
        if (d->playinganimation || (d->available() && d->assigned.expired())) return false;
    return true;
}
