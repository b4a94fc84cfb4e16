/*
 * Checks the records that script a fighter's turns and the walk that picks the next one. A walk
 * takes the list of turns and the turn last taken, returns the turn to play and stores it back
 * into that argument, so repeated calls with the same variable move along. A null last turn enters
 * at the front of the list; after that the successor names, weighted by odds if there are any,
 * decide. The random cases reseed the shared generator to predict the draw.
 */
#include "elements/special/NonRandomTurn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dyn/Class.h"
#include "dyn/Registry.h"
#include "lumenkit/Random.h"

namespace {

using elements::NonRandomTurn;
using TurnPtr = NonRandomTurn::Ptr;

// Turns named "1" to "4" that follow one another in a ring.
std::vector<TurnPtr> turnring() {
    // The successor is i % 4 + 1, so turn 1 leads to 2 and turn 4 leads back to 1.
    std::vector<TurnPtr> list;
    for (int i = 1; i <= 4; ++i)
        list.push_back(
            NonRandomTurn::make(std::to_string(i), {"Boop"}, {i}, {std::to_string(i % 4 + 1)}));
    return list;
}

// Advances last as a side effect, so each call is one step. A null turn reads as "none" instead of
// being dereferenced.
std::string walkedstate(const std::vector<TurnPtr>& list, TurnPtr& last) {
    const TurnPtr t = NonRandomTurn::walk(list, last);
    return t ? t->state : "none";
}

// The source vectors are changed after the record is made, and the record must not follow them. A
// list that isn't empty sets its change flag; an empty one leaves the flag off.
TEST(NonRandomTurnRecord, CopiesItsListsAndMarksWhatItChanges) {
    std::vector<std::string> cards = {"Snowflake", "Snowflake", "Snowflake"};
    std::vector<std::int32_t> dice = {2, 3, 5};
    const TurnPtr full = NonRandomTurn::make("a", cards, dice, {"b"}, {1});
    cards.push_back("Bop");
    dice[0] = 6;
    EXPECT_TRUE(full->changeequipment);
    EXPECT_EQ(full->equipment, (std::vector<std::string>{"Snowflake", "Snowflake", "Snowflake"}));
    EXPECT_TRUE(full->changedice);
    EXPECT_EQ(full->dice, (std::vector<std::int32_t>{2, 3, 5}));

    const TurnPtr bare = NonRandomTurn::make("b", {}, {});
    EXPECT_FALSE(bare->changeequipment);
    EXPECT_FALSE(bare->changedice);
    EXPECT_TRUE(bare->nextturn.empty());
    EXPECT_TRUE(bare->nextturnodds.empty());
}

TEST(NonRandomTurnRecord, ScriptsBuildItByNameAndReadItsFields) {
    // Called first so that the class is registered before it is looked up by name.
    NonRandomTurn::reflection();
    const dyn::Class* cls = dyn::Registry::global().find("elements.NonRandomTurn");
    ASSERT_NE(cls, nullptr);
    dyn::Array cards{dyn::Value("Bop")};
    dyn::Array next{dyn::Value("x")};
    // The null in the dice position counts as no dice, so changedice stays off, and the odds are
    // simply left out.
    const std::vector<dyn::Value> args = {dyn::Value("x"), dyn::Value::array(cards), dyn::Value(),
                                          dyn::Value::array(next)};
    const dyn::Value made = cls->create(args);
    auto turn = std::dynamic_pointer_cast<NonRandomTurn>(made.instancePtr());
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->state, "x");
    EXPECT_TRUE(turn->changeequipment);
    EXPECT_FALSE(turn->changedice);
    EXPECT_EQ(cls->get(made, "nextturn").toString(), "[x]");
    // The typed pointer and the script value share one object, so a write by name shows in the C++
    // field.
    cls->set(made, "state", dyn::Value("y"));
    EXPECT_EQ(turn->state, "y");
}

// Five steps over four turns: the fifth comes back to "1", and last then holds the list's own
// first record.
TEST(NonRandomTurnWalk, EntersAtTheFirstTurnAndGoesRoundTheRing) {
    const auto list = turnring();
    TurnPtr last;
    std::vector<std::string> walked;
    for (int i = 0; i < 5; ++i) walked.push_back(walkedstate(list, last));
    EXPECT_EQ(walked, (std::vector<std::string>{"1", "2", "3", "4", "1"}));
    EXPECT_EQ(last, list.front());
}

