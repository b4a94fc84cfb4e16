/*
 * Pins down the exact output of Random, a 32-bit xorshift generator held in one shared state.
 * Seeds, known sequences, ranges and failures are checked, and so is the number of steps each call
 * takes, because one draw more or less shifts all the results after it. Tests set the raw state,
 * draw, and often set it again to replay the same stream. Random::Divert sends draws to another
 * state for the length of a scope.
 */
#include "lumenkit/Random.h"

#include "lumenkit/TextError.h"
#include "support/kit/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lumenkit::Random;

namespace {

class RandomTest : public ::testing::Test {
protected:
    // The state is shared by the whole process, so it is reset on both sides of a test.
    void SetUp() override { Random::state().reset(); }
    void TearDown() override { Random::state().reset(); }
    static std::uint64_t steps() { return Random::state().steps; }
    // Writes the state directly. set_seed() would turn 0 into a fresh seed; this does not, and it
    // leaves the step count as it was.
    static void seed(std::int32_t s) { Random::state()._seed = s; }
};

// Undoes x ^= x << k (left) or x ^= x >> k (right) on 32 bits.
std::uint32_t unxor(std::uint32_t y, int k, bool left) {
    std::uint32_t x = y;
    // With x = y the lowest k bits (the highest for a right shift) are already correct, and each
    // pass fixes k more. For k = 5 that takes 7 passes, which cover 40 bits.
    for (int i = 0; i < 32 / k + 1; ++i) x = y ^ (left ? x << k : x >> k);
    return x;
}

std::int32_t previousstate(std::int32_t s) {
    // Unsigned, so that the right shift brings in zeros instead of copies of the sign bit.
    std::uint32_t u = static_cast<std::uint32_t>(s);
    // A step shifts left by 13, right by 17 and left by 5, so undoing it runs in reverse order.
    // Forwards from 1 this gives 8193, 8193 and 270369, the first value expected below.
    u = unxor(u, 5, true);
    u = unxor(u, 17, false);
    u = unxor(u, 13, true);
    return static_cast<std::int32_t>(u);
}

TEST_F(RandomTest, KnownSequencesFromStateOne) {
    seed(1);
    EXPECT_EQ(Random::gen32(), 270369);
    EXPECT_EQ(Random::gen32(), 67634689);
    EXPECT_EQ(Random::gen32(), -1647531835);
    EXPECT_EQ(steps(), 3u);

    // All three lists come from the same draws, scaled to the range instead of reduced by a
    // remainder. The third draw, -1647531835, has 499951813 in its low 31 bits, about 0.233 of
    // their range: times 10 gives 2, times 6 gives index 1, which is die 2 and letter b.
    const std::vector<int> dice = {1, 1, 2, 1, 1, 3, 2, 2, 6, 3};
    const std::vector<int> tens = {0, 0, 2, 1, 1, 3, 2, 2, 9, 3};
    const std::string picks = "aabaacbbfc";
    const std::vector<char> faces = {'a', 'b', 'c', 'd', 'e', 'f'};
    seed(1);
    for (int d : dice) EXPECT_EQ(Random::int_(1, 6), d);
    seed(1);
    for (int t : tens) EXPECT_EQ(Random::rand(10), t);
    seed(1);
    for (char p : picks) EXPECT_EQ(Random::pick(faces), p);
}

// Shifting and xoring zero gives zero, so the generator never leaves this state. A draw of 0 makes
// bool_() and even a small chance() true. The seed has no value before the first draw and is 0
// afterwards.
TEST_F(RandomTest, UnseededDrawsZeroForEver) {
    EXPECT_FALSE(Random::get_seed().has_value());
    EXPECT_EQ(Random::random(), 0.0);
    EXPECT_EQ(Random::rand(7), 0);
    EXPECT_TRUE(Random::bool_());
    EXPECT_TRUE(Random::chance(0.1));
    EXPECT_EQ(Random::get_seed(), 0);
}

TEST_F(RandomTest, TextSeeds) {
    struct Case {
        const char* text;
        std::int32_t state;
    };
    // The first four characters are weighted 3, 0, 1 and 6. "abc" gives 3 * 97 + 99 = 390, and so
    // does "axc", because the second character has no weight.
    const Case cases[] = {
        {"abc", 390}, {"axc", 390}, {"a", 291}, {"true", 3 * 't' + 'u' + 6 * 'e'}};
    for (const Case& c : cases) {
        EXPECT_EQ(Random::set_seed(c.text), c.state) << c.text;
        EXPECT_EQ(Random::get_seed(), c.state);
    }
    EXPECT_EQ(Random::set_seed(true), 3 * 't' + 'u' + 6 * 'e');
    // Bytes count as signed, so 0xC3 is -61.
    EXPECT_EQ(Random::set_seed("\xC3\xA9"), 3 * -61);
    Random::set_seed("abc");
    EXPECT_EQ(Random::random(), 0.048124595545232296);
    // A fraction is seeded through its text "2.5", where the point falls on the weight 0. A whole
    // number such as 5.0 is used as an integer.
    EXPECT_EQ(Random::set_seed(2.5), 3 * '2' + '5');
    EXPECT_EQ(Random::set_seed(5.0), 5);
    EXPECT_EQ(Random::set_seed(-77), -77);
    // Only random() took a step; setting a seed neither counts as one nor clears the count.
    EXPECT_EQ(steps(), 1u);
}

TEST_F(RandomTest, FreshStatesComeFromThePlatform) {
    for (int i = 0; i < 20; ++i) {
        std::int32_t a = i % 3 == 0   ? Random::set_seed()
                         : i % 3 == 1 ? Random::set_seed(0)
                                      : Random::set_seed(0.0);
        // Zero must not come out, since the generator would stay stuck on it.
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 2147483646);
        EXPECT_EQ(Random::get_seed(), a);
    }
    std::int32_t now = Random::set_seed("");
    EXPECT_GT(now, 0); // the sum of a date and time text
}

