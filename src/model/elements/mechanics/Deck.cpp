/*
 * Moves cards between a draw pile, a hand and a discard pile held in one shared State, where the
 * back of a pile is its top and the front its bottom. Drawing takes from the back of the draw pile
 * and refills it from the discard pile when it runs dry; createplaypile fills the hand that way
 * and rebuilds the fighter's equipment list from it. At turn end cards that are no longer ready go
 * to the discard pile, while newcombat gathers all three piles there, so the next draw reshuffles.
 * Finale cards are moved to the front of a pile so that they come up late.
 */
#include "elements/mechanics/Deck.h"

#include <algorithm>
#include <cctype>

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/DeckPublic.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CardPtr = Deck::CardPtr;
using Pile = Deck::Pile;

bool isskill(const Deck::EquipmentPtr& e) { return !e->skillcard.empty(); }

// Every card of the three piles, in the order the per-card resets walk them.
template <class F>
void eachcard(F f) {
    // allcards returns a fresh list, so f may change the piles without upsetting this walk.
    for (const CardPtr& c : Deck::allcards()) f(*c->equipment);
}

void insertbottom(Pile& pile, const CardPtr& c) { pile.insert(pile.begin(), c); }

// The card must be in the pile, since erasing at end() is undefined. Pass a copy of the pointer,
// not a reference to the pile's own element.
void erase(Pile& pile, const CardPtr& c) { pile.erase(std::find(pile.begin(), pile.end(), c)); }

