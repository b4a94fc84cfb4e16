#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dyn {
class Class;
}

namespace displayobjects {
class LumenkitSprite;
}

namespace elements {

class Card;
class Equipment;
class Fighter;

// The jester's deck for the whole run: the draw pile (its last card is the top), the
// discard pile (oldest first), the hand on the board, the deck's skill card and the
// backings of the hand's card slots. One finale card is always dealt last.
class Deck {
public:
    using CardPtr = std::shared_ptr<Card>;
    using EquipmentPtr = std::shared_ptr<Equipment>;
    using Pile = std::vector<CardPtr>;

    struct State {
        Pile drawpile;
        Pile discardpile;
        Pile inplaypile;
        EquipmentPtr skillcard;
        Pile mastercardlist;
        std::vector<std::shared_ptr<displayobjects::LumenkitSprite>> cardslotimg;
        std::vector<double> cardslotoffset;
        bool created_cardslots = false;
        void reset() { *this = State(); }
    };
    static State& state();

    // --- piles and the turn (Deck.cpp) ---
    static void reset();
    static void newcombat();
    // Null, logged, when no equipment has that name.
    static CardPtr createcard(const std::string& name, bool upgraded = false);
    static void addtodiscard(const CardPtr& card);
    static CardPtr drawcard();
    static void movediscardtodraw();
    static void shuffledraw();
    static void shufflediscard();
    static CardPtr nextup(std::int32_t n);
    static bool nextdrawncardisfinalecard();
    static std::int32_t remainingcards();
    static std::int32_t getactiveplaypile();
    static bool punchlinecard();
    static void createplaypile(Fighter& fighter);
    static void resetfornewturn(Fighter& fighter);
    static void endturn();
    static void resetaftercombat();
    static void discardallcards();
    static void endcombat() { discardallcards(); }
    static void resetallcardsfornewturn(const std::string& turn);
    static void resetskillsfornewturn();
    static void unweakenall();
    static void removecard(const CardPtr& card);
    static void remakelists();
    // Every card: discard pile, hand, then draw pile.
    static Pile allcards();
    // The last card of the hand holding that equipment, or null.
    static CardPtr handcard(const Equipment* equipment);
    static bool isfinale(const CardPtr& card);

    // --- the hand on the board (DeckLayout.cpp) ---
    // The distance between the hand's cards.
    static constexpr double SLOTSTEP = 960;
    static double getxoffset();
    // Where a card dealt in from the right starts.
    static double offscreenright();
    static void rearrangeplaypile(Fighter& fighter);
    // Drops the backings (drawn by elements::DeckView); the next frame builds them for the
    // hand size.
    static void dropcardslots();
    // The card leaves the hand's row downwards and counts as used.
    static void slideoff(const CardPtr& card);
    // The card flies off to the right, then goes back on top of the draw pile.
    static void sendback(const CardPtr& card, double delay);
    // Every backing's offset starts at `from` and slides to `to`.
    static void slidecardslots(double from, double to, double seconds);

    // --- snap, matches and copies (DeckSnap.cpp) ---
    static Pile getmatchingcards();
    static bool matchingcards();
    static void presssnapbutton();
    static void updatejestersnapstyle(const std::string& style);
    static void copynextcard(Fighter& fighter, const EquipmentPtr& equipment);
    static void match2(Fighter& fighter);
    static void match3(Fighter& fighter);
    static void discardhand();

    static const dyn::Class& reflection();
};

} // namespace elements
