#include "states/viewers/Carousel.h"

#include <gtest/gtest.h>

#include "elements/equipment/Equipment.h"
#include "game/state/StageSize.h"
#include "lumenkit/Input.h"

namespace {

using states::Carousel;

class CarouselTest : public ::testing::Test {
protected:
    void SetUp() override { StageSize::current().reset(); }
    void TearDown() override { lumenkit::Input::suppress() = false; }
};

TEST_F(CarouselTest, EveryCardHangsFromOneTopLineAndOnlyOnScreenOnesAreDrawn) {
    struct Case {
        double actual; // the row's scroll: the centred card stands no higher than the others
        double x;
        double height;
        int deckyoffset;
        bool suppressed;
        double y; // on the 3840 by 2160 stage, the tallest card's middle at the stage's
        bool drawn;
    };
    constexpr double top = 1080 - 450 - 48 - Carousel::ROWRISE;
    constexpr int rise = static_cast<int>(Carousel::ROWRISE);
    const Case cases[] = {
        {1, 1524, 900, 0, false, top, true},
        {1.6, 1524, 900, 0, false, top, true},
        {1, 1524, 612, 0, false, top, true}, // a short card's top on the tall ones'
        {0, 2484, 612, 0, false, top, true},
        {1, -792, 612, 0, false, top, true}, // its right edge at the left border
        {1, -792.5, 612, 0, false, top, false},
        {1, 3839, 900, 0, false, top, true},
        {1, 3840, 900, 0, false, top, false},
        {1, 100, 612, 1577 + rise, false, 2159, true}, // its top on the last line
        {1, 100, 612, 1578 + rise, false, 2160, false},
        {1, 100, 900, 0, true, top, false}, // input held back: nothing drawn
    };
    for (const Case& c : cases) {
        Carousel row;
        row.actualscrollposition = c.actual;
        row.deckyoffset = c.deckyoffset;
        lumenkit::Input::suppress() = c.suppressed;
        elements::Equipment card;
        card.x = c.x;
        card.height = static_cast<std::int32_t>(c.height);
        EXPECT_EQ(row.place(card, 48), c.drawn) << c.actual << " " << c.x << " " << c.height;
        EXPECT_EQ(card.y, c.y) << c.actual << " " << c.height << " " << c.deckyoffset;
    }
}

TEST_F(CarouselTest, TheRowFillsTheScreenAndNeverShowsPastItsEnds) {
    struct Case {
        std::size_t count;
        double actual; // the chosen card, fractional in the glide
        double first;  // the first card's distance from the centre on the 3840 stage
    };
    constexpr double S = Carousel::SPACING;
    const Case cases[] = {
        {1, 0, 0},                          // a lone card in the middle
        {2, 0, -0.5 * S},                   // two stand centred, whichever is chosen
        {2, 1, -0.5 * S}, {3, 2, -S},       // three stand centred, still
        {4, 0, -1.5 * S}, {4, 3, -1.5 * S}, // four fill the screen, still
        {6, 0, -1.5 * S},                   // a long row: its first card at the left
        {6, 1, -1.5 * S}, {6, 2.5, -2 * S}, // gliding between two cards in the middle
        {6, 3, -2.5 * S},                   // at rest between two cards, the chosen right of it
        {6, 5, -3.5 * S},                   // its last card at the right
        {6, 7, -3.5 * S},
    };
    for (const Case& c : cases) {
        Carousel row;
        row.actualscrollposition = c.actual;
        EXPECT_EQ(row.offset(0, c.count), c.first) << c.count << " " << c.actual;
        EXPECT_EQ(row.offset(c.count - 1, c.count), c.first + (c.count - 1.0) * Carousel::SPACING)
            << c.count << " " << c.actual;
    }
}

TEST_F(CarouselTest, AtRestTheRowShowsWholeCardsWithAMarginAtBothSides) {
    constexpr double W = 792;      // a card's width on the 3840 stage
    constexpr double MARGIN = 180; // room at each side for an arrow
    Carousel row;
    for (std::size_t i = 0; i < 4; ++i) {
        const double left = 1920 + row.offset(i, 6) - W / 2;
        EXPECT_GE(left, MARGIN) << i;
        EXPECT_LE(left + W, 3840 - MARGIN) << i;
    }
    struct Case {
        double actual, target;
        double x; // the card past the row's end, at the screen's right edge
        bool drawn;
    };
    const Case cases[] = {
        {0, 0, 1920 + row.offset(4, 6) - W / 2, false}, // at rest: no sliver at the edge
        {0.5, 1, 3300, true},                           // gliding in: drawn as it comes
        {0, 0, 3840 - W, true},                         // a whole card at the edge
        {0, 0, -1, false},
    };
    for (const Case& c : cases) {
        row.actualscrollposition = c.actual;
        row.targetscrollposition = c.target;
        elements::Equipment card;
        card.x = c.x;
        card.width = static_cast<std::int32_t>(W);
        EXPECT_EQ(row.place(card, 48), c.drawn) << c.actual << " " << c.x;
    }
}

TEST_F(CarouselTest, AFreshVisitPutsTheRowBackInPlaceAndAnotherKeepsIt) {
    for (const bool fresh : {true, false}) {
        Carousel row;
        row.deckyoffset = 200;
        row.controlsyoffset = -40;
        row.open("apple", "dungeon", fresh);
        EXPECT_EQ(row.viewtype, "apple");
        EXPECT_EQ(row.returnscene, "dungeon");
        EXPECT_EQ(row.deckyoffset, fresh ? 0 : 200);
        EXPECT_EQ(row.controlsyoffset, fresh ? 0 : -40);
    }
}

} // namespace
