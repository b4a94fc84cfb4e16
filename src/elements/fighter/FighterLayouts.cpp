// Where a fighter's cards live by its layout: its own list, the jester's deck piles or the
// witch's spellbook, from building the fighter to the turn's end.
#include <algorithm>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Rules.h"
#include "game/state/Inventory.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "states/Combat.h"
#include "standins/DeckStandin.h"
#include "standins/SpellbookStandin.h"

namespace elements {

namespace {

using CS = states::Combat;

// A card counts as a skill card when it carries a skillcard name.
bool isskill(const Fighter::CardPtr& c) { return !c->skillcard.empty(); }

} // namespace

// For a deck the template's cards start in the discard pile and the fighter's own list stays
// empty. Otherwise the cards are built straight into equipment, except for a spellbook, which
// learns them as spells.
void Fighter::makecards(const templates::FighterTemplate& t) {
    if (layout == EquipmentLayout::DECK) {
        equipment.clear();
        DeckStandin::reset();
        for (const std::string& n : t.equipment)
            DeckStandin::addtodiscard(DeckStandin::createcard(n));
        return;
    }
    if (layout == EquipmentLayout::SPELLBOOK) {
        SpellbookStandin::reset();
        for (std::size_t i = 0; i < t.equipment.size(); ++i) {
            const std::string& n = t.equipment[i];
            if (n == "empty") continue;
            // Slots count from 1 and follow the template position, so an "empty" entry still uses
            // up its number: the third name goes to slot 3 even if the second is empty.
            const auto slot = static_cast<std::int32_t>(i + 1);
            if (n.find('*') != std::string::npos) {
                SpellbookStandin::learnspell(lumenkit::S::removefromstring(n, "*"), slot);
                // The star marks the spell to precast and is stripped from the name. This index
                // counts from 0, unlike the slot: a starred third entry is learnt in slot 3 and
                // stored as 2. A later star replaces an earlier one.
                SpellbookStandin::state().precast[0] = static_cast<std::int32_t>(i);
            } else {
                SpellbookStandin::learnspell(n, slot);
            }
        }
        if (SpellbookStandin::spellname(SpellbookStandin::spellslots - 1).empty())
            SpellbookStandin::state().showspellbookinstructions = true;
        return;
    }
    for (const std::string& n : hassuper ? t.superequipment : t.equipment) {
        auto card = Equipment::makeorreport(n);
        // A name that yields no card is skipped, so the list can be shorter than the template's.
        if (!card) continue;
        // shared_from_this requires the fighter to be held by a shared_ptr already, so this method
        // cannot run from its constructor.
        card->equippedby = shared_from_this();
        equipment.push_back(card);
    }
}

std::vector<Fighter::CardPtr> Fighter::getcurrentequipment() const {
    std::vector<CardPtr> out;
    if (layout == EquipmentLayout::EQUIPMENT) {
        for (const CardPtr& c : equipment)
            if (!isskill(c)) out.push_back(c);
    } else if (layout == EquipmentLayout::DECK) {
        const auto& d = DeckStandin::state();
        for (const auto* pile : {&d.inplaypile, &d.discardpile, &d.drawpile})
            for (const CardPtr& c : *pile)
                if (!isskill(c)) out.push_back(c);
        // Shuffling before the cut makes this a random choice from all three piles, not just the
        // first cards in play. Repeated calls can therefore give different cards.
        lumenkit::Random::shuffle(out);
        if (out.size() > 3) out.resize(3);
    } else if (layout == EquipmentLayout::SPELLBOOK) {
        // A slot index past the end of the card list has no card to give.
        const auto& slots = SpellbookStandin::state().equipmentslots;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] && i < equipment.size() && !isskill(equipment[i]))
                out.push_back(equipment[i]);
    }
    return out;
}

// A deck returns its pile in play as it is, skill cards included, while the other layouts filter
// them out.
std::vector<Fighter::CardPtr> Fighter::boardcards() const {
    if (layout == EquipmentLayout::DECK) return DeckStandin::state().inplaypile;
    std::vector<CardPtr> out;
    for (const CardPtr& c : equipment)
        if (!isskill(c)) out.push_back(c);
    return out;
}