TEST_F(RandomTest, AFixedRunsFreshSeedsRepeatAndStayInRange) {
    auto sequence = [](std::int32_t base) {
        // Starts from a clean state, so that only the base decides the seeds that follow.
        Random::state().reset();
        Random::fixfreshseeds(base);
        std::vector<std::int32_t> seeds;
        for (int i = 0; i < 4; ++i) seeds.push_back(Random::set_seed(0));
        return seeds;
    };
    for (std::int32_t base : {7, 1, 2147483647, -5}) {
        SCOPED_TRACE(base);
        const auto first = sequence(base);
        EXPECT_EQ(sequence(base), first);
        for (std::int32_t s : first) {
            EXPECT_GE(s, 1);
            EXPECT_LE(s, 2147483646);
        }
        EXPECT_NE(first[0], first[1]);
    }
    EXPECT_NE(sequence(7), sequence(8));
}

TEST_F(RandomTest, RestoringTheStateRepeatsTheDraws) {
    for (std::int32_t s : {-2147483647 - 1, -5, 12345, 2147483647}) {
        Random::set_seed(s);
        std::int32_t saved = *Random::get_seed();
        // A braced list is evaluated from left to right, so both runs draw in the same order.
        std::vector<std::int32_t> first = {Random::rand(100), Random::gen32(), Random::int_(-9, 9)};
        Random::set_seed(saved);
        std::vector<std::int32_t> again = {Random::rand(100), Random::gen32(), Random::int_(-9, 9)};
        EXPECT_EQ(first, again);
    }
}

