/*
 * Checks the order in which cards move between the draw pile, the hand and the discard pile, above
 * all that a finale card is held back. Piles are built from short labels, placed straight into the
 * static Deck state, and read back as labels after a deck call, so expected orders can be written
 * as plain lists. The back of a pile is its top, where the next card is drawn. The later tests
 * follow cards over a turn's end, into a new fight, through the viewer's sorting and through
 * temporary changes.
 */
#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "lumenkit/Random.h"
#include "support/game/ScriptFixture.h"

namespace {

using elements::Deck;
using elements::DeckPublic;
using elements::ItemCategory;
using CardPtr = Deck::CardPtr;
using Pile = Deck::Pile;
using Names = std::vector<std::string>;

// Piles are written bottom first, as the deck stores them; a name ending in "!" is a
// finale card, and cards of one name are told apart by a digit after it.
class DeckPiles : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // The fixed seed makes shuffles repeatable, yet the tests still avoid naming the order of
        // shuffled cards.
        lumenkit::Random::set_seed(7);
    }
    // Splits a label into parts: "a1!" makes a Dagger with the name modifier "1" and the finale
    // category, and is remembered as "a1!". The first letter must be in the table, because at()
    // throws for any other.
    static CardPtr card(std::string label) {
        const bool finale = !label.empty() && label.back() == '!';
        if (finale) label.pop_back();
        static const std::map<char, std::string> equipment = {
            {'a', "Dagger"},   {'b', "Pie"},          {'c', "Juggle"},
            {'x', "Confetti"}, {'y', "Trick Flower"}, {'F', "Wheel of Fortune"},
            {'G', "Judgement"}};
        CardPtr c = Deck::createcard(equipment.at(label[0]));
        c->equipment->namemodifier = label.substr(1);
        // Being a finale card is a matter of category, so any equipment can be made one, even a
        // Dagger.
        if (finale) c->equipment->category = ItemCategory::FINAL;
        labels()[c.get()] = label + (finale ? "!" : "");
        return c;
    }
    // Labels belong to the card's address and not to its equipment, so a card keeps its label when
    // its equipment changes. A new card at an address used before overwrites the old entry.
    static std::map<const elements::Card*, std::string>& labels() {
        static std::map<const elements::Card*, std::string> l;
        return l;
    }
    static Pile pile(const Names& names) {
        Pile p;
        for (const auto& n : names) p.push_back(card(n));
        return p;
    }
    // A null card reads "null", which lets the end of a pile be compared like any other answer. A
    // card not made by card() has an empty label.
    static std::string label(const CardPtr& c) { return c ? labels()[c.get()] : "null"; }
    static Names labelled(const Pile& p) {
        Names out;
        for (const auto& c : p) out.push_back(label(c));
        return out;
    }
    // Replaces the draw and discard piles and leaves the hand as it is.
    static void deal(const Names& draw, const Names& discard) {
        Deck::state().drawpile = pile(draw);
        Deck::state().discardpile = pile(discard);
    }
};

TEST_F(DeckPiles, DrawingKeepsTheFinaleCardLast) {
    struct Case {
        Names draw, discard;
        Names dealt; // drawcard until it gives null
    };
    // In the first case F! lies on top, yet "a" is dealt before it. In the second F! is alone in
    // the draw pile, so it comes before the discard pile is used. "?" stands for a card whose
    // place depends on the shuffle. With two finale cards the top one is dealt at once and the
    // bottom one last.
    for (const Case& c : {
             Case{{"a", "F!"}, {}, {"a", "F!"}},
             Case{{"F!"}, {"b"}, {"F!", "b"}},
             Case{{}, {"a", "F!", "b"}, {"?", "?", "F!"}},
             // Two finale cards (a mod, or addjestercard): one goes last, none is lost.
             Case{{"F!", "a", "G!"}, {}, {"G!", "a", "F!"}},
         }) {
        deal(c.draw, c.discard);
        Names dealt;
        while (CardPtr next = Deck::drawcard()) dealt.push_back(label(next));
        // Stops the test on a wrong count, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(dealt.size(), c.dealt.size());
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            if (c.dealt[i] != "?") {
                EXPECT_EQ(dealt[i], c.dealt[i]) << i;
            }
        }
    }
}

