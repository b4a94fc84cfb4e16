// Where a fighter's cards live by its layout: its own list, the jester's deck piles or the
// witch's spellbook, from building the fighter to the turn's end.
#include <algorithm>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/turns/Fight.h"
#include "game/data/Rules.h"
#include "game/state/Inventory.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "elements/special/Monstermode.h"
#include "dyn/Error.h"
#include "kit/log/Log.h"

namespace elements {

namespace {

using CS = Fight;

bool isskill(const Fighter::CardPtr& c) { return !c->skillcard.empty(); }

// A fighter's table naming no spell must not stop the run: the slot stays empty.
void learnstarting(const std::string& name, std::int32_t slot) {
    try {
        Spellbook::learnspell(name, slot);
    } catch (const dyn::Error& e) {
        kit::log::Log::error(e.what());
    }
}

// The finale's starting party: a member the tables lack is logged and left out.
void formparty(const std::vector<std::string>& names) {
    Monstermode::newrun();
    for (const std::string& n : names) {
        // The try stands inside the loop so that one failing name does not cost the party the
        // names after it.
        try {
            Monstermode::add(n, false);
        } catch (const dyn::Error& e) {
            kit::log::Log::error(e.what());
        }
    }
}

} // namespace

// Fills the store that the layout uses: the discard pile, the spell slots, the finale's party or
// the fighter's own list. Each of the first three cases returns early, so only the last one pushes
// cards to equipment here.
void Fighter::makecards(const templates::FighterTemplate& t) {
    if (layout == EquipmentLayout::DECK) {
        equipment.clear();
        Deck::reset();
        for (const std::string& n : t.equipment) Deck::addtodiscard(Deck::createcard(n));
        return;
    }
    if (layout == EquipmentLayout::SPELLBOOK) {
        Spellbook::reset();
        for (std::size_t i = 0; i < t.equipment.size(); ++i) {
            const std::string& n = t.equipment[i];
            // The word still uses up its position: "A", "empty", "B" puts A in slot 1 and B in
            // slot 3.
            if (n == "empty") continue;
            const auto slot = static_cast<std::int32_t>(i + 1);
            if (n.find('*') != std::string::npos) {
                learnstarting(lumenkit::S::removefromstring(n, "*"), slot);
                // precast counts from 0 while slots count from 1: a starred third entry is learned
                // in slot 3 and stored as 2, and dealspellbook adds the 1 back.
                Spellbook::state().precast[0] = static_cast<std::int32_t>(i);
            } else {
                learnstarting(n, slot);
            }
        }
        const auto last = Spellbook::spellat(static_cast<std::int32_t>(Spellbook::spellslots));
        if (!last || last->name.empty()) SpellbookPublic::state().showspellbookinstructions = true;
        return;
    }
    // Here the template's equipment names are party members, not cards.
    if (!t.skills.empty() && t.skills.front() == "Monstermode") {
        equipment.clear();
        formparty(t.equipment);
        return;
    }
    // hassuper picks the list, so it has to be set before this runs.
    for (const std::string& n : hassuper ? t.superequipment : t.equipment) {
        auto card = Equipment::makeorreport(n);
        if (!card) continue;
        card->equippedby = shared_from_this();
        equipment.push_back(card);
    }
}

// Gives the cards in use without the skill card. For a deck this is a random sample, so two calls
// can give different cards.
std::vector<Fighter::CardPtr> Fighter::getcurrentequipment() const {
    std::vector<CardPtr> out;
    if (layout == EquipmentLayout::EQUIPMENT) {
        for (const CardPtr& c : equipment)
            if (!isskill(c)) out.push_back(c);
    } else if (layout == EquipmentLayout::DECK) {
        const auto& d = Deck::state();
        for (const auto* pile : {&d.inplaypile, &d.discardpile, &d.drawpile})
            for (const auto& c : *pile)
                if (!isskill(c->equipment)) out.push_back(c->equipment);
        // Shuffled before the cut, or the cards in play would fill the three places first. Ten
        // cards give a random three, two cards give both.
        lumenkit::Random::shuffle(out);
        if (out.size() > 3) out.resize(3);
    } else if (layout == EquipmentLayout::SPELLBOOK) {
        // A slot index past the end of the card list has no card to give.
        const auto& slots = Spellbook::state().equipmentslots;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] && i < equipment.size() && !isskill(equipment[i]))
                out.push_back(equipment[i]);
    }
    return out;
}

