#include <gtest/gtest.h>

#include <cmath>

#include "displayobjects/sprites/AmbientMotes.h"

namespace {

using displayobjects::AmbientMotes;
using elements::FloorStyle;

constexpr double WIDTH = 3840, HEIGHT = 1920;

// Every regular area's motes stay on the stage and move within a second, the same at the same
// reading (no random draw); snow falls, embers and bubbles rise; an area with scenery of its
// own (the boss's, the show's, the finale's) has none.
TEST(AmbientMotes, EachAreaDriftsItsOwnWayOnTheClockAlone) {
    struct Case {
        FloorStyle area;
        int fall; // +1 falls, -1 rises, 0 wanders
    };
    for (const Case& c :
         {Case{FloorStyle::ICE, 1}, Case{FloorStyle::MOUNTAIN, 1}, Case{FloorStyle::VOLCANO, -1},
          Case{FloorStyle::GROTTO, -1}, Case{FloorStyle::JUNGLE, 0},
          Case{FloorStyle::DARKFOREST, 0}, Case{FloorStyle::DUNGEON, 0},
          Case{FloorStyle::CASTLE, 0}, Case{FloorStyle::LIBRARY, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.area));
        const auto before = AmbientMotes::at(c.area, 20000, WIDTH, HEIGHT);
        const auto after = AmbientMotes::at(c.area, 20100, WIDTH, HEIGHT);
        const auto later = AmbientMotes::at(c.area, 21000, WIDTH, HEIGHT);
        ASSERT_EQ(before.size(), static_cast<std::size_t>(AmbientMotes::COUNT));
        ASSERT_EQ(AmbientMotes::at(c.area, 20000, WIDTH, HEIGHT).front().x, before.front().x);
        int moved = 0, along = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_TRUE(before[i].x >= 0 && before[i].x < WIDTH && before[i].y >= 0 &&
                        before[i].y < HEIGHT);
            EXPECT_GT(before[i].alpha, 0);
            if (std::hypot(later[i].x - before[i].x, later[i].y - before[i].y) > 5) ++moved;
            // A tenth of a second: no mote wraps around the stage's edge.
            const double dy = after[i].y - before[i].y;
            if (std::abs(dy) < HEIGHT / 2 && c.fall != 0 && dy * c.fall > 0) ++along;
        }
        EXPECT_EQ(moved, AmbientMotes::COUNT);
        if (c.fall != 0) {
            EXPECT_GE(along, AmbientMotes::COUNT * 3 / 4);
        }
    }
    for (FloorStyle still : {FloorStyle::BOSS, FloorStyle::GAMESHOW, FloorStyle::FINALE})
        EXPECT_TRUE(AmbientMotes::at(still, 20000, WIDTH, HEIGHT).empty());
}

} // namespace
