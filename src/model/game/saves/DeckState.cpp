/*
 * Turns the deck's three piles and its DeckPublic settings into a record and back. save runs each
 * pile through pilerecord; apply resets the deck, sets the settings and then rebuilds each pile
 * through refillpile. Card records are the ones EquipmentState makes, so pile cards are stored in
 * the same form as equipped ones.
 */
#include "game/saves/DeckState.h"

#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "game/saves/EquipmentState.h"
#include "game/saves/RecordFields.h"

namespace utils {

namespace {

using Pile = elements::Deck::Pile;

// Keeps pile order; null cards and cards without equipment are dropped, so a pile of five with one
// such card is saved as four.
dyn::Value pilerecord(const Pile& pile) {
    dyn::Value out = dyn::Value::array();
    for (const auto& card : pile)
        if (card && card->equipment)
            out.asArray().push_back(EquipmentState::fromEquipment(*card->equipment));
    return out;
}

// Only a card's name, upgrade and variables come back; a name no template bears is
// reported by the deck and left out.
void refillpile(const dyn::Value& record, const std::string& name, Pile& pile) {
    for (const dyn::Value& entry : RecordFields::list(record, name)) {
        auto card = elements::Deck::createcard(RecordFields::text(entry, "name"),
                                               RecordFields::flag(entry, "upgraded"));
        if (!card) continue;
        EquipmentState::copygamevar(entry, *card->equipment);
        pile.push_back(card);
    }
}

} // namespace

dyn::Value DeckState::save() {
    const auto& deck = elements::Deck::state();
    const auto& pub = elements::DeckPublic::state();
    return RecordFields::make({
        {"lookahead", pub.lookahead},
        {"inplaypile", pilerecord(deck.inplaypile)},
        {"handsize", elements::DeckPublic::gethandsize()},
        {"discardpile", pilerecord(deck.discardpile)},
        {"snapstyle", pub.snapstyle},
        {"drawpile", pilerecord(deck.drawpile)},
    });
}

void DeckState::apply(const dyn::Value& record) {
    elements::Deck::reset();
    elements::DeckPublic::sethandsize(RecordFields::integer(record, "handsize"));
    elements::DeckPublic::state().lookahead = RecordFields::integer(record, "lookahead");
    elements::DeckPublic::state().snapstyle = RecordFields::text(record, "snapstyle");
    // Fetched after the reset, so the piles filled below are those the reset leaves in place.
    auto& deck = elements::Deck::state();
    refillpile(record, "discardpile", deck.discardpile);
    refillpile(record, "drawpile", deck.drawpile);
    refillpile(record, "inplaypile", deck.inplaypile);
}

} // namespace utils
