#include <gtest/gtest.h>

#include "displayobjects/widgets/SpeechTail.h"

namespace {

using displayobjects::SpeechTail;

// A box 1000 wide and 400 high with its top left corner at 1000, 500.
const kit::gpu::Rect BOX = {1000, 500, 1000, 400};
constexpr double KEEP = SpeechTail::CORNER + SpeechTail::BASEWIDTH / 2;

struct Case {
    const char* what;
    kit::gpu::Rect box;
    SpeechTail::Point target;
    std::optional<SpeechTail::Point> base; // none: no tail
};

// The tail leaves the edge facing the speaker, as near the speaker as the box's corners let it,
// tucked into the box, and stops short of the speaker; a speaker in or at the box gets none.
TEST(SpeechTail, LeavesTheEdgeFacingTheSpeakerAndStopsShortOfIt) {
    const double tuck = SpeechTail::TUCK;
    const std::vector<Case> cases = {
        {"below", BOX, {1400, 1300}, SpeechTail::Point{1400, 900 - tuck}},
        {"below and far right", BOX, {2900, 1300}, SpeechTail::Point{2000 - KEEP, 900 - tuck}},
        {"below and far left", BOX, {100, 1300}, SpeechTail::Point{1000 + KEEP, 900 - tuck}},
        {"above", BOX, {1500, 100}, SpeechTail::Point{1500, 500 + tuck}},
        {"right, level with the box", BOX, {2600, 700}, SpeechTail::Point{2000 - tuck, 700}},
        {"left, level with the top", BOX, {300, 520}, SpeechTail::Point{1000 + tuck, 500 + KEEP}},
        {"a box narrower than its corners",
         {1000, 500, 200, 400},
         {1900, 1300},
         SpeechTail::Point{1100, 900 - tuck}},
        {"inside the box", BOX, {1500, 700}, std::nullopt},
        {"just under the box", BOX, {1500, 900 + SpeechTail::GAP}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto placed = SpeechTail::place(c.box, c.target);
        ASSERT_EQ(placed.has_value(), c.base.has_value());
        if (!placed) continue;
        EXPECT_NEAR(placed->base.x, c.base->x, 0.01);
        EXPECT_NEAR(placed->base.y, c.base->y, 0.01);
        // The point on the line from the base to the speaker, GAP before it.
        const double tx = c.target.x - placed->tip.x, ty = c.target.y - placed->tip.y;
        EXPECT_NEAR(std::hypot(tx, ty), SpeechTail::GAP, 0.01);
        const double bx = placed->tip.x - placed->base.x, by = placed->tip.y - placed->base.y;
        EXPECT_NEAR(bx * ty - by * tx, 0, 0.01) << "aimed at the speaker";
        EXPECT_GT(bx * tx + by * ty, 0) << "pointing at it, not away";
    }
}

} // namespace
