/*
 * Moves cards between three piles in one shared state: drawn from the draw pile into play, then to
 * the discard pile, which is shuffled back when the draw pile runs out. createplaypile fills the
 * hand and rearrangeplaypile then gives it positions. The resets that must reach the cards of
 * every pile go through allcards.
 */
#include "standins/DeckStandin.h"

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/ui/Screen.h"
#include "lumenkit/Random.h"

DeckStandin::State& DeckStandin::state() {
    static State s;
    return s;
}

void DeckStandin::reset() { state().reset(); }

DeckStandin::CardPtr DeckStandin::createcard(const std::string& name, bool upgraded) {
    return elements::Equipment::makeorreport(name, upgraded);
}

void DeckStandin::addtodiscard(const CardPtr& card) {
    if (card) state().discardpile.push_back(card);
}

void DeckStandin::discardallcards() {
    State& s = state();
    for (auto* pile : {&s.drawpile, &s.inplaypile}) {
        s.discardpile.insert(s.discardpile.end(), pile->begin(), pile->end());
        pile->clear();
    }
}

bool DeckStandin::replace(const CardPtr& old, const CardPtr& fresh) {
    State& s = state();
    for (auto* pile : {&s.drawpile, &s.discardpile, &s.inplaypile})
        for (CardPtr& c : *pile)
            if (c == old) {
                // The owner is copied before the slot is overwritten. The new card takes the old
                // one's exact place in its pile, and must not be null once a match is found.
                fresh->equippedby = old->equippedby;
                c = fresh;
                return true;
            }
    return false;
}

std::vector<DeckStandin::CardPtr> DeckStandin::allcards() {
    const State& s = state();
    std::vector<CardPtr> all = s.discardpile;
    all.insert(all.end(), s.inplaypile.begin(), s.inplaypile.end());
    all.insert(all.end(), s.drawpile.begin(), s.drawpile.end());
    return all;
}

void DeckStandin::createplaypile(elements::Fighter& f) {
    State& s = state();
    // If three cards are needed with two in the draw pile and four discarded, both are drawn, then
    // the four are shuffled in and one more is drawn. When both piles are empty the hand stays
    // short.
    while (static_cast<std::int32_t>(s.inplaypile.size()) < handsize) {
        if (s.drawpile.empty()) {
            if (s.discardpile.empty()) break;
            s.drawpile.swap(s.discardpile);
            lumenkit::Random::shuffle(s.drawpile);
        }
        CardPtr card = s.drawpile.back();
        s.drawpile.pop_back();
        card->equippedby = f.shared_from_this();
        card->ready = true;
        s.inplaypile.push_back(card);
    }
}

double DeckStandin::placex(std::size_t place) {
    // On a screen 3840 wide, place 0 lies at 60 and place 1 at 1020.
    return Screen::state().width / 2.0 - 1920 + 60 + static_cast<double>(place) * 960;
}

void DeckStandin::rearrangeplaypile(elements::Fighter&) {
    State& s = state();
    for (std::size_t i = 0; i < s.inplaypile.size(); ++i) {
        const CardPtr& c = s.inplaypile[i];
        c->y = Screen::state().height / 2.0 - c->height * 0.5;
        // A place without a stored offset counts as 0; the call also sets the card's x.
        setcardslotoffset(i, i < s.cardslotoffset.size() ? s.cardslotoffset[i] : 0);
    }
}

void DeckStandin::setcardslotoffset(std::size_t place, double value) {
    State& s = state();
    // The offset list is not grown here: for a place beyond its end the card still moves, but the
    // value is not kept.
    if (place < s.cardslotoffset.size()) s.cardslotoffset[place] = value;
    if (place < s.inplaypile.size()) s.inplaypile[place]->x = placex(place) + value;
}

void DeckStandin::updatejestersnapstyle(const std::string& style) {
    state().jestersnapstyle = style;
}

void DeckStandin::resetskillsfornewturn(elements::Fighter&) {
    for (const CardPtr& c : allcards()) c->resetskillsfornewturn();
    if (state().skillcard) state().skillcard->resetskillsfornewturn();
}

void DeckStandin::unweakenall(elements::Fighter&) {
    for (const CardPtr& c : allcards()) {
        c->unweaken();
        c->damagethisturn = c->damagethisscript = 0;
    }
}

void DeckStandin::resetallcardsfornewturn(const std::string& turn) {
    for (const CardPtr& c : allcards()) c->resetfornewturn(turn);
}

// The hand goes to the discard pile; cards given for this turn only are gone.
void DeckStandin::endturn(elements::Fighter&) {
    State& s = state();
    // Cards for this turn only are disposed and left out of the discard pile, so the clear below
    // drops them from the deck.
    for (const CardPtr& c : s.inplaypile) {
        if (c->temporary_thisturnonly)
            c->dispose();
        else
            s.discardpile.push_back(c);
    }
    s.inplaypile.clear();
}

void DeckStandin::resetaftercombat(elements::Fighter&) {
    // Gathering the piles first lets the loop over the discard pile reach the whole deck.
    discardallcards();
    for (const CardPtr& c : state().discardpile) c->resetaftercombat();
}
