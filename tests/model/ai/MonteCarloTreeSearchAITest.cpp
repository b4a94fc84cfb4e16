/*
 * Runs the tree search on handmade fighters and checks the move it picks, the iterations it needs,
 * where its slices end and what it logs. search() begins a turn, restarts the search from the two
 * fighters and calls think() until that returns true. The outcome is then read from the shared
 * AI::state(): the chosen move, the iteration total and the arena with its nodes. Settings survive
 * init and restart, so tests change them before they search.
 */
#include "AIFixture.h"

#include "kit/app/Clock.h"
#include "kit/sys/StringFalsePositive.h"

namespace {

using AI = ai::MonteCarloTreeSearchAI;
using ai::AIMoveType;

class AISearch : public AIFixture {
protected:
    // The whole search at once; the number of slices it took.
    int search(const FighterPtr& self, const FighterPtr& target) {
        AI::init();
        AI::restart(*self, *target);
        // Starts at 1 because the think() that returns true also ran a slice, which the loop does
        // not count: three false results make 4.
        int slices = 1;
        while (!AI::think()) ++slices;
        return slices;
    }
    // Cards of every kind of effect, single use, one slot each.
    static std::vector<CardPtr> widecards(int n) {
        std::vector<CardPtr> out;
        // Two of these scripts, the one with rand and givedice without a value, draw random
        // numbers, so searches over these cards also exercise the random sequence.
        const char* scripts[] = {"attack(d);",
                                 "inflictself(SHIELD, d);",
                                 "attack(rand([1, 2, 3]));",
                                 "inflict(POISON, d);",
                                 "givedice();",
                                 "drain(d);"};
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        for (int i = 0; i < n; ++i) out.push_back(card("C" + std::to_string(i), scripts[i % 6]));
        KIT_STRING_FALSE_POSITIVE_END
        return out;
    }
    std::string chosen() const {
        return AI::state().nextmove ? AI::state().nextmove->toString() : "none";
    }
};

TEST_F(AISearch, APositionWhoseOnlyMoveEndsTheTurn) {
    EXPECT_EQ(search(fighter("Frog", 10, {}), fighter("Hero", 10, {})), 1);
    // The tree is a root and one leaf, so two iterations explore it fully and the search stops
    // there.
    EXPECT_EQ(AI::state().totalsearches, 2);
    EXPECT_EQ(chosen(), "End the turn");
    EXPECT_EQ(AI::state().executestate, "ready");
    EXPECT_FALSE(AI::state().endturn);
    const auto& root = AI::state().arena->nodes[0];
    EXPECT_TRUE(root.fullyexplored);
    EXPECT_EQ(root.nchildren, 1);
    // `bestresult` is the index of the best node found below this one; here it is node 1, the
    // single child.
    EXPECT_EQ(root.bestresult, 1);
    EXPECT_EQ(AI::state().arena->nodes[1].bestresult, 1); // a scored leaf is its own best
}

TEST_F(AISearch, TheBestLineIsPlayedFirstMoveFirst) {
    auto self = fighter("Frog", 10, {2, 5}, {card("Sword", "attack(d);")});
    search(self, fighter("Hero", 30, {}));
    // The card has one slot and one use, so one die can go on it, and 5 damage beats 2.
    EXPECT_EQ(chosen(), "Place dice 5 on Sword: [x]");
}

TEST_F(AISearch, TiesGoToTheLaterLine) {
    // Equal lines once the first card's higher priority is paid back.
    auto self =
        fighter("Frog", 10, {4}, {card("A", "attack(d); bonus(-1);"), card("B", "attack(d);")});
    search(self, fighter("Hero", 30, {}));
    EXPECT_EQ(chosen(), "Place dice 4 on B: [x]");
}

TEST_F(AISearch, NoMoveAtAllEndsTheTurnAtOnce) {
    auto self = fighter("Frog", 10, {3});
    // A fighter without health is offered no move, not even ending the turn, which is how the
    // search comes up empty.
    self->hp = 0;
    search(self, fighter("Hero", 10, {}));
    EXPECT_FALSE(AI::state().nextmove);
    EXPECT_TRUE(AI::state().endturn);
    EXPECT_TRUE(logged("Warning: AI failed to find a move. This should never happen"));
    // With no move to play, execute reports done at once, so a caller waiting for it is not held
    // up.
    EXPECT_TRUE(AI::execute(self, fighter("Hero", 10, {})));
    // A new search clears the end-of-turn flag left by the last one.
    AI::restart(*fighter("Frog", 10, {}), *fighter("Hero", 10, {}));
    EXPECT_FALSE(AI::state().endturn);
}

TEST_F(AISearch, TheLimitIsTestedOnlyAtTheEndOfASlice) {
    // The total is then a whole number of slices, 4 x 1000, since a slice that has begun is run to
    // its end.
    AI::state().settings.sliceiterations = 1000;
    EXPECT_EQ(
        search(fighter("Frog", 10, {1, 2, 3, 4, 5, 6}, widecards(6)), fighter("Hero", 40, {})), 4);
    EXPECT_EQ(AI::state().totalsearches, 4000);
}

// A clock that moves on by a step at every reading.
struct SteppingClock : kit::app::Clock {
    explicit SteppingClock(double ms) : step(ms) {}
    // Moves before it returns, so with a step of 10 the readings are 10, 20, 30. `now` is mutable
    // because reading a clock is a const call.
    double nowMs() const override { return now += step; }
    double step;
    mutable double now = 0;
};

TEST_F(AISearch, AClockSliceRunsTwentyIterationsThenUntilFourMillisecondsHavePassed) {
    auto& settings = AI::state().settings;
    settings.mode = AI::SliceMode::MILLISECONDS;
    auto self = fighter("Frog", 10, {1, 2, 3, 4, 5, 6}, widecards(6));
    auto hero = fighter("Hero", 40, {});
    // At 10 ms a reading, the first look at the clock after the 20 iterations is already past the
    // limit. At 0.25 ms the slice gets to 34. At 0 no time passes, and `slicecap` ends the slice
    // at 50.
    struct Case {
        double step;
        std::int32_t iterations;
    } cases[] = {{10, 20}, {0.25, 34}, {0, 50}}; // a clock that stands still meets the cap
    settings.slicecap = 50;
    for (const Case& c : cases) {
        SteppingClock clock(c.step);
        settings.clock = &clock;
        // Restarting also sets `totalsearches` back to zero, so each row counts its own slice.
        AI::restart(*self, *hero);
        EXPECT_FALSE(AI::think());
        EXPECT_EQ(AI::state().totalsearches, c.iterations) << c.step;
    }
    // The settings hold the address of a clock local to the loop, so it must be cleared before
    // anything else reads the time.
    settings.clock = nullptr;
}

TEST_F(AISearch, TheSameSeedAndIterationModeChooseTheSameMoves) {
    auto run = [&] {
        lumenkit::Random::set_seed(77);
        std::vector<std::string> out;
        const auto steps = lumenkit::Random::state().steps;
        auto self = fighter("Frog", 10, {1, 3, 5, 6}, widecards(5));
        search(self, fighter("Hero", 40, {}));
        out.push_back(chosen());
        out.push_back(std::to_string(AI::state().totalsearches));
        // The random numbers drawn, as a difference so that earlier draws do not count. With the
        // next number drawn below, it shows that both runs used the generator equally, not just
        // that they chose alike.
        out.push_back(std::to_string(lumenkit::Random::state().steps - steps));
        out.push_back(std::to_string(lumenkit::Random::gen31()));
        return out;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    // Two runs that both found no move would also be equal, so a real choice is required.
    EXPECT_NE(first[0], "none");
}

TEST_F(AISearch, AnErrorInTheLookAheadIsReportedOnceAndTheSearchGoesOn) {
    auto self = fighter("Frog", 10, {2, 4},
                        {card("Bad", "attack(d); oops();"), card("Good", "attack(d);")});
    search(self, fighter("Hero", 30, {}));
    EXPECT_EQ(chosen(), "Place dice 4 on Bad: [x]"); // its damage still counts
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.starts_with("Error executing action"); }),
        1);
}