TEST_F(RandomTest, RandRejectsAndFails) {
    seed(99);
    EXPECT_THROW(Random::rand(0), lumenkit::TextError);
    try {
        Random::rand(-1);
        ADD_FAILURE() << "rand(-1) raised nothing";
    } catch (const lumenkit::TextError& e) {
        EXPECT_STREQ(e.what(), "n out of (0, INT_MAX]");
    }
    EXPECT_EQ(Random::get_seed(), 99);
    // The argument is checked before any draw, so a failed call changes neither the state nor the
    // count.
    EXPECT_EQ(steps(), 0u);
    // A state whose next 31-bit value is 2147483647 is rejected once by rand(1).
    seed(previousstate(0x7FFFFFFF));
    EXPECT_EQ(Random::rand(1), 0);
    EXPECT_EQ(steps(), 2u);
    // Ranges wider than 2^31 values reach the same failure.
    EXPECT_THROW(Random::int_(-2147483647 - 1, 0), lumenkit::TextError);
}

TEST_F(RandomTest, DrawCounts) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::uint64_t steps;
    };
    const std::vector<int> one = {7}, none = {}, five = {1, 2, 3, 4, 5};
    // A result that is already certain costs nothing, as with equal bounds, a list of one or
    // weights that sum to zero, but picking from an empty list still takes a step. string() draws
    // once for each character asked for, even from an empty charset, and shuffling n items draws n
    // - 1 times.
    const Case cases[] = {
        {"int equal bounds", [] { EXPECT_EQ(Random::int_(3, 3), 3); }, 0},
        {"randinterval equal", [] { Random::randinterval(-4, -4); }, 0},
        {"int", [] { Random::int_(1, 6); }, 1},
        {"float", [] { Random::float_(0, 1); }, 1},
        {"bool", [] { Random::bool_(); }, 1},
        {"chance 100", [] { EXPECT_TRUE(Random::chance(100)); }, 1},
        {"chance 0", [] { EXPECT_FALSE(Random::chance(0)); }, 1},
        {"pick one", [&] { EXPECT_EQ(Random::pick(one), 7); }, 0},
        {"pick empty", [&] { EXPECT_FALSE(Random::pick(none).has_value()); }, 1},
        {"weighted zero", [] { EXPECT_FALSE(Random::weighted<char>({'a'}, {0}).has_value()); }, 0},
        {"weighted empty", [] { EXPECT_FALSE(Random::weighted<char>({}, {}).has_value()); }, 0},
        {"string 3", [] { EXPECT_EQ(Random::string(3).size(), 3u); }, 3},
        {"string 0", [] { EXPECT_EQ(Random::string(0), ""); }, 0},
        {"string -2", [] { EXPECT_EQ(Random::string(-2), ""); }, 0},
        {"string empty charset", [] { EXPECT_EQ(Random::string(2, ""), ""); }, 2},
        {"shuffle 5",
         [&] {
             std::vector<int> v = five;
             Random::shuffle(v);
         },
         4},
        {"shuffle 1",
         [&] {
             std::vector<int> v = one;
             Random::shuffle(v);
         },
         0},
    };
    for (const Case& c : cases) {
        seed(424242);
        // seed() leaves the count alone, so it is cleared here for each case.
        Random::state().steps = 0;
        c.call();
        EXPECT_EQ(steps(), c.steps) << c.what;
    }
}

// Draws what int_(min, max) would give from the current state, leaving the state alone.
std::int32_t peekint(std::int32_t min, std::int32_t max) {
    // Copies the whole state, step count included, so the peek does not show up in the count
    // either.
    auto saved = Random::state();
    std::int32_t r = Random::int_(min, max);
    Random::state() = saved;
    return r;
}

TEST_F(RandomTest, WeightedFollowsTheInclusiveDraw) {
    for (std::int32_t s = 1; s < 200; ++s) {
        seed(s * 7919);
        std::int32_t r = peekint(0, 2);
        // The draw runs from 0 to the sum of the weights, both included. With weights 1 and 1, the
        // values 0 and 1 choose a and 2 chooses b.
        EXPECT_EQ(Random::weighted<char>({'a', 'b'}, {1, 1}), r <= 1 ? 'a' : 'b');
        seed(s * 7919);
        // Items of weight 0 are passed over, so only b can come out.
        EXPECT_EQ(Random::weighted<char>({'a', 'b', 'c'}, {0, 5, 0}), 'b');
        EXPECT_EQ(steps() % 2, 0u); // one draw each
    }
}

