#include <gtest/gtest.h>

#include "states/viewers/StageBlocking.h"

namespace {

using states::StageBlocking;
using Rect = kit::gpu::Rect;

constexpr double WIDTH = 3840, MID = 1920;
// A figure 300 wide standing on the floor with its left edge at x.
Rect figure(float x) { return {x, 1200, 300, 700}; }

struct Case {
    const char* what;
    std::vector<Rect> figures, boxes;
    std::vector<double> lefts; // where each figure's left edge ends up
};

// Speakers come in from the edges to a share of their distance from the middle, a lone one
// to the middle itself, step aside for a box they would cover and for the neighbour nearer
// the middle, stay on the stage, and a figure as wide as scenery stays where it stands.
TEST(StageBlocking, SpeakersComeInFromTheEdgesClearOfBoxesAndOfEachOther) {
    const double right = MID + (3550 - MID) * StageBlocking::PULL - 150;
    const double left = MID + (410 - MID) * StageBlocking::PULL - 150;
    const Rect box = {1400, 1300, 1200, 400}, widebox = {1000, 1300, 1900, 400};
    const Rect high = {1000, 100, 1900, 400}; // over the figures' heads
    const std::vector<Case> cases = {
        {"one at each edge", {figure(3400), figure(260)}, {box}, {right, left}},
        {"a box it would cover", {figure(3400)}, {widebox}, {2900 + StageBlocking::GAP}},
        {"a box on the left, mirrored", {figure(260)}, {widebox}, {1000 - 60 - 300}},
        {"a box over their heads", {figure(3400), figure(260)}, {high}, {right, left}},
        {"alone, in the middle", {figure(3400)}, {}, {MID - 150}},
        {"alone on the left, in the middle", {figure(260)}, {high}, {MID - 150}},
        {"the neighbour nearer the middle",
         {figure(3400), figure(2300)},
         {box},
         {2600 + StageBlocking::GAP + 300 + StageBlocking::GAP, 2600 + StageBlocking::GAP}},
        {"pushed to the stage's edge at most", {figure(3400)}, {{1000, 1300, 2700, 400}}, {3540}},
        {"scenery", {{100, 200, 2000, 1800}}, {box}, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> shifts = StageBlocking::shifts(c.figures, c.boxes, WIDTH);
        ASSERT_EQ(shifts.size(), c.lefts.size());
        for (std::size_t i = 0; i < shifts.size(); ++i)
            EXPECT_NEAR(c.figures[i].x + shifts[i], c.lefts[i], 0.5) << "figure " << i;
    }
}

} // namespace