TEST_F(DeckPiles, TheDiscardPileGoesUnderAShuffleWithItsFinaleAtTheBottom) {
    deal({}, {"a", "F!", "b"});
    Deck::movediscardtodraw();
    const Names draw = labelled(Deck::state().drawpile);
    ASSERT_EQ(draw.size(), 3u);
    // The bottom of the pile is drawn last, so the finale goes there; the other two may be in
    // either order.
    EXPECT_EQ(draw[0], "F!");
    EXPECT_TRUE(Deck::state().discardpile.empty());
}

TEST_F(DeckPiles, NextUpLooksAheadAndMovesTheFinaleOutOfTheWay) {
    struct Case {
        Names draw, discard;
        int n;
        std::string answer;
        Names drawafter, discardafter;
    };
    // nextup(0) is the next card to be drawn, and counting goes on from the top of the discard
    // pile: b, a, y, x, then null at 4. The call can reorder the piles. A finale card in the way
    // goes to the bottom of the discard pile, or of the draw pile if nothing is discarded. In the
    // last case y is 1, F! is moved away, and x becomes 2.
    for (const Case& c : {
             Case{{"F!", "a"}, {}, 0, "a", {"F!", "a"}, {}},
             Case{{"a", "F!"}, {"b"}, 0, "a", {"a"}, {"F!", "b"}},
             Case{{"a", "F!"}, {}, 0, "a", {"F!", "a"}, {}},
             Case{{"a", "b"}, {"x", "y"}, 2, "y", {"a", "b"}, {"x", "y"}},
             Case{{"a", "b"}, {"x", "y"}, 4, "null", {"a", "b"}, {"x", "y"}},
             Case{{"a"}, {"x", "F!", "y"}, 2, "x", {"a"}, {"F!", "x", "y"}},
         }) {
        deal(c.draw, c.discard);
        EXPECT_EQ(label(Deck::nextup(c.n)), c.answer);
        EXPECT_EQ(labelled(Deck::state().drawpile), c.drawafter);
        EXPECT_EQ(labelled(Deck::state().discardpile), c.discardafter);
    }
}

// The deck panel asks every frame: with two finale cards the answers settle and end.
TEST_F(DeckPiles, NextUpEndsAndSettlesWithTwoFinaleCards) {
    for (const auto& [draw, discard] :
         std::vector<std::pair<Names, Names>>{{{"G!", "a", "F!"}, {}},
                                              {{"a", "F!", "G!"}, {"b", "c"}},
                                              {{"a"}, {"F!", "b", "G!"}}}) {
        deal(draw, discard);
        // The total is compared at the end because moving finale cards about must neither lose nor
        // double one.
        const std::size_t count = Deck::allcards().size();
        Names first;
        for (int frame = 0; frame < 3; ++frame) {
            Names seen;
            // Five questions run past the end of the three-card and four-card cases, so null
            // answers have to stay the same as well.
            for (int i = 0; i < 5; ++i) seen.push_back(label(Deck::nextup(i)));
            // The first round may still move finale cards; its answers are the measure for the
            // next two rounds.
            if (frame == 0) first = seen;
            EXPECT_EQ(seen, first) << "frame " << frame;
        }
        EXPECT_EQ(Deck::allcards().size(), count);
    }
}

TEST_F(DeckPiles, TheTurnEndKeepsUnusedCardsAndTheNextTurnDealsThemFirst) {
    auto jester = hero("Jester");
    Game::set_player(jester);
    Deck::reset();
    Deck::state().inplaypile = pile({"x", "y"});
    Deck::state().drawpile = pile({"a"});
    Deck::state().discardpile = pile({"b", "c"});
    // Marks "y" as used, so the turn's end discards it while the unused "x" stays in the hand.
    Deck::state().inplaypile[1]->equipment->ready = false;
    Deck::endturn();
    EXPECT_EQ(labelled(Deck::state().inplaypile), Names{"x"});
    EXPECT_EQ(labelled(Deck::state().discardpile), (Names{"b", "c", "y"}));
    Deck::resetallcardsfornewturn("player");
    Deck::resetfornewturn(*jester);
    // The discard pile goes underneath in its own order, then the old draw pile, and the kept card
    // on top. Dealing five from the top therefore gives x, a, y, c, b.
    EXPECT_EQ(labelled(Deck::state().drawpile), (Names{"b", "c", "y", "a", "x"}));
    DeckPublic::sethandsize(5);
    Deck::createplaypile(*jester);
    EXPECT_EQ(labelled(Deck::state().inplaypile), (Names{"x", "a", "y", "c", "b"}));
    EXPECT_EQ(jester->equipment.size(), 6u) << "the hand and the skill card";
    EXPECT_EQ(jester->equipment.back(), Deck::state().skillcard);
}

