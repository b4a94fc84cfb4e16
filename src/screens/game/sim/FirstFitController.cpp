#include "game/sim/FirstFitController.h"

#include <algorithm>

#include "displayobjects/cards/RobotRequestPanel.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/Spellbook.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Mouse.h"
#include "states/fight/Combat.h"

namespace {

using FighterPtr = std::shared_ptr<elements::Fighter>;

// A counter card counted up flashes before it opens: its dice wait for it.
bool opening(const elements::Equipment& c) {
    return c.locked >= 1 && !c.unlockedthisturn && c.unlocked >= c.locked && c.unlockflash > 0;
}

// A card used again while its copy still flies: the hit has not landed, so the enemy's
// health the screen shows is not yet what the use left.
bool flying(const std::shared_ptr<elements::Equipment>& c) {
    return std::any_of(c->tempreuseableequipment.begin(), c->tempreuseableequipment.end(),
                       [](const auto& copy) { return copy && copy->playinganimation; });
}

// A released shock leaves its card a moment later; a new turn's reset may end it first.
bool unshocking(const elements::Equipment& c) {
    return c.shockedsetting > 0 && c.unshockingtimer > 0;
}

// The first skill button that can be pressed now, an ordinary skill card's included; true
// when one was. A shocked or silenced skill card shows its prompt in place of its buttons, and
// a card out for the turn shows none: neither has a button to press.
bool pressskill(const FighterPtr& actor, const FighterPtr& target) {
    if (states::Combat::state().preventfurtheractions) return false;
    for (const auto& card : actor->equipment) {
        if (card->skillcard.empty() || card->playinganimation) continue;
        if (card->shockedsetting >= 1 || !card->availablethisturn) continue;
        // An ordinary skill card is its one button: pressing it uses the card.
        if (card->skillcard == "normal") {
            if (states::Combat::useequipmentifready(card, actor, target)) return true;
            continue;
        }
        for (std::size_t i = 0; i < card->skills->size() && i < card->skillsavailable.size(); ++i) {
            auto skill =
                std::dynamic_pointer_cast<elements::Skill>((*card->skills)[i].instancePtr());
            if (!card->skillsavailable[i] || !skill || !skill->passrequirement(actor, target))
                continue;
            card->skillsavailable[i] = false;
            skill->execute(actor, target);
            return true;
        }
    }
    return false;
}

// The robot asks its request card for dice, highest value first, while a counter card still
// waits for counted dice this turn and a button is open; true when it asked.
bool requestdie(const elements::Fighter& f) {
    const auto card = std::find_if(f.equipment.begin(), f.equipment.end(),
                                   [](const auto& c) { return c->skillcard == "robot_request"; });
    auto* panel =
        card == f.equipment.end() ? nullptr : displayobjects::RobotRequestPanel::of(**card);
    if (!panel || states::Combat::state().preventfurtheractions) return false;
    std::int32_t wanted = 0;
    for (const auto& c : f.equipment)
        if (c->locked >= 1 && !c->unlockedthisturn && c->ready)
            wanted = std::max(wanted, c->locked);
    if (f.roll_totaldice >= wanted) return false;
    for (std::int32_t n = 6; n >= 1; --n)
        if (panel->buttonavailable[static_cast<std::size_t>(n)]) {
            panel->roulettespin(n);
            return true;
        }
    return false;
}

// The witch's cast spell goes into the first empty equipment slot she may choose, else
// over the first; true when one was placed.
bool choosespellslot(elements::Fighter& f) {
    using elements::Spellbook;
    if (f.layout != elements::EquipmentLayout::SPELLBOOK ||
        !states::Combat::state().selectspellslotmode)
        return false;
    const auto& slots = Spellbook::state().equipmentslots;
    std::int32_t slot = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(slots.size()); ++i) {
        const bool open = i != 3 || !Rules::state().witch_randomspellslot;
        if (open && !slots[static_cast<std::size_t>(i)]) {
            slot = i;
            break;
        }
    }
    Spellbook::chooseslot(slot, f);
    return true;
}

// The deck's snap button, pressed whenever the hand holds a match; the witch's style,
// which throws every free die away, is left alone. True when it was pressed.
bool presssnap(const elements::Fighter& f) {
    const auto& deck = elements::DeckPublic::state();
    if (f.layout != elements::EquipmentLayout::DECK || !deck.snapbutton ||
        deck.snapstyle == "witch" || states::Combat::state().preventfurtheractions ||
        !elements::Deck::matchingcards())
        return false;
    elements::Deck::presssnapbutton();
    return true;
}

} // namespace

void FirstFitController::playerturn(elements::Fighter& player, elements::Fighter& monster) {
    if (player.doendturnnow || animating(player)) return;
    // An enemy shown beaten needs no more of the turn: a die placed now only wears a card.
    if (!monster.healthhidden() && monster.hp < 1) return player.endturnnow();
    auto me = std::static_pointer_cast<elements::Fighter>(player.shared_from_this());
    auto foe = std::static_pointer_cast<elements::Fighter>(monster.shared_from_this());
    if (choosespellslot(player)) return;
    if (useskills && pressbuttons(player, me, foe)) return;
    if (!playdice(me, foe)) player.endturnnow();
}