TEST_F(AISearch, ADieASlotRefusesInTheLookAheadIsReportedAndTheSearchGoesOn) {
    // A doubles card whose slots take no three: the pair is offered, then refused.
    auto odd = card("Odd pair", "attack(d);", {K::MAX2, K::MAX2});
    odd->needsdoubles = true;
    search(fighter("Frog", 10, {3, 3}, {odd}), fighter("Hero", 30, {}));
    EXPECT_EQ(chosen(), "End the turn");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l == "Error in enemy AI: Error: AI thought this dice fit in "
                                            "this equipment, but it doesn't.";
                            }),
              1);
}

TEST_F(AISearch, TheLookAheadLeavesTheRealFightAlone) {
    auto hero = fighter("Hero", 30, {2});
    // The script harms both sides, setting self to 1 health and burning and hitting the hero, so a
    // write reaching the real fighters would show in the checks below.
    auto self =
        fighter("Frog", 10, {6, 6}, {card("Sword", "attack(d); inflict(FIRE); self.hp = 1;")});
    search(self, hero);
    EXPECT_EQ(hero->hp, 30);
    EXPECT_TRUE(hero->status.empty());
    EXPECT_EQ(self->hp, 10);
    // `assigned` is a weak pointer; expired means the real die is on no card, although the search
    // placed its copies.
    EXPECT_TRUE(self->dicepool[0]->assigned.expired());
}

} // namespace