TEST_F(DeckPiles, TurnChangesRevertAndOneTurnCardsVanish) {
    Deck::state().inplaypile = pile({"a", "b"});
    Deck::state().drawpile = pile({"c"});
    const CardPtr changed = Deck::state().inplaypile[0];
    const auto first = changed->equipment;
    changed->changeto(elements::Equipment::make("Broadsword"));
    // A card for this turn only vanishes even from the draw pile, without passing through the
    // discard pile.
    Deck::state().drawpile[0]->equipment->temporary_thisturnonly = true;
    Deck::endturn();
    EXPECT_EQ(changed->equipment, first);
    EXPECT_FALSE(changed->revertafterturn);
    // The equipment put back counts as used, so the changed card is discarded while the untouched
    // "b" stays in the hand.
    EXPECT_FALSE(first->ready);
    EXPECT_EQ(labelled(Deck::state().discardpile), Names{"a"});
    EXPECT_EQ(labelled(Deck::state().inplaypile), Names{"b"});
    EXPECT_TRUE(Deck::state().drawpile.empty());
}

TEST_F(DeckPiles, ANewFightStartsFromTheShuffledDiscardPile) {
    Deck::state().inplaypile = pile({"a"});
    Deck::state().drawpile = pile({"b", "c"});
    auto cannon = Deck::createcard("Particle Cannon");
    // The three values differ from a fresh card's, so the checks below show that a new fight
    // resets each of them.
    cannon->equipment->remainingcountdown = 1;
    cannon->equipment->usedthisbattle = true;
    cannon->equipment->timesused = 2;
    Deck::state().discardpile = {cannon};
    Deck::newcombat();
    EXPECT_TRUE(Deck::state().inplaypile.empty());
    EXPECT_TRUE(Deck::state().drawpile.empty());
    // One card from the hand, two from the draw pile and the cannon make four. With the draw pile
    // empty, the first draw has to shuffle them in.
    EXPECT_EQ(Deck::state().discardpile.size(), 4u);
    EXPECT_EQ(cannon->equipment->remainingcountdown, cannon->equipment->countdown);
    EXPECT_FALSE(cannon->equipment->usedthisbattle);
    EXPECT_EQ(cannon->equipment->timesused, 0);
}

TEST_F(DeckPiles, TheViewerListIsSortedWithTheFinaleLast) {
    Deck::state().discardpile = pile({"b", "a1!"});
    Deck::state().drawpile = pile({"c", "x"});
    Deck::remakelists();
    // The order follows the equipment names: Confetti, Juggle, Pie. Dagger would come second but
    // is the finale, so it goes last.
    EXPECT_EQ(labelled(Deck::state().mastercardlist), (Names{"x", "c", "b", "a1!"}));
}

TEST_F(DeckPiles, ACardIsLargeChangesForATurnAndIsDeletedLater) {
    auto jester = hero("Jester");
    Game::set_player(jester);
    const CardPtr c = card("a");
    EXPECT_EQ(c->equipment->size, 2);
    const auto a = c->equipment;
    const auto b = elements::Equipment::make("Pie");
    c->revert();
    EXPECT_EQ(c->equipment, a) << "a plain card has nothing to revert";
    // Two changes in a row, from Dagger to Pie to Juggle: revert goes back one step, to the Pie
    // and not to the Dagger.
    c->changeto(b);
    c->changeto(elements::Equipment::make("Juggle"));
    c->revert();
    EXPECT_EQ(c->equipment, b) << "the second change keeps the first one to go back to";
    // The card's own name stays that of its first equipment, even while it holds another.
    EXPECT_EQ(c->name, "Dagger");
    Deck::state().discardpile = {c};
    c->deletecard();
    // Deletion is delayed: the card is still in its pile after 47 frames and gone after 49, so the
    // two checks hold the delay within two frames.
    frames(47);
    EXPECT_EQ(Deck::state().discardpile.size(), 1u);
    frames(2);
    EXPECT_TRUE(Deck::allcards().empty());
}

} // namespace
