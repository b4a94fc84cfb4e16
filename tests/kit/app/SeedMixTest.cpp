#include "kit/app/SeedMix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

using kit::app::SeedMix;

// No two seeds of a wide range meet, none becomes 0, and the same seed mixes alike.
TEST(SeedMix, KeepsSeedsApartAndNeverGivesZero) {
    std::set<std::int32_t> seen;
    for (std::int32_t n = -5000; n <= 50000; ++n) {
        if (n == 0) continue;
        const std::int32_t m = SeedMix::mix(n);
        EXPECT_NE(m, 0) << n;
        EXPECT_TRUE(seen.insert(m).second) << n;
    }
    EXPECT_EQ(SeedMix::mix(7), SeedMix::mix(7));
    EXPECT_EQ(SeedMix::mix(0), 0);
}

// Small seeds land all over the range: the top four bits below the sign take nearly every
// value, and the sign stays.
TEST(SeedMix, SpreadsSmallSeedsOverTheWholeRange) {
    std::set<std::int32_t> tops;
    for (std::int32_t n = 1; n <= 60; ++n) {
        EXPECT_GT(SeedMix::mix(n), 0) << n;
        tops.insert(SeedMix::mix(n) >> 27);
    }
    EXPECT_GE(tops.size(), 14u);
    EXPECT_LT(SeedMix::mix(-1), 0);
}

// The scripted program tests were recorded with the generator seeded 7 and 5: these
// numbers, given to --seed, seed it so.
TEST(SeedMix, TheRecordedRunsSeedsHaveTheirNumbers) {
    EXPECT_EQ(SeedMix::mix(43472332), 7);
    EXPECT_EQ(SeedMix::mix(968027155), 5);
}

} // namespace