std::string lowercase(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Reverts one-turn changes and drops one-turn cards, wherever they are.
void tidypile(Pile& pile) {
    for (std::size_t i = 0; i < pile.size();) {
        const CardPtr c = pile[i];
        // Revert comes first because it swaps the equipment, and the one-turn test must look at
        // the piece the card ends up with.
        if (c->revertafterturn) c->revert();
        if (!c->equipment->temporary_thisturnonly) {
            ++i;
            continue;
        }
        c->dispose();
        pile.erase(pile.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

// The skill card is the fighter's: it outlives the piles.
void Deck::reset() {
    for (const CardPtr& c : allcards()) c->dispose();
    // Taken out before the state is replaced by an empty one, then put back.
    EquipmentPtr skill = state().skillcard;
    state().reset();
    state().skillcard = std::move(skill);
    DeckPublic::state().reset();
    DeckPublic::sethandsize(3);
}

bool Deck::isfinale(const CardPtr& card) {
    return card && card->equipment->category == ItemCategory::FINAL;
}

Pile Deck::allcards() {
    const State& s = state();
    Pile all = s.discardpile;
    all.insert(all.end(), s.inplaypile.begin(), s.inplaypile.end());
    all.insert(all.end(), s.drawpile.begin(), s.drawpile.end());
    return all;
}

CardPtr Deck::handcard(const Equipment* equipment) {
    const Pile& hand = state().inplaypile;
    for (auto it = hand.rbegin(); it != hand.rend(); ++it)
        if ((*it)->equipment.get() == equipment) return *it;
    return nullptr;
}

CardPtr Deck::createcard(const std::string& name, bool upgraded) {
    auto equipment = Equipment::makeorreport(name, upgraded);
    return equipment ? std::make_shared<Card>(equipment) : nullptr;
}

void Deck::addtodiscard(const CardPtr& card) {
    if (card) state().discardpile.push_back(card);
}

// A finale card on top goes under the others unless a finale card is already there.
CardPtr Deck::drawcard() {
    Pile& draw = state().drawpile;
    if (draw.empty()) movediscardtodraw();
    if (draw.empty()) return nullptr;
    // With a single card, back and front are the same, so a lone finale card is simply drawn.
    if (isfinale(draw.back()) && !isfinale(draw.front())) {
        insertbottom(draw, draw.back());
        draw.pop_back();
    }
    CardPtr top = draw.back();
    draw.pop_back();
    return top;
}

// Only the first finale card is held back for the bottom: a second one is shuffled in.
void Deck::movediscardtodraw() {
    State& s = state();
    CardPtr finale;
    for (const CardPtr& c : s.discardpile) {
        if (!finale && isfinale(c))
            finale = c;
        else
            s.drawpile.push_back(c);
    }
    s.discardpile.clear();
    // The finale card goes in after the shuffle, which would otherwise move it off the bottom.
    shuffledraw();
    if (finale) insertbottom(s.drawpile, finale);
}

void Deck::shuffledraw() { lumenkit::Random::shuffle(state().drawpile); }

void Deck::shufflediscard() { lumenkit::Random::shuffle(state().discardpile); }

// The last card dealt is discard[0] when the discard pile holds cards, else draw[0]. A
// finale card moves there only while no finale card holds that place, so each call moves
// at most once and ends.
CardPtr Deck::nextup(std::int32_t n) {
    State& s = state();
    for (;;) {
        const auto d = static_cast<std::int32_t>(s.drawpile.size());
        const auto k = static_cast<std::int32_t>(s.discardpile.size());
        // n counts cards still to come, 0 being the next. With 2 cards to draw and 3 discarded, n
        // from 0 to 4 is valid, and n = 2 reads discard[2], the top of that pile.
        if (n < 0 || n >= d + k) return nullptr;
        if (n >= d) {
            const auto at = static_cast<std::size_t>(k + d - n - 1);
            if (k > 1 && isfinale(s.discardpile[at]) && !isfinale(s.discardpile.front())) {
                const CardPtr f = s.discardpile[at];
                erase(s.discardpile, f);
                insertbottom(s.discardpile, f);
            }
            // After a move to the front, this index holds the card that lay just below the finale
            // card.
            return s.discardpile[at];
        }
        const CardPtr c = s.drawpile[static_cast<std::size_t>(d - 1 - n)];
        if (!isfinale(c)) return c;
        // The finale card goes to the discard pile if that has cards, else to the bottom of the
        // draw pile unless it is already there. For a draw pile of A, B, finale with no discards,
        // n = 0 reorders it to finale, A, B and the next pass returns B. So asking for a card can
        // change the piles.
        Pile* last = k > 0 ? &s.discardpile : (d > 1 && d - n != 1 ? &s.drawpile : nullptr);
        if (last == nullptr || isfinale(last->front())) return c;
        erase(s.drawpile, c);
        insertbottom(*last, c);
    }
}

bool Deck::nextdrawncardisfinalecard() {
    const Pile& draw = state().drawpile;
    return draw.size() == 1 && isfinale(draw.front());
}

std::int32_t Deck::remainingcards() {
    // Cards in the hand are not counted.
    return static_cast<std::int32_t>(state().drawpile.size() + state().discardpile.size());
}

std::int32_t Deck::getactiveplaypile() {
    const Pile& hand = state().inplaypile;
    return static_cast<std::int32_t>(std::count_if(
        hand.begin(), hand.end(), [](const CardPtr& c) { return c->equipment->ready; }));
}

bool Deck::punchlinecard() { return getactiveplaypile() == 0; }

// The fighter's list is the hand in pile order, its skill cards kept last.
void Deck::createplaypile(Fighter& fighter) {
    State& s = state();
    // Used cards may still lie in the hand, so only ready ones count: with a hand size of 3 and
    // one of three cards used, one more is drawn. The loop also ends when both piles are empty.
    while (getactiveplaypile() < DeckPublic::gethandsize()) {
        CardPtr c = drawcard();
        if (!c) break;
        s.inplaypile.push_back(c);
        Equipment& e = *c->equipment;
        e.initialpos = utils::Point::make(StageSize::current().width + 60,
                                          StageSize::current().heightmid - e.height * 0.5);
        e.x = e.initialpos->x;
        e.y = e.initialpos->y;
    }
    std::vector<EquipmentPtr> list;
    for (const CardPtr& c : s.inplaypile) list.push_back(c->equipment);
    // The old list is read for its skill cards before it is replaced; its other equipment stays
    // listed only if it is in the hand.
    for (const EquipmentPtr& e : fighter.equipment)
        if (isskill(e)) list.push_back(e);
    fighter.equipment = std::move(list);
    for (const CardPtr& c : s.inplaypile) fighter.createsparedice(c->equipment);
}

void Deck::resetfornewturn(Fighter& fighter) {
    State& s = state();
    while (!s.inplaypile.empty()) {
        // Taking from the back reverses the hand, so its first card ends on top: a hand of A, B, C
        // is drawn again as A, B, C.
        s.drawpile.push_back(s.inplaypile.back());
        s.inplaypile.pop_back();
    }
    std::vector<EquipmentPtr> skills;
    for (const EquipmentPtr& e : fighter.equipment) {
        if (isskill(e))
            skills.push_back(e);
        else
            e->dispose();
    }
    fighter.equipment = std::move(skills);
    while (!s.discardpile.empty()) {
        // Discards go under the draw pile in their old order: D, E ends up as D, E and then the
        // rest, so E is drawn before D.
        insertbottom(s.drawpile, s.discardpile.back());
        s.discardpile.pop_back();
    }
}

void Deck::newcombat() {
    if (auto player = Game::player())
        std::erase_if(player->equipment, [](const EquipmentPtr& e) {
            if (!isskill(e)) e->dispose();
            return !isskill(e);
        });
    discardallcards();
    // Works only after discardallcards, which has brought the draw pile and the hand into this
    // pile.
    for (const CardPtr& c : state().discardpile) {
        Equipment& e = *c->equipment;
        if (e.countdown > 0) e.remainingcountdown = e.countdown;
        e.usedthisbattle = false;
        e.charge = 0;
        e.timesused = 0;
    }
}

void Deck::endturn() {
    State& s = state();
    Pile& hand = s.inplaypile;
    for (std::size_t i = 0; i < hand.size();) {
        const CardPtr c = hand[i];
        if (c->revertafterturn) {
            c->revert();
            // A card that was changed this turn counts as spent, so it leaves the hand below even
            // if the restored equipment was ready.
            c->equipment->ready = false;
        }
        Equipment& e = *c->equipment;
        if (e.ready && !e.temporary_thisturnonly) {
            ++i;
            continue;
        }
        e.dispose();
        hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(i));
        // One-turn cards are dropped here instead of reaching the discard pile. The local c keeps
        // the card alive after the erase.
        if (!e.temporary_thisturnonly) s.discardpile.push_back(c);
    }
    // The loop above handled just the hand; changed or one-turn cards may also lie in the other
    // piles.
    for (Pile* pile : {&s.discardpile, &s.inplaypile, &s.drawpile}) tidypile(*pile);
}

void Deck::resetaftercombat() {
    eachcard([](Equipment& e) { e.resetaftercombat(); });
    endturn();
}

void Deck::discardallcards() {
    State& s = state();
    for (Pile* pile : {&s.drawpile, &s.inplaypile}) {
        s.discardpile.insert(s.discardpile.end(), pile->begin(), pile->end());
        pile->clear();
    }
    shufflediscard();
}

void Deck::resetallcardsfornewturn(const std::string& turn) {
    eachcard([&turn](Equipment& e) { e.resetfornewturn(turn); });
}

void Deck::resetskillsfornewturn() {
    eachcard([](Equipment& e) { e.resetskillsfornewturn(); });
}

void Deck::unweakenall() {
    eachcard([](Equipment& e) {
        e.unweaken();
        e.damagethisturn = e.damagethisscript = 0;
    });
}

void Deck::removecard(const CardPtr& card) {
    State& s = state();
    for (Pile* pile : {&s.discardpile, &s.inplaypile, &s.drawpile}) {
        auto at = std::find(pile->begin(), pile->end(), card);
        if (at == pile->end()) continue;
        pile->erase(at);
        // Disposed only if some pile held it. The caller needs its own pointer, because the erase
        // shifts the pile's elements.
        card->dispose();
        return;
    }
}

void Deck::remakelists() {
    Pile& list = state().mastercardlist;
    list = allcards();
    std::stable_sort(list.begin(), list.end(), [](const CardPtr& a, const CardPtr& b) {
        return lowercase(a->equipment->name) < lowercase(b->equipment->name);
    });
    auto finale = std::find_if(list.rbegin(), list.rend(), isfinale);
    if (finale == list.rend()) return;
    // Copied because the erase shifts the list under the iterator. The last finale card in name
    // order goes to the end.
    const CardPtr f = *finale;
    erase(list, f);
    list.push_back(f);
}

} // namespace elements
