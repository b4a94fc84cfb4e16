#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace elements {
class Equipment;
class Fighter;
} // namespace elements

// The jester's card deck as far as a fight needs it (character mechanics: elements.Deck):
// three piles of cards, the deck's skill card and the hand's horizontal offsets. A deck card
// is its equipment card here. The hand is drawn from the draw pile, which is refilled from
// the shuffled discard pile when it runs out; the turn's end discards the hand.
class DeckStandin {
public:
    using CardPtr = std::shared_ptr<elements::Equipment>;
    static constexpr std::int32_t handsize = 3;

    struct State {
        std::vector<CardPtr> drawpile;
        std::vector<CardPtr> discardpile;
        std::vector<CardPtr> inplaypile;
        CardPtr skillcard;
        // One horizontal offset per place of the hand; the hand sits at its places plus these.
        std::vector<double> cardslotoffset = std::vector<double>(handsize, 0.0);
        std::string snapstyle;
        // What the snap button was last told to show ("discard" at a turn's start).
        std::string jestersnapstyle;
        void reset() { *this = State(); }
    };
    static State& state();

    static void reset();
    static CardPtr createcard(const std::string& name, bool upgraded = false);
    static void addtodiscard(const CardPtr& card);
    static void discardallcards();
    // Puts the new card in the old one's place in its pile; false when no pile holds it.
    static bool replace(const CardPtr& old, const CardPtr& fresh);
    // Every card of the three piles: discard, in play, then draw.
    static std::vector<CardPtr> allcards();

    // --- a turn ---
    static void resetfornewturn() {}
    static void createplaypile(elements::Fighter& f);
    static void rearrangeplaypile(elements::Fighter& f);
    // Moves the hand card at that place with its offset.
    static void setcardslotoffset(std::size_t place, double value);
    static void updatejestersnapstyle(const std::string& style);
    static void resetskillsfornewturn(elements::Fighter& f);
    static void unweakenall(elements::Fighter& f);
    static void resetallcardsfornewturn(const std::string& turn);
    static void endturn(elements::Fighter& f);
    static void resetaftercombat(elements::Fighter& f);
    // Where the hand's place sits on the board when its offset is 0.
    static double placex(std::size_t place);
};
