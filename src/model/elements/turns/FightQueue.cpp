#include "elements/turns/Fight.h"

#include <algorithm>

#include "elements/dice/Dice.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/JinxApply.h"
#include "elements/statuses/StatusApply.h"
#include "elements/turns/CombatCommand.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "game/config/AnimationPace.h"

namespace elements {

std::shared_ptr<Fighter> Fight::player() { return Game::player(); }

std::shared_ptr<Fighter> Fight::monster() { return Game::monster(); }

double Fight::scaled(double seconds) { return seconds / BuildConfig::state().speed; }

double Fight::animscaled(double seconds) {
    return seconds / (AnimationPace::current().animationspeed * BuildConfig::state().speed);
}

void Fight::addcommand(const std::string& cmd, const std::string& contents, double delay,
                       const dyn::Value& extra) {
    state().commandqueue.push_back(std::make_shared<CombatCommand>(cmd, contents, delay, extra));
}

void Fight::clearqueue() { state().commandqueue = {}; }

// The statuses that act every frame, and a jinx play-out begun in the middle of a turn.
void Fight::updatestatuses() {
    auto p = player();
    auto m = monster();
    if (p) StatusApply::update(*p);
    if (p) p->update();
    if (m) m->update();
    if (JinxApply::state().midturnjinx) JinxApply::executejinxes();
    JinxApply::drawjinxes();
}

void Fight::runqueue() {
    State& s = state();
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

void Fight::updatecards() {
    for (const auto& f : {player(), monster()}) {
        if (!f) continue;
        auto cards = f->updatedcards();
        if (f->hasstolencard && f->stolencard) cards.push_back(f->stolencard);
        for (const auto& c : cards) {
            c->update();
            if (c->locked >= 1 && !c->unlockedthisturn) unlockstep(*c);
        }
    }
}

void Fight::updatedice() {
    // Each die counts itself in, the one under the mouse and the one dragged by number.
    Game::ui().id_dice = Game::ui().hot_dice = 0;
    for (const auto& f : {player(), monster()}) {
        if (!f) continue;
        const auto dice = f->dicepool;
        for (const auto& d : dice) d->update();
    }
}

void Fight::updateboard() {
    updatecards();
    updatedice();
}

// The locked slot's timer: a card counted up to its lock opens as the flash fades.
void Fight::unlockstep(Equipment& card) {
    if (card.unlockflash <= 0) return;
    card.unlockflash -= Game::state().deltatime;
    if (card.unlockflash < 0.3 && card.unlocked >= card.locked && !card.unlockedthisturn) {
        card.unlockedthisturn = true;
        card.animate("unlock");
    }
    if (card.unlockflash < 0) card.unlockflash = 0;
}

namespace {

bool doubles(const Equipment& card) {
    std::vector<std::int32_t> values;
    for (const auto& d : card.assigneddice)
        if (d) values.push_back(d->get_value());
    return values.size() == 2 && values[0] == values[1];
}

// Whether a card fires through its slots here: a card of skill buttons only fires through
// them, the inventor's card never here.
bool firesbyslots(const Equipment& card) {
    if (card.slots.empty() &&
        (card.skills->empty() ||
         std::count(card.skillsavailable.begin(), card.skillsavailable.end(), true) > 0))
        return false;
    return card.skillcard != "inventor";
}

// A countdown card is due once counted down; any other has its slots full, with the total
// or the doubles it asks for.
bool filled(const Equipment& card) {
    if (card.countdown >= 1) return card.remainingcountdown < 1;
    bool ready = card.get_slotsfree() < 1;
    if (ready && card.needstotal >= 1) ready = card.getpower() == card.needstotal;
    if (ready && card.needsdoubles) ready = doubles(card);
    // A spare die fires its card by leaving it: the last spare slot decides.
    for (std::size_t i = 0; i < card.slots.size(); ++i)
        if (Game::diceslotissparedice(card.slots[i]))
            ready = i >= card.assigneddice.size() || !card.assigneddice[i];
    return ready;
}

bool headis(const char* cmd, const char* contents) {
    const auto& q = Fight::state().commandqueue;
    return !q.empty() && q.front()->cmd == cmd && q.front()->contents == contents;
}

} // namespace

// Cards fire only while a side plays: the player placing dice or its card animating, the
// enemy's thinking and moves.
bool Fight::firingallowed() {
    static const std::pair<const char*, const char*> modes[] = {
        {"playerturn", "allocatedice"},
        {"wait", "playerequipmentanimating"},
        {"monsterturn", "enemyai_init"},
        {"monsterturn", "enemyai_thinking"},
        {"monsterturn", "enemyai_executing"}};
    return std::any_of(std::begin(modes), std::end(modes),
                       [](const auto& m) { return headis(m.first, m.second); });
}

bool Fight::playerallocating() { return headis("playerturn", "allocatedice"); }

bool Fight::useequipmentifready(const std::shared_ptr<Equipment>& card,
                                const std::shared_ptr<Fighter>& actor,
                                const std::shared_ptr<Fighter>& target) {
    // Card scripts act on both fighters: without them nothing can fire.
    if (!card || !actor || !target) return false;
    if (!firesbyslots(*card) || !card->ready || !filled(*card) || !firingallowed()) return false;
    // Used from now on: a hand laid out again meanwhile leaves the card to its flight.
    card->ready = false;
    actor->lastequipmentused = card;
    StatusApply::applyalternatereequipnext(*actor, *card);
    card->doequipmentaction(actor, target, 1, card->assigneddice);
    return true;
}

namespace {

// A die the player can still move: on no card, not locked, frozen or used up.
bool movable(const Dice& d) { return d.available() && !d.frozen; }

// Whether one of the fighter's free dice fits a slot of the card.
bool takesadie(const Fighter& f, const std::shared_ptr<Equipment>& card) {
    for (const auto& d : f.dicepool)
        if (d && movable(*d))
            for (std::size_t i = 0; i < card->slots.size(); ++i)
                if (card->slotcheck(d, static_cast<std::int32_t>(i))) return true;
    return false;
}

} // namespace

bool Fight::fighterisdone(const Fighter& f, bool animationcheck) {
    for (const auto& card : f.equipment) {
        if (!card || !card->skillcard.empty()) continue;
        if (animationcheck && card->playinganimation) return false;
        if ((card->ready || card->reuseable != 0) && takesadie(f, card)) return false;
    }
    return true;
}

} // namespace elements
