#include "view/displayobjects/AnimationFixture.h"

#include <memory>
#include <vector>

#include "elements/display/HeroPortrait.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"

namespace {

using elements::HeroPortrait;

class HeroPortraitTest : public AnimationFixture {
protected:
    // The hero at its place in a fight, with cards at the given tops of a column's left side.
    std::shared_ptr<elements::Fighter> hero(const std::vector<std::pair<double, double>>& cards) {
        auto f = std::make_shared<elements::Fighter>();
        f->y = 2160 - 649;
        for (const auto& [x, y] : cards) {
            auto card = std::make_shared<elements::Equipment>();
            card->x = x;
            card->y = y;
            f->equipment.push_back(card);
        }
        return f;
    }
};

// The frame stands at its tallest with no card over its column; a card coming down over it
// (a full board's first column) sets its top under the card, and the hero is drawn smaller
// by as much; cards beside the column, or cards not shown, leave it alone.
TEST_F(HeroPortraitTest, TheFrameStartsUnderTheCardsOverItsColumn) {
    struct Row {
        const char* board;
        std::vector<std::pair<double, double>> cards;
        bool shown;
        double top, scale;
    };
    const double tallest = 2160 - 649 - 89, bottom = tallest + 720;
    const double undercard = 1074 + 612 + 12;
    const Row rows[] = {
        {"no cards", {}, true, tallest, 1},
        {"the first column right of the frame", {{540, 462}, {540, 1074}}, true, tallest, 1},
        {"a full board's first column",
         {{60, 462}, {60, 1074}},
         true,
         undercard,
         (bottom - undercard) / 720},
        {"a full board, its cards not shown", {{60, 462}, {60, 1074}}, false, tallest, 1},
        {"a card only over the frame's right edge",
         {{480, 1074}},
         true,
         undercard,
         (bottom - undercard) / 720},
    };
    for (const Row& r : rows) {
        const auto f = hero(r.cards);
        const HeroPortrait::Spot spot = HeroPortrait::spot(*f, r.shown);
        EXPECT_DOUBLE_EQ(spot.top, r.top) << r.board;
        EXPECT_DOUBLE_EQ(spot.bottom, bottom) << r.board;
        EXPECT_DOUBLE_EQ(spot.scale, r.scale) << r.board;
        EXPECT_LE(spot.bottom, 2160) << r.board << ": the frame runs off the screen";
    }
}

} // namespace