// Reads the fighter's own list whatever the layout, without the sampling of getcurrentequipment.
std::vector<Fighter::CardPtr> Fighter::boardcards() const {
    std::vector<CardPtr> out;
    for (const CardPtr& c : equipment)
        if (!isskill(c)) out.push_back(c);
    return out;
}

std::vector<Fighter::CardPtr> Fighter::updatedcards() const { return equipment; }

// The skill card is not filtered out here, unlike in boardcards.
std::vector<Fighter::CardPtr> Fighter::scriptcards() const {
    if (layout != EquipmentLayout::DECK) return equipment;
    std::vector<CardPtr> out;
    for (const auto& c : Deck::allcards()) out.push_back(c->equipment);
    return out;
}

// Readies the cards for a turn. Spent and rusted cards are dropped before the reset, so
// resetfornewturn runs only on those that stay.
void Fighter::prepequipment() {
    const std::string& turn = CS::state().turn;
    if (layout == EquipmentLayout::DECK) {
        Deck::unweakenall();
    } else {
        for (const CardPtr& c : equipment) {
            c->unweaken();
            c->damagethisturn = c->damagethisscript = 0;
        }
    }
    // This test and the rust test below ask whose turn it is, not which fighter this is.
    if (turn == "monster")
        std::erase_if(equipment, [](const CardPtr& c) {
            if (c->onceperbattle && c->usedthisbattle) c->dispose();
            return c->onceperbattle && c->usedthisbattle;
        });
    if (turn == "player" && Rules::state().inventor_equipmentrust > 0) rustaway();
    if (layout == EquipmentLayout::DECK) {
        Deck::resetallcardsfornewturn(turn);
        // The deck's skill card is held apart from the piles and gets its own reset.
        if (Deck::state().skillcard) Deck::state().skillcard->resetfornewturn(turn);
    } else if (!isplayer || Rules::state().equipmentrechargesbetweenturns) {
        // The rule can hold back the recharge for the player only; other fighters' cards are reset
        // every time.
        for (const CardPtr& c : equipment) c->resetfornewturn(turn);
    }
}

// Cards whose uses ran out rust away; the gadget card only loses its uses.
void Fighter::rustaway() {
    const std::size_t before = equipment.size();
    std::erase_if(equipment, [](const CardPtr& c) {
        // Here -1 marks a card as used up. The gadget card is set to 0 instead of being removed,
        // so the next pass no longer matches it.
        if (c->totalusesremaining != -1) return false;
        if (c->skillcard == "inventor") {
            c->totalusesremaining = 0;
            return false;
        }
        c->dispose();
        return true;
    });
    // The inventory is reset only when a card really went; a gadget card set to 0 does not change
    // the count.
    if (equipment.size() != before) Inventory::reset();
}

void Fighter::layoutstartturn() {
    if (layout == EquipmentLayout::DECK) Deck::updatejestersnapstyle("discard");
}

void Fighter::layoutstartturncards() {
    if (layout != EquipmentLayout::SPELLBOOK) return;
    // The cleanup goes first, before the spellbook starts its new turn.
    if (Rules::state().witch_randomspellslot) Spellbook::cleanupsorceress();
    Spellbook::startturn();
}

void Fighter::resetskills() {
    if (layout != EquipmentLayout::DECK) {
        for (const CardPtr& card : equipment) card->resetskillsfornewturn();
        return;
    }
    Deck::resetskillsfornewturn();
    if (Deck::state().skillcard) Deck::state().skillcard->resetskillsfornewturn();
}

void Fighter::clearboard() {
    // Clearing the list only lets go of its pointers, so each die is disposed beforehand.
    for (const DicePtr& d : dicepool) d->dispose();
    dicepool.clear();
    bonusdice = 0;
    if (layout == EquipmentLayout::DECK)
        Deck::endturn();
    else
        scraptemporaryequipment();
}

} // namespace elements
