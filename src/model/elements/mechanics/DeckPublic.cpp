/*
 * Gives scripts a narrow layer over Deck, which does the work on the piles. The reads filter or
 * name cards from Deck's state, while the deal helper rebuilds the play pile and then lays it out.
 * Deck's own snap code comes back through advance to refill the hand. The settings live in one
 * shared State, which scripts reach by address.
 */
#include "elements/mechanics/DeckPublic.h"

#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "game/state/Game.h"

namespace elements {

namespace {

// The player is looked up when the deal runs, not when it is scheduled, so a delayed deal with no
// player left does nothing.
void dealagain() {
    auto player = Game::player();
    if (!player) return;
    Deck::createplaypile(*player);
    Deck::rearrangeplaypile(*player);
}

} // namespace

void DeckPublic::advance(double delay) {
    // A zero or negative delay deals before advance returns.
    if (delay > 0)
        Game::delaycall(dealagain, delay);
    else
        dealagain();
}

void DeckPublic::copynextcard(const std::shared_ptr<Fighter>& fighter,
                              const std::shared_ptr<Equipment>& equipment) {
    if (fighter) Deck::copynextcard(*fighter, equipment);
}

void DeckPublic::discardhand() { Deck::discardhand(); }

DeckPublic::CardPtr DeckPublic::getcard(std::int32_t n) {
    for (const CardPtr& c : Deck::state().inplaypile) {
        if (!c->equipment->ready) continue;
        // The count starts at 0 and skips cards that are not ready: with ready cards A and C
        // around an unready B, 0 gives A, 1 gives C and 2 gives null. A negative n gives A as
        // well.
        if (n < 1) return c;
        --n;
    }
    return nullptr;
}

// The vector is a copy but its cards are shared: reordering the result leaves the piles alone,
// changing a card does not.
std::vector<DeckPublic::CardPtr> DeckPublic::getcards(const std::string& which) {
    const Deck::State& s = Deck::state();
    if (which == "discard") return s.discardpile;
    if (which == "inplay") return s.inplaypile;
    if (which == "draw") return s.drawpile;
    if (which == "all") return Deck::allcards();
    return {};
}

std::vector<std::string> DeckPublic::getcardlist(const std::string& which) {
    std::vector<std::string> names;
    for (const CardPtr& c : getcards(which))
        names.push_back(c->equipment->name + c->equipment->namemodifier);
    return names;
}

void DeckPublic::sethandsize(std::int32_t n) {
    // Stored first, so code run while the slots are dropped already sees the new size.
    state()._handsize = n;
    Deck::dropcardslots();
}

#define ROLLMIRE_FIELD(n) .staticField(#n, &s.n)

const dyn::Class& DeckPublic::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // The fields below are bound by address, so this State must stay where it is; its reset()
        // assigns in place and keeps those pointers valid.
        State& s = state();
        return dyn::ClassBuilder<DeckPublic>("elements.DeckPublic")
            .staticMethod("advance", &DeckPublic::advance)
            .defaults({dyn::Value(0)})
            .staticMethod("copynextcard", &DeckPublic::copynextcard)
            .staticMethod("copyrandomcard", &DeckPublic::copynextcard)
            .staticMethod("discardhand", &DeckPublic::discardhand)
            .staticMethod("getcard", &DeckPublic::getcard)
            .staticMethod("getcards", &DeckPublic::getcards)
            .staticMethod("getcardlist", &DeckPublic::getcardlist)
            .staticMethod("gethandsize", &DeckPublic::gethandsize)
            .staticMethod("sethandsize", &DeckPublic::sethandsize) ROLLMIRE_FIELD(_handsize)
                ROLLMIRE_FIELD(lookahead) ROLLMIRE_FIELD(snapstyle) ROLLMIRE_FIELD(snapbutton)
                    ROLLMIRE_FIELD(snap)
            .build();
    }();
    return cls;
}

#undef ROLLMIRE_FIELD

} // namespace elements
