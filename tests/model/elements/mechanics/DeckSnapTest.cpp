/*
 * Checks what happens to the jester's hand when cards match, are copied, are fired or are dealt
 * again. The piles live in the static Deck state and the snap style, hand size and snap counter
 * are reached through DeckPublic, while the jester's equipment list holds the same equipment
 * objects as the cards. A test sets up both sides with hand(), performs one action, and runs
 * frames until the delayed moves and deals are over. Some effects, such as a matched card no
 * longer being ready, are checked before the first frame.
 */
#include "elements/dice/Dice.h"
#include "elements/display/DeckView.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "lumenkit/Random.h"
#include "states/fight/Combat.h"
#include "support/game/MechanicsFixture.h"

namespace {

using elements::Deck;
using elements::DeckPublic;
using elements::DeckView;
using CardPtr = Deck::CardPtr;
using Pile = Deck::Pile;
using Names = std::vector<std::string>;

// The jester in a fight with a hand given by equipment names; "-" after a name marks a
// used card, "~" one unusable this turn.
class DeckSnap : public MechanicsFixture {
protected:
    void SetUp() override {
        MechanicsFixture::SetUp();
        // A fixed seed makes the shuffles and dice rolls the same in each run.
        lumenkit::Random::set_seed(3);
        jester = hero("Jester");
        Game::set_player(jester);
        Deck::reset();
    }
    // Replaces the cards in play and the draw pile but leaves the discard pile alone, so in a
    // looping test cards thrown out by one case are still there in the next. Names must not be
    // empty, because the last character is read as the mark.
    void hand(const Names& names, const Names& draw = {}) {
        auto& s = Deck::state();
        for (auto* pile : {&s.inplaypile, &s.drawpile}) pile->clear();
        for (std::string n : names) {
            const char mark = n.back();
            if (mark == '-' || mark == '~') n.pop_back();
            CardPtr c = Deck::createcard(n);
            // The marks set different flags: "Pie-" is not ready but available, "Pie~" is ready
            // but not available this turn.
            c->equipment->ready = mark != '-';
            c->equipment->availablethisturn = mark != '~';
            s.inplaypile.push_back(c);
        }
        for (const auto& n : draw) s.drawpile.push_back(Deck::createcard(n));
        // The fighter's list has to mirror the hand, with the skill card last, or actions on the
        // jester and on the deck would see different equipment.
        std::vector<std::shared_ptr<elements::Equipment>> list;
        for (const auto& c : s.inplaypile) list.push_back(c->equipment);
        list.push_back(Deck::state().skillcard);
        jester->equipment = list;
    }
    // Turns cards into their places in the hand. A card that is not in the hand gives the size of
    // the pile, which no expected list contains.
    static std::vector<int> at(const Pile& cards) {
        std::vector<int> out;
        for (const auto& c : cards) {
            const auto& h = Deck::state().inplaypile;
            out.push_back(static_cast<int>(std::find(h.begin(), h.end(), c) - h.begin()));
        }
        return out;
    }
    // Lists names in hand order. Cards marked "~" are included, since availability is not looked
    // at.
    static Names ready() {
        Names out;
        for (const auto& c : Deck::state().inplaypile)
            if (c->equipment->ready) out.push_back(c->equipment->name);
        return out;
    }
    FighterPtr jester;
};

TEST_F(DeckSnap, MatchesAreTriplesFirstThenPairsOfOneNameOrOfUnusableCards) {
    struct Case {
        Names hand;
        std::vector<int> match;
    };
    // A used card never pairs up in these cases. Two unusable cards match whatever their names,
    // but an unusable Pie does not match a usable one. In the last case the three Pies win
    // although the pair of Daggers comes first.
    for (const Case& c : {
             Case{{"Pie", "Dagger", "Pie"}, {0, 2}},
             Case{{"Pie-", "Dagger", "Pie"}, {}},
             Case{{"Pie~", "Dagger~"}, {0, 1}},
             Case{{"Pie", "Pie~"}, {}},
             Case{{"Dagger", "Dagger", "Pie", "Pie", "Pie"}, {2, 3, 4}},
         }) {
        hand(c.hand);
        EXPECT_EQ(at(Deck::getmatchingcards()), c.match);
        EXPECT_EQ(Deck::matchingcards(), !c.match.empty());
    }
}

TEST_F(DeckSnap, EachSnapStyleThrowsTheMatchOutAndGivesItsOwn) {
    struct Case {
        std::string style;
        Names hand;
        Names left;            // the ready cards once the match slid off
        std::size_t extradice; // rolled after the snap
    };
    // A snap with the "dice" style gives one die fewer than the cards matched: three Pies give 2,
    // two Pies give 1.
    for (const Case& c : {Case{"discard", {"Pie", "Pie", "Dagger"}, {"Dagger"}, 0},
                          Case{"dice", {"Pie", "Pie", "Pie"}, {}, 2},
                          Case{"dice", {"Pie", "Dagger", "Pie"}, {"Dagger"}, 1}}) {
        SCOPED_TRACE(c.style);
        // Three cards to draw are enough for the worst case, where three Pies leave and the hand
        // is empty.
        hand(c.hand, {"Juggle", "Confetti", "Trick Flower"});
        DeckPublic::state().snapstyle = c.style;
        jester->dicepool.clear();
        Deck::presssnapbutton();
        // The matched cards stop being ready during the press itself; the refill comes in the
        // frames after it.
        EXPECT_EQ(ready(), c.left);
        frames(31);
        EXPECT_EQ(jester->dicepool.size(), c.extradice);
        EXPECT_EQ(ready().size(), 3u) << "the hand is dealt up to three again";
    }
}

TEST_F(DeckSnap, TheCardsStyleFillsEachSnappedCardAndRunsItsScriptOnce) {
    hand({"Particle Cannon", "Particle Cannon", "Pie"});
    const auto& cannon = Deck::state().inplaypile[0]->equipment;
    cannon->remainingcountdown = 9;
    // All three cards carry a script that adds one to the counter, so running it per snapped card
    // would give 2 instead of 1.
    for (const auto& c : Deck::state().inplaypile)
        c->equipment->scriptonsnap = "Deck.snap = Deck.snap + 1;";
    DeckPublic::state().snapstyle = "cards";
    Deck::presssnapbutton();
    // The countdown falls from 9 to 6 within the press, before any frame has run.
    EXPECT_EQ(cannon->remainingcountdown, 6);
    ASSERT_EQ(jester->dicepool.size(), 2u);
    EXPECT_EQ(jester->dicepool[0]->basevalue, 6);
    frames(60);
    EXPECT_EQ(DeckPublic::state().snap, 1) << "one script per press";
}

TEST_F(DeckSnap, OpenCasesDoNothing) {
    hand({"Pie", "Dagger", "Juggle"});
    DeckPublic::state().snapstyle = "dice";
    Deck::presssnapbutton();
    frames(40);
    EXPECT_TRUE(jester->dicepool.empty()) << "no match, no dice";
    EXPECT_EQ(ready().size(), 3u);
    // The hand does hold a Pie, but this is another object: the source is found by identity and
    // not by name, so nothing is copied.
    Deck::copynextcard(*jester, elements::Equipment::make("Pie"));
    EXPECT_EQ(Deck::state().inplaypile.size(), 3u) << "equipment no card holds";
    hand({"Pie-", "Dagger-"});
    Deck::match3(*jester);
    EXPECT_EQ(Deck::state().inplaypile.size(), 2u) << "no ready card to triple";
}

TEST_F(DeckSnap, CopiesGoIntoTheHandAndTheHandKeepsThreeReadyCards) {
    struct Case {
        Names hand;
        int source; // -1: match2
        Names readyafter;
        Names drawtop;
    };
    // With the first Pie as source, it stops being ready and a second Dagger joins, so 3 - 1 + 1 =
    // 3 and nothing goes back. With Confetti as well there would be 4, so the last card returns to
    // the draw pile. match2 spends nothing: the copied Pie makes 4 and Juggle goes back.
    for (const Case& c : {
             Case{{"Pie", "Dagger", "Juggle"}, 0, {"Dagger", "Dagger", "Juggle"}, {}},
             Case{{"Pie", "Dagger", "Juggle", "Confetti"},
                  0,
                  {"Dagger", "Dagger", "Juggle"},
                  {"Confetti"}},
             Case{{"Pie", "Dagger", "Juggle"}, -1, {"Pie", "Dagger", "Pie"}, {"Juggle"}},
         }) {
        hand(c.hand);
        const auto& pile = Deck::state().inplaypile;
        if (c.source < 0)
            Deck::match2(*jester);
        else
            Deck::copynextcard(*jester, pile[static_cast<std::size_t>(c.source)]->equipment);
        frames(40);
        EXPECT_EQ(ready(), c.readyafter);
        Names top;
        for (const auto& d : Deck::state().drawpile) top.push_back(d->equipment->name);
        EXPECT_EQ(top, c.drawtop);
    }
}

TEST_F(DeckSnap, ACopyOfTheFinaleOnTopOfTheDrawPileIsAWeapon) {
    // The hand has no ready card, so match2 copies the top of the draw pile instead, and the copy
    // lands on top of it.
    hand({"Pie-"}, {"Wheel of Fortune"});
    Deck::match2(*jester);
    ASSERT_EQ(Deck::state().drawpile.size(), 2u);
    // Drawing holds finale cards back for last, so the copy becomes a weapon to be drawn like
    // other cards. It is also marked to last for this turn only.
    EXPECT_EQ(Deck::state().drawpile.back()->equipment->category, elements::ItemCategory::WEAPON);
    EXPECT_TRUE(Deck::state().drawpile.back()->equipment->temporary_thisturnonly);
}

TEST_F(DeckSnap, ThreeOfAKindSendsTheRestBackAndFadesTwoCopiesIn) {
    hand({"Pie", "Dagger", "Juggle"});
    Deck::match3(*jester);
    frames(50);
    EXPECT_EQ(ready(), (Names{"Pie", "Pie", "Pie"}));
    const auto& pile = Deck::state().inplaypile;
    // Slots are 960 apart from x 60 on, so the two copies end at 60 + 960 = 1020 and 1020 + 960 =
    // 1980. Dagger and Juggle are the two cards sent back.
    EXPECT_EQ(pile[1]->equipment->x, 1020);
    EXPECT_EQ(pile[2]->equipment->x, 1980);
    EXPECT_EQ(pile[2]->equipment->equipalpha, 1);
    EXPECT_EQ(Deck::state().drawpile.size(), 2u);
}

TEST_F(DeckSnap, TheHandLiesInItsSlotsAndTheFightWaitsForIt) {
    hand({"Pie", "Dagger-", "Juggle"});
    Deck::rearrangeplaypile(*jester);
    // The used Dagger is not counted, so two cards are to be placed. They close the gap: Juggle,
    // third in the hand, takes the second slot at 1020.
    EXPECT_EQ(Game::state().equipmenttoplace, 2);
    frames(60);
    EXPECT_EQ(Game::state().equipmentplaced, 2);
    EXPECT_EQ(jester->equipment[0]->x, 60);
    EXPECT_EQ(jester->equipment[2]->x, 1020);
    EXPECT_EQ(Deck::getxoffset() + 2880, 2940);
    DeckPublic::sethandsize(4);
    DeckView::showcardslots();
    // Showing the slots again replaces the earlier images, so the count follows the hand size down
    // to none.
    EXPECT_EQ(Deck::state().cardslotimg.size(), 4u);
    DeckPublic::sethandsize(0);
    DeckView::showcardslots();
    EXPECT_TRUE(Deck::state().cardslotimg.empty());
}

TEST_F(DeckSnap, AFiredCardFliesOnWhileTheHandIsLaidOutAgain) {
    hand({"Whoopee Cushion", "Dagger", "Juggle"});
    script->idle = true;
    states::Combat::addcommand("playerturn", "allocatedice");
    // A copy of the pointer, so the checks at the end still reach the cushion wherever the deck
    // has moved its card.
    const auto cushion = jester->equipment[0];
    ASSERT_TRUE(states::Combat::useequipmentifready(cushion, jester, monster));
    EXPECT_FALSE(cushion->ready) << "used from the moment it fires";
    // The refill after a fire lays the hand out while the card is still in flight.
    Deck::rearrangeplaypile(*jester);
    // The cushion is no longer ready, so the new layout counts the other two and must not cut its
    // flight short or fire it twice.
    EXPECT_EQ(Game::state().equipmenttoplace, 2);
    frames(240);
    EXPECT_FALSE(cushion->playinganimation) << "its flight ended";
    EXPECT_EQ(cushion->timesused, 1);
}

TEST_F(DeckSnap, ScriptsReadThePilesAndDealTheHand) {
    hand({"Pie-", "Dagger", "Juggle"}, {"Confetti"});
    Deck::state().discardpile.push_back(Deck::createcard("Trick Flower+"));
    // The order is discard pile, hand, draw pile, and the used Pie is included.
    EXPECT_EQ(dyn::Convert<Names>::from(bound("return Deck.getcardlist(\"all\");", jester)),
              (Names{"Trick Flower+", "Pie", "Dagger", "Juggle", "Confetti"}));
    // getcard counts ready cards from zero: the used Pie is passed over, Dagger is 0, Juggle is 1,
    // and 2 is past the end and gives null.
    EXPECT_EQ(bound("return Deck.getcard(1).name;", jester).toString(), "Juggle");
    EXPECT_TRUE(bound("return Deck.getcard(2);", jester).isNull());
    EXPECT_TRUE(bound("return Deck.getcards(\"hand\");", jester).arrayPtr()->empty());
    // The deal is delayed, so two cards are ready at first. The draw pile holds just Confetti, so
    // reaching four also takes a card from outside it.
    bound("Deck.sethandsize(4); Deck.advance(0.5);", jester);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(ready().size(), 2u);
    frames(31);
    EXPECT_EQ(ready().size(), 4u);
    bound("addjestercard(\"Pie\");", player);
    EXPECT_EQ(Deck::allcards().size(), 5u) << "a fighter without a deck adds nothing";
}

} // namespace