TEST(NonRandomTurnWalk, AnEmptyListGivesNoTurn) {
    TurnPtr last;
    EXPECT_EQ(NonRandomTurn::walk({}, last), nullptr);
}

TEST(NonRandomTurnWalk, AnUnknownOrMissingSuccessorRepeatsTheTurn) {
    for (const std::vector<std::string>& next :
         {std::vector<std::string>{"nowhere"}, std::vector<std::string>{}}) {
        // "b" stands next in the list, so a walk that fell through to the neighbour would be
        // caught.
        const std::vector<TurnPtr> list = {NonRandomTurn::make("a", {"Bop"}, {}, next),
                                           NonRandomTurn::make("b", {"Boop"}, {})};
        TurnPtr last;
        NonRandomTurn::walk(list, last);
        EXPECT_EQ(walkedstate(list, last), "a");
        EXPECT_EQ(walkedstate(list, last), "a");
    }
}

// Names are not required to be unique: of the two twins, the record at index 2 wins over the one
// at index 1.
TEST(NonRandomTurnWalk, OfTwinNamesTheLaterIsEntered) {
    const std::vector<TurnPtr> list = {NonRandomTurn::make("start", {}, {}, {"twin"}),
                                       NonRandomTurn::make("twin", {"Bop"}, {}),
                                       NonRandomTurn::make("twin", {"Boop"}, {})};
    TurnPtr last;
    NonRandomTurn::walk(list, last);
    EXPECT_EQ(NonRandomTurn::walk(list, last), list[2]);
}

// Odds [3, 1] draw one integer from 0 to 4: "b" for 0 to 3, "c" for 4. Without odds the
// pick is one draw of an index.
TEST(NonRandomTurnWalk, SuccessorsFollowTheDrawByTheirOdds) {
    struct Case {
        std::vector<std::int32_t> odds;
        std::int32_t high;
        std::int32_t bfrom, bto; // the draws that lead to "b"
    };
    // With odds {3, 1} a draw of 3 still gives "b" and 4 gives "c". With {0, 5} the range -1 to -1
    // matches no draw, so even a 0 must give "c".
    const std::vector<Case> cases = {{{3, 1}, 4, 0, 3}, {{}, 1, 0, 0}, {{0, 5}, 5, -1, -1}};
    for (const Case& c : cases) {
        int seenb = 0, seenc = 0;
        // Seeds far apart: the first draws after small seeds are alike.
        for (std::int32_t seed = 1; seed <= 40000000; seed += 1000003) {
            const std::vector<TurnPtr> list = {NonRandomTurn::make("a", {}, {}, {"b", "c"}, c.odds),
                                               NonRandomTurn::make("b", {}, {}),
                                               NonRandomTurn::make("c", {}, {})};
            // The first seeding records the draw and the value that follows it; the second replays
            // the same sequence for the walk. Entering at "a" must use no draw, or the recorded
            // one would no longer be the one that picks the successor.
            lumenkit::Random::set_seed(seed);
            const std::int32_t draw = lumenkit::Random::int_(0, c.high);
            const std::int32_t after = lumenkit::Random::int_(0, 1000000);
            lumenkit::Random::set_seed(seed);
            TurnPtr last;
            NonRandomTurn::walk(list, last);
            const std::string got = walkedstate(list, last);
            const bool b = draw >= c.bfrom && draw <= c.bto;
            EXPECT_EQ(got, b ? "b" : "c") << "seed " << seed << " draw " << draw;
            // One draw, no more.
            EXPECT_EQ(lumenkit::Random::int_(0, 1000000), after) << "seed " << seed;
            (b ? seenb : seenc)++;
        }
        // "b" can't be reached with odds {0, 5}, so it is required just where a draw can lead to
        // it. The 40 seeds must reach "c" in each case, which keeps the comparison from passing on
        // one outcome alone.
        if (c.bfrom >= 0) {
            EXPECT_GT(seenb, 0);
        }
        EXPECT_GT(seenc, 0);
    }
}

} // namespace