TEST_F(RandomTest, WeightedWithMismatchedListsPicks) {
    seed(31337);
    char expected = *Random::pick(std::vector<char>{'x', 'y'});
    // Goes back to the same state, so the fallback must make the same pick as the direct call
    // above.
    seed(31337);
    testsupport::LogCapture captured;
    EXPECT_EQ(Random::weighted<char>({'x', 'y'}, {3}), expected);
    EXPECT_EQ(captured.text(), "Error: in Random.weighted(), both arrays should be the same size.\n"
                               "Returning a random option from the first array instead.\n");
    // Diagnostics, apart from what the program says on standard output.
    EXPECT_EQ(captured.lines(testsupport::LogCapture::Channel::Trace), captured.lines());
}

TEST_F(RandomTest, ShuffleSwapsDownFromTheEnd) {
    seed(2024);
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7};
    // Rebuilds the expected order from the same draws, swapping each place from the last down to
    // index 1 with one at or below it. Stopping at 1 also keeps the unsigned index from wrapping
    // below 0.
    for (std::size_t i = expected.size() - 1; i >= 1; --i) {
        std::swap(expected[i],
                  expected[static_cast<std::size_t>(Random::int_(0, static_cast<int>(i)))]);
    }
    seed(2024);
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    // Shuffles in place and returns the list it was given, not a copy.
    EXPECT_EQ(&Random::shuffle(list), &list);
    EXPECT_EQ(list, expected);
}

TEST_F(RandomTest, RangesAndSwappedBounds) {
    seed(77);
    for (int i = 0; i < 500; ++i) {
        int a = Random::int_(5, 3);
        EXPECT_TRUE(a >= 3 && a <= 5);
        int b = Random::randinterval(5, 3);
        // The upper bound is left out here, unlike in int_(), also when the bounds come swapped.
        EXPECT_TRUE(b == 3 || b == 4);
        double f = Random::float_(10.0, 0.0);
        // The bounds are not swapped for floats. The value starts at 10 and moves towards 0 by a
        // fraction below 1, so 10 can occur and 0 cannot.
        EXPECT_TRUE(f > 0.0 && f <= 10.0);
        double u = Random::random();
        EXPECT_TRUE(u >= 0.0 && u < 1.0);
    }
    seed(77);
    for (int i = 0; i < 64; ++i) {
        // step() computes the following state without storing it. bool_() then makes that step
        // itself and is true when bit 30 is clear, the lower half of the 31-bit range.
        std::int32_t next = Random::step(*Random::get_seed());
        EXPECT_EQ(Random::bool_(), (next & 0x40000000) == 0);
    }
    seed(77);
    std::string text = Random::string(40);
    EXPECT_EQ(text.find_first_not_of(Random::DEFAULTCHARSET), std::string::npos);
}

TEST_F(RandomTest, ADivertedStreamDrawsApartAndGivesTheStateBackHoweverItEnds) {
    seed(1);
    Random::State other;
    other._seed = 1;
    {
        // From here on draws read and advance the other state. The scope's end puts the previous
        // one back, so diversions can nest.
        Random::Divert outer(other);
        EXPECT_EQ(Random::gen32(), 270369);
        Random::State inner;
        inner._seed = 5;
        {
            Random::Divert nested(inner);
            Random::gen32();
        }
        EXPECT_EQ(Random::gen32(), 67634689); // back on the outer stream, not the inner one
        EXPECT_THROW(Random::rand(0), lumenkit::TextError);
    }
    // The two draws were counted on the diverted state; the rand(0) that threw took no step.
    EXPECT_EQ(other.steps, 2u);
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(Random::get_seed(), 1);
    EXPECT_THROW(
        {
            Random::Divert failing(other);
            Random::rand(-1);
        },
        lumenkit::TextError);
    EXPECT_EQ(Random::gen32(), 270369); // the game's stream, untouched all along
}

} // namespace
