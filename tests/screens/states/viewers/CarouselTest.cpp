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

TEST_F(CarouselTest, ACardStandsOnTheRowTheCentredOneRaisedAndOnlyOnScreenOnesAreDrawn) {
    struct Case {
        double actual;
        std::size_t i;
        double x;
        int deckyoffset;
        bool suppressed;
        double y; // with the default card of 792 by 612 on the 3840 by 2160 stage
        bool drawn;
    };
    const Case cases[] = {
        {1, 1, 1524, 0, false, 1080 - 306 - 48, true},   // centred, raised
        {1.4, 1, 1524, 0, false, 1080 - 306 - 48, true}, // still the nearest
        {1.6, 1, 1524, 0, false, 1080 - 306, true},
        {1, 2, 2484, 0, false, 1080 - 306, true},
        {1, 2, -792, 0, false, 1080 - 306, true}, // its right edge at the left border
        {1, 2, -792.5, 0, false, 1080 - 306, false},
        {1, 2, 3839, 0, false, 1080 - 306, true},
        {1, 2, 3840, 0, false, 1080 - 306, false},
        {1, 2, 100, 1385, false, 2159, true}, // its top on the last line
        {1, 2, 100, 1386, false, 2160, false},
        {1, 2, 100, 0, true, 1080 - 306, false}, // input held back: nothing drawn
    };
    for (const Case& c : cases) {
        Carousel row;
        row.actualscrollposition = c.actual;
        row.deckyoffset = c.deckyoffset;
        lumenkit::Input::suppress() = c.suppressed;
        elements::Equipment card;
        card.x = c.x;
        EXPECT_EQ(row.place(card, c.i, 48), c.drawn) << c.actual << " " << c.i << " " << c.x;
        EXPECT_EQ(card.y, c.y) << c.actual << " " << c.i;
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
