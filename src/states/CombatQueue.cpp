#include "states/Combat.h"

#include <algorithm>

#include "displayobjects/TooltipManager.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/Equipment.h"
#include "elements/display/FighterWords.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/statuses/JinxApply.h"
#include "elements/statuses/StatusApply.h"
#include "elements/turns/CombatCommand.h"
#include "game/config/AnimationPace.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"

namespace states {

std::shared_ptr<elements::Fighter> Combat::player() {
    return std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
}

std::shared_ptr<elements::Fighter> Combat::monster() {
    return std::dynamic_pointer_cast<elements::Fighter>(Game::get_monster());
}

double Combat::scaled(double seconds) { return seconds / BuildConfig::state().speed; }

double Combat::animscaled(double seconds) {
    return seconds / (AnimationPace::current().animationspeed * BuildConfig::state().speed);
}

void Combat::addcommand(const std::string& cmd, const std::string& contents, double delay,
                        const dyn::Value& extra) {
    state().commandqueue.push_back(
        std::make_shared<elements::CombatCommand>(cmd, contents, delay, extra));
}

void Combat::clearqueue() { state().commandqueue = {}; }

// The statuses that act every frame, and a jinx play-out begun in the middle of a turn.
void Combat::updatestatuses() {
    auto p = player();
    auto m = monster();
    if (p) elements::StatusApply::update(*p);
    if (p) p->update();
    if (m) m->update();
    if (elements::JinxApply::state().midturnjinx) elements::JinxApply::executejinxes();
    elements::JinxApply::drawjinxes();
}

namespace {

// A skill card, or a card with a skill button open, fires through its button only.
bool pressedonly(const std::shared_ptr<elements::Equipment>& card) {
    if (!card) return false;
    const auto& slots = card->slots;
    const auto& skills = card->skillsavailable;
    return std::find(slots.begin(), slots.end(), elements::DiceSlotType::SKILL) != slots.end() ||
           std::find(skills.begin(), skills.end(), true) != skills.end();
}

bool placing() {
    const auto& q = Combat::state().commandqueue;
    return !q.empty() && q.front()->cmd == "playerturn" && q.front()->contents == "allocatedice";
}

// Once the turn's cards are laid out, those that need no die, or whose slots are already
// filled, fire as the player's placing begins.
void initialstrike() {
    Combat::State& s = Combat::state();
    if (!s.initialstrikecheck || !placing()) return;
    s.initialstrikecheck = false;
    for (const auto& card : Combat::droptargets())
        if (!pressedonly(card))
            Combat::useequipmentifready(card, Combat::player(), Combat::monster());
}

// A countdown card fires as soon as its count runs out while the player places dice, once
// the dice that brought it down have finished counting.
void countdownsdue() {
    if (!placing()) return;
    for (const auto& card : Combat::droptargets())
        if (card && card->countdown > 0 && card->remainingcountdown < 1 &&
            card->reducecountdownby <= 0)
            Combat::useequipmentifready(card, Combat::player(), Combat::monster(), true);
}

} // namespace

void Combat::update() {
    const bool onscreen = state().onscreen;
    if (onscreen) Screen::startupdate();
    runqueue();
    // The command that left the screen ends the frame: nothing of the old screen runs on.
    if (state().forcescenechange) return;
    limitbreak();
    updateboard();
    if (onscreen) dragdice();
    if (onscreen) choosespellslot();
    initialstrike();
    countdownsdue();
    lowhealthcheck();
    if (onscreen) {
        Screen::endupdate();
        Screen::startrender();
        draw();
    }
    showwords();
    if (!onscreen) return;
    drawoverlays();
    Screen::endrender();
}

// What the screen draws of the monster's words, once the player had the chance to click;
// a fight with no drawing set up has nobody reading, and takes the words as said.
void Combat::showwords() {
    auto m = monster();
    if (!m) return;
    if (!lumenkit::Gfx::state().starlingassets) {
        if (m->firstwordstate == 1) m->firstwordstate = 2;
        if (m->lastwordstate == 1) m->lastwordstate = 2;
        return;
    }
    elements::FighterWords::showfirstandlastwords(*m);
}

void Combat::runqueue() {
    State& s = state();
    updatestatuses();
    if (s.queuedelay > 0) {
        s.queuedelay = std::max(0.0, s.queuedelay - Game::state().deltatime);
        return;
    }
    if (s.commandqueue.empty()) {
        checktargetdeath();
        return;
    }
    // The command may rebuild the queue; the one that ran goes, wherever it now stands.
    CommandPtr head = s.commandqueue.front();
    if (!head->execute()) return;
    auto& q = s.commandqueue;
    if (const auto at = std::find(q.begin(), q.end(), head); at != q.end()) q.erase(at);
}

// Cards count down and animate, dice follow their slots: every frame, as on the screen.
void Combat::updateboard() {
    for (const auto& f : {player(), monster()}) {
        if (!f) continue;
        auto cards = f->updatedcards();
        if (f->hasstolencard && f->stolencard) cards.push_back(f->stolencard);
        for (const auto& c : cards) {
            c->update();
            if (c->locked >= 1 && !c->unlockedthisturn) unlockstep(*c);
        }
        auto dice = f->dicepool;
        // Each die counts itself in, the one under the mouse and the one dragged by number.
        if (f == player()) Game::state().id_dice = Game::state().hot_dice = 0;
        for (const auto& d : dice) d->update();
    }
}

// The locked slot's timer: a card counted up to its lock opens as the flash fades.
void Combat::unlockstep(elements::Equipment& card) {
    if (card.unlockflash <= 0) return;
    card.unlockflash -= Game::state().deltatime;
    if (card.unlockflash < 0.3 && card.unlocked >= card.locked && !card.unlockedthisturn) {
        card.unlockedthisturn = true;
        card.animate("unlock");
    }
    if (card.unlockflash < 0) card.unlockflash = 0;
}

namespace {

bool doubles(const elements::Equipment& card) {
    std::vector<std::int32_t> values;
    for (const auto& d : card.assigneddice)
        if (d) values.push_back(d->get_value());
    return values.size() == 2 && values[0] == values[1];
}

// Slots full, with the total or the doubles the card asks for. A card of skill buttons only
// fires through them, the inventor's card never here.
bool filled(const elements::Equipment& card) {
    if (card.slots.empty() &&
        (card.skills->empty() ||
         std::count(card.skillsavailable.begin(), card.skillsavailable.end(), true) > 0))
        return false;
    if (card.skillcard == "inventor") return false;
    bool ready = card.get_slotsfree() < 1;
    if (ready && card.needstotal >= 1) ready = card.getpower() == card.needstotal;
    if (ready && card.needsdoubles) ready = doubles(card);
    // A spare die fires its card by leaving it: the last spare slot decides.
    for (std::size_t i = 0; i < card.slots.size(); ++i)
        if (Game::diceslotissparedice(card.slots[i]))
            ready = i >= card.assigneddice.size() || !card.assigneddice[i];
    return ready;
}

} // namespace

// Cards fire only while a side plays: the player placing dice or its card animating, the
// enemy's thinking and moves.
bool Combat::firingallowed() {
    static const std::pair<const char*, const char*> modes[] = {
        {"playerturn", "allocatedice"},
        {"wait", "playerequipmentanimating"},
        {"monsterturn", "enemyai_init"},
        {"monsterturn", "enemyai_thinking"},
        {"monsterturn", "enemyai_executing"}};
    const auto& q = state().commandqueue;
    if (q.empty()) return false;
    return std::any_of(std::begin(modes), std::end(modes), [&](const auto& m) {
        return q.front()->cmd == m.first && q.front()->contents == m.second;
    });
}

bool Combat::useequipmentifready(const std::shared_ptr<elements::Equipment>& card,
                                 const std::shared_ptr<elements::Fighter>& actor,
                                 const std::shared_ptr<elements::Fighter>& target, bool countdown) {
    State& s = state();
    if (!card || !actor || !target || s.preventfurtheractions || !firingallowed()) return false;
    if (!card->ready || card->playinganimation) return false;
    // A countdown card fires when its count ran out; its countdown slot stays open.
    if (countdown ? card->remainingcountdown > 0 : !filled(*card)) return false;
    if (card->countdown > 0 && !countdown) return false;
    // Used from now on: a hand laid out again meanwhile leaves the card to its flight.
    card->ready = false;
    actor->lastequipmentused = card;
    elements::StatusApply::applyalternatereequipnext(*actor, *card);
    card->doequipmentaction(actor, target, 1, card->assigneddice);
    return true;
}

bool Combat::fighterisdone(const elements::Fighter& f) {
    for (const auto& d : f.dicepool)
        if (d->playinganimation || (d->available() && d->assigned.expired())) return false;
    return true;
}

} // namespace states
