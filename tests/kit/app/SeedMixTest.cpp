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

// Small seeds land all over the range: their top four bits take nearly every value.
TEST(SeedMix, SpreadsSmallSeedsOverTheWholeRange) {
    std::set<std::uint32_t> tops;
    for (std::int32_t n = 1; n <= 60; ++n)
        tops.insert(static_cast<std::uint32_t>(SeedMix::mix(n)) >> 28);
    EXPECT_GE(tops.size(), 14u);
}

} // namespace