bool FirstFitController::pressbuttons(elements::Fighter& player, const FighterPtr& me,
                                      const FighterPtr& foe) {
    if (states::Combat::firelimitbreak()) return true;
    if (requestdie(player)) {
        say("asks the request card for a die");
        return true;
    }
    if (pressskill(me, foe)) return true;
    return snapsbeforeplaying() && snap(player);
}

bool FirstFitController::snapsbeforeplaying() const { return true; }

bool FirstFitController::snap(elements::Fighter& player) {
    if (!presssnap(player)) return false;
    say("presses snap");
    return true;
}

bool FirstFitController::animating(const elements::Fighter& f) {
    const bool stolen = f.hasstolencard && f.stolencard && f.stolencard->playinganimation;
    const auto cards = f.updatedcards();
    return stolen ||
           std::any_of(cards.begin(), cards.end(), [](const auto& c) { return opening(*c); }) ||
           std::any_of(cards.begin(), cards.end(),
                       [](const auto& c) { return c->playinganimation || unshocking(*c); }) ||
           std::any_of(cards.begin(), cards.end(), flying) ||
           std::any_of(f.dicepool.begin(), f.dicepool.end(),
                       [](const auto& d) { return d->playinganimation; });
}

bool FirstFitController::playdice(const FighterPtr& me, const FighterPtr& foe) {
    const bool placed = releasespares(me) || placedice(*me);
    return usefilledcards(me, foe) || placed;
}

std::vector<FirstFitController::CardPtr> FirstFitController::playable(const elements::Fighter& f) {
    auto cards = f.boardcards();
    if (f.hasstolencard && f.stolencard) cards.push_back(f.stolencard);
    if (auto book = f.getskillcard(); book && book->skillcard == "witch") cards.push_back(book);
    return cards;
}

std::vector<FirstFitController::CardPtr>
FirstFitController::droptargets(const elements::Fighter& f) {
    auto cards = playable(f);
    std::erase_if(cards, [](const CardPtr& c) { return !c->takesdrops(); });
    return cards;
}

bool FirstFitController::releasespares(const FighterPtr& f) {
    bool released = false;
    for (const auto& die : std::vector(f->dicepool)) {
        const auto card = die->assigned.lock();
        const auto i = static_cast<std::size_t>(die->assignedposition);
        if (!card || die->playinganimation || i >= card->slots.size() ||
            !Game::diceslotissparedice(card->slots[i]))
            continue;
        // As the mouse takes it: the card it leaves is ready to fire.
        card->ready = true;
        card->removedice(die);
        states::Combat::useequipmentifready(card, f, states::Combat::monster());
        released = true;
    }
    return released;
}

bool FirstFitController::placedice(elements::Fighter& f) {
    bool placed = false;
    for (const auto& die : f.dicepool) {
        if (die->playinganimation || !die->available() || !die->assigned.expired() ||
            !affordable(*die, f))
            continue;
        for (const auto& card : droptargets(f)) {
            if (!card->ready || card->playinganimation) continue;
            if (card->shockedsetting < 1 && card->get_slotsfree() == 0) continue;
            if (placeon(card, die)) {
                placed = true;
                break;
            }
        }
    }
    return placed;
}

bool FirstFitController::affordable(const elements::Dice& die, const elements::Fighter& owner) {
    return !die.burn || owner.hp > Rules::state().burningdicecost;
}

bool FirstFitController::putout(const std::vector<std::shared_ptr<elements::Dice>>& dice) {
    bool any = false;
    for (const auto& die : dice) {
        if (!die->burn) continue;
        die->paypickupcost();
        any = true;
    }
    return any;
}

bool FirstFitController::placeon(const CardPtr& card, const std::shared_ptr<elements::Dice>& die) {
    if (!card->takesdrops()) return false;
    // The die is picked up to be dropped: a burning one costs its owner health.
    if (card->shockedsetting < 1) {
        putout({die});
        card->assigndice(die);
        return !die->assigned.expired();
    }
    // A shock on its way out would swallow the die as well.
    if (card->unshockingtimer > 0 || card->get_shockedslotsfree() == 0) return false;
    putout({die});
    card->assigndicetoshockedslot(die);
    // The die counts as placed even once the released shock has taken it.
    const bool placed = !die->assigned.expired();
    states::Combat::unshockequipmentifready(card);
    return placed;
}

bool FirstFitController::usefilledcards(const FighterPtr& actor, const FighterPtr& target) {
    bool used = false;
    for (const auto& card : playable(*actor))
        used = states::Combat::useequipmentifready(card, actor, target) || used;
    return used;
}

// The phase runs only on frames the queue's delay lets it, and so does the player.
void FirstFitController::frame() {
    const auto player = states::Combat::player();
    const auto monster = states::Combat::monster();
    if (!player || !monster) return;
    // A fight with nothing drawn takes the words as said without a click.
    if (lumenkit::Gfx::state().starlingassets)
        listen(monster->firstwordstate == 1 || monster->lastwordstate == 1);
    if (states::Combat::playerallocating() && states::Combat::state().queuedelay <= 0)
        playerturn(*player, *monster);
}

// The left button goes down on every frame a box waits, and is let go once none does.
void FirstFitController::listen(bool speaking) {
    if (!speaking && !clicking_) return;
    clicking_ = speaking;
    lumenkit::Mouse::state().left.current = speaking ? 2 : 0;
}