// Skill cards are kept here, and a deck adds only its cards in play, not those waiting in the
// other piles.
std::vector<Fighter::CardPtr> Fighter::updatedcards() const {
    std::vector<CardPtr> out = equipment;
    if (layout == EquipmentLayout::DECK)
        out.insert(out.end(), DeckStandin::state().inplaypile.begin(),
                   DeckStandin::state().inplaypile.end());
    return out;
}

std::vector<Fighter::CardPtr> Fighter::scriptcards() const {
    return layout == EquipmentLayout::DECK ? DeckStandin::allcards() : equipment;
}

// Removal comes before the reset, so cards that are spent or rusted away are gone when the
// remaining ones are made ready for the turn.
void Fighter::prepequipment() {
    const std::string& turn = CS::state().turn;
    if (layout == EquipmentLayout::DECK) {
        DeckStandin::unweakenall(*this);
    } else {
        for (const CardPtr& c : equipment) {
            c->unweaken();
            c->damagethisturn = c->damagethisscript = 0;
        }
    }
    if (turn == "monster")
        std::erase_if(equipment, [](const CardPtr& c) {
            // Disposal happens inside the predicate, which std::erase_if applies once to each
            // card, so no card is disposed twice.
            if (c->onceperbattle && c->usedthisbattle) c->dispose();
            return c->onceperbattle && c->usedthisbattle;
        });
    if (turn == "player" && Rules::state().inventor_equipmentrust > 0) rustaway();
    if (layout == EquipmentLayout::DECK) {
        DeckStandin::resetallcardsfornewturn(turn);
        // The deck's skill card is held apart from the piles and gets its own reset.
        if (DeckStandin::state().skillcard) DeckStandin::state().skillcard->resetfornewturn(turn);
    } else if (!isplayer || Rules::state().equipmentrechargesbetweenturns) {
        // Monsters always recharge; the player's cards do so only while the rule allows it.
        for (const CardPtr& c : equipment) c->resetfornewturn(turn);
    }
}

// Cards whose uses ran out rust away; the gadget card only loses its uses.
void Fighter::rustaway() {
    const std::size_t before = equipment.size();
    std::erase_if(equipment, [](const CardPtr& c) {
        // Exactly -1 marks a card as used up. The gadget card is set to 0, so the next pass leaves
        // it alone.
        if (c->totalusesremaining != -1) return false;
        if (c->skillcard == "inventor") {
            c->totalusesremaining = 0;
            return false;
        }
        c->dispose();
        return true;
    });
    // The inventory is rebuilt only if a card really left the list.
    if (equipment.size() != before) Inventory::reset();
}

void Fighter::layoutstartturn() {
    if (layout == EquipmentLayout::DECK) DeckStandin::updatejestersnapstyle("discard");
}

void Fighter::layoutstartturncards() {
    if (layout != EquipmentLayout::SPELLBOOK) return;
    // The cleanup must come before startturn, so the new turn's spells are set up after it.
    if (Rules::state().witch_randomspellslot) SpellbookStandin::cleanupsorceress();
    SpellbookStandin::startturn();
}

void Fighter::resetskills() {
    if (layout == EquipmentLayout::DECK)
        DeckStandin::resetskillsfornewturn(*this);
    else
        for (const CardPtr& card : equipment) card->resetskillsfornewturn();
}

// Dice are disposed before the pool lets go of them, since dropping the pointers alone would not
// run dispose. A deck then ends its turn through its piles, while other layouts scrap their
// temporary cards.
void Fighter::clearboard() {
    for (const DicePtr& d : dicepool) d->dispose();
    dicepool.clear();
    bonusdice = 0;
    if (layout == EquipmentLayout::DECK)
        DeckStandin::endturn(*this);
    else
        scraptemporaryequipment();
}

} // namespace elements
