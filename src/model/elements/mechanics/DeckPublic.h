#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}

namespace elements {

class Card;
class Equipment;
class Fighter;

// The deck as scripts see it, bound as "Deck": the hand size, the deck panel's settings
// and the operations on the player's hand.
class DeckPublic {
public:
    using CardPtr = std::shared_ptr<Card>;

    struct State {
        std::int32_t _handsize = 3;
        std::int32_t lookahead = 3;
        std::string snapstyle = "discard";
        bool snapbutton = true;
        // For scripts' own use; the game reads it nowhere.
        std::int32_t snap = 0;
        void reset() { *this = State(); }
    };
    static State& state();

    // Deals the player's hand again, after the delay when it is above 0.
    static void advance(double delay = 0);
    static void copynextcard(const std::shared_ptr<Fighter>& fighter,
                             const std::shared_ptr<Equipment>& equipment);
    static void discardhand();
    // The n-th ready card of the hand from the left, or null.
    static CardPtr getcard(std::int32_t n);
    // "discard", "inplay", "draw" or "all"; any other word gives nothing.
    static std::vector<CardPtr> getcards(const std::string& which);
    static std::vector<std::string> getcardlist(const std::string& which);
    static std::int32_t gethandsize() { return state()._handsize; }
    static void sethandsize(std::int32_t n);
    static const dyn::Class& reflection();
};

} // namespace elements
