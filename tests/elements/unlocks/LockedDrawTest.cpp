/*
 * Draws quickbox with and without its background and samples pixels on the edges, inside and
 * outside.
 */
#include "lumenkit/GfxFixture.h"

#include "elements/unlocks/Locked.h"

namespace {

class LockedDraw : public GfxFixture {};

// The box spans x 4 to 43 (4 + 40 - 1) and y 4 to 33, so 45 and 35 lie outside. The alpha check
// allows 2 for rounding.
TEST_F(LockedDraw, QuickboxDrawsItsFrameOverAHalfBlackFill) {
    elements::Locked::quickbox(4, 4, 40, 30, 2, 0xDDDDDD, true);
    const auto b = pixels();
    constexpr std::uint32_t EDGE = 0xDDDDDDFF;
    EXPECT_EQ(b.pixel(4, 4), EDGE);   // top edge
    EXPECT_EQ(b.pixel(20, 33), EDGE); // bottom edge
    EXPECT_EQ(b.pixel(4, 20), EDGE);  // left edge
    EXPECT_EQ(b.pixel(43, 20), EDGE); // right edge
    const std::uint32_t inside = b.pixel(20, 20);
    EXPECT_EQ(inside >> 8, 0u);                 // black
    EXPECT_NEAR(double(inside & 0xFF), 128, 2); // at half alpha
    EXPECT_EQ(b.pixel(45, 20), 0u);
    EXPECT_EQ(b.pixel(20, 35), 0u);
}

TEST_F(LockedDraw, WithoutBackgroundOnlyTheEdgesShow) {
    elements::Locked::quickbox(4, 4, 40, 30, 2, 0xFFFFFF, false);
    const auto b = pixels();
    EXPECT_EQ(b.pixel(5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(b.pixel(20, 20), 0u);
}

} // namespace
