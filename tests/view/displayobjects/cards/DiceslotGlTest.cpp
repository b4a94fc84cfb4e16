/*
 * Draws dice slots of many kinds and checks the frame, decoration and lines of text each one gets,
 * where they stand, and what lies over what. A slot is given its place with set_x and set_y before
 * draw builds its parts, and its sprites and prints are then read directly. The later tests cover
 * a rebuild after the text cache is cleared and a condition's line that has to stay clear of a
 * placed die. Slots are local to a test, which disposes of them itself.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <string>

#include "displayobjects/cards/Diceslot.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "kit/display/Image.h"
#include "lumenkit/LumenkitImage.h"

using namespace displayobjects;

namespace {

using elements::DiceSlotType;

class DiceslotGlTest : public WidgetFixture {
protected:
    static std::string image(const std::unique_ptr<LumenkitSprite>& s) {
        // Empty when there is no sprite, no frame or no picture in the first frame, so a missing
        // part compares equal to "".
        return s && !s->frames.empty() && s->frames[0] ? s->frames[0]->name : "";
    }
    static std::string label(const Diceslot& d, std::size_t i) {
        const auto& p = d.restrictiontext[i];
        return p->textfield ? p->textfield->get_text() : "";
    }
};

TEST_F(DiceslotGlTest, EachKindHasItsFrameDecorationAndLabels) {
    for (const char* n :
         {"diceslot", "doubles", "extradice_4", "greydice_3", "shade_red", "countdown_red"})
        picture(std::string("ui/diceslots/") + n, 140, 140, 0xFFFFFFFF);
    // fx and fy are where the frame lands for a slot at (100, 200): 20 up and left for the plain
    // kinds, less across for the wider-set ones. y0 is how far the first line stands from the
    // frame's top: "MAX 4" at 180 + 146 = 326, the countdown's figure at 188 - 6 = 182.
    const struct {
        DiceSlotType type;
        const char *frame, *decoration;
        double fx, fy;
        const char *label0, *label1, *label2;
        int y0;
    } cases[] = {
        {DiceSlotType::NORMAL, "diceslot", "", 80, 180, "", "", "", 0},
        {DiceSlotType::LOCKED5, "diceslot", "", 80, 180, "", "", "", 0},
        {DiceSlotType::REQUIRE3, "diceslot", "greydice_3", 80, 180, "", "", "NEEDS 3", 0},
        // A condition's one line stands under the 140-unit frame, centred on it.
        {DiceSlotType::MAX4, "diceslot", "shade_red", 80, 180, "MAX 4", "", "", 146},
        {DiceSlotType::MIN2, "diceslot", "shade_red", 80, 180, "MIN 2", "", "", 146},
        {DiceSlotType::RANGE35, "diceslot", "shade_red", 80, 180, "RANGE 3 - 5", "", "", 146},
        {DiceSlotType::ODD, "diceslot", "shade_red", 80, 180, "ODD", "", "", 146},
        {DiceSlotType::FREE4, "extradice_4", "", 96, 198, "", "", "", 0},
        {DiceSlotType::SPARE4, "extradice_4", "", 96, 198, "", "", "", 0},
        {DiceSlotType::COUNTDOWN, "countdown_red", "", 96, 188, "3", "", "", -6},
        {DiceSlotType::DOUBLES, "doubles", "", 90, 186, "", "", "NEEDS DOUBLES", 0},
    };
    for (const auto& c : cases) {
        Diceslot slot(c.type, 2);
        slot.set_x(100);
        slot.set_y(200);
        // The 220 is the centre for the lines that do not hang under the frame; the last 3 is the
        // count that the countdown slot shows.
        slot.draw(220, 1.0, 1.0, 3);
        const std::string name(elements::DiceSlotTypes::name(c.type));
        SCOPED_TRACE(name);
        EXPECT_EQ(image(slot.slotimage), std::string("ui/diceslots/") + c.frame);
        EXPECT_EQ(image(slot.slotdecoration),
                  *c.decoration ? std::string("ui/diceslots/") + c.decoration : "");
        EXPECT_DOUBLE_EQ(slot.slotimage->x, c.fx);
        EXPECT_DOUBLE_EQ(slot.slotimage->y, c.fy);
        if (slot.showdecoration) {
            EXPECT_DOUBLE_EQ(slot.slotdecoration->x, 80 + slot.xdecoffset);
        }
        EXPECT_EQ(label(slot, 0), c.label0);
        EXPECT_EQ(label(slot, 1), c.label1);
        EXPECT_EQ(label(slot, 2), c.label2);
        if (*c.label0) {
            EXPECT_DOUBLE_EQ(slot.restrictiontext[0]->get_y(), c.fy + c.y0);
            // A line under the frame is centred on it, at 80 + 70 = 150; the countdown's, with y0
            // below zero, keeps the 220 passed to draw.
            EXPECT_DOUBLE_EQ(slot.restrictiontext[0]->get_x(), c.y0 > 0 ? c.fx + 70 : 220);
        }
        if (*c.label2) {
            // "NEEDS 3" stands at 180 + 240 = 420 and "NEEDS DOUBLES" at 186 + 240 = 426.
            EXPECT_DOUBLE_EQ(slot.restrictiontext[2]->get_y(), c.fy + 240);
            EXPECT_DOUBLE_EQ(slot.restrictiontext[2]->get_x(), 220);
        }
        slot.dispose();
    }
}

TEST_F(DiceslotGlTest, TheDecorationLiesUnderTheFrame) {
    picture("ui/diceslots/diceslot", 140, 140, 0xFFFFFFFF);
    picture("ui/diceslots/greydice_1", 140, 140, 0x0000FFFF);
    Diceslot slot(DiceSlotType::REQUIRE1, 0);
    slot.set_x(100);
    slot.set_y(200);
    drawnframe([&] { slot.draw(220, 1.0, 0.5, 0); });
    // What comes earlier in the display order is painted first, so the lower index lies
    // underneath.
    EXPECT_LT(indexonscreen(slot.slotdecoration->image.get()),
              indexonscreen(slot.slotimage->image.get()));
    EXPECT_DOUBLE_EQ(slot.slotimage->get_alpha(), 0.5);
    slot.remove();
    EXPECT_FALSE(onscreen(slot.slotimage->image.get()));
    slot.dispose();
}

TEST_F(DiceslotGlTest, AClearedPrintCacheRebuildsTheLabelsInPlace) {
    picture("ui/diceslots/diceslot", 140, 140, 0xFFFFFFFF);
    Diceslot slot(DiceSlotType::EVEN, 2);
    slot.set_x(100);
    slot.set_y(200);
    slot.draw(220, 1.0, 1.0, 0);
    slot.slotimage->framedelay = 9; // marks the frame built first
    LumenkitTextField::clearcache();
    slot.draw(220, 1.0, 1.0, 0);
    // A rebuilt sprite does not carry the 9 set by hand, so another value proves that the second
    // draw replaced the frame. Its place must still be the same.
    EXPECT_NE(slot.slotimage->framedelay, 9) << "built anew";
    EXPECT_DOUBLE_EQ(slot.slotimage->x, 80);
    EXPECT_DOUBLE_EQ(slot.slotimage->y, 180);
    slot.dispose();
}

// A die placed on a slot covers its frame: the condition's line is drawn clear of it, so a
// player still reads "MAX 4" with the die in place.
TEST_F(DiceslotGlTest, AConditionStaysInSightUnderAPlacedDie) {
    picture("ui/diceslots/diceslot", 140, 140, 0x202020FF);
    picture("ui/diceslots/shade_red", 140, 140, 0x202020FF);
    for (const auto type : {DiceSlotType::MAX4, DiceSlotType::RANGE35, DiceSlotType::EVEN}) {
        SCOPED_TRACE(elements::DiceSlotTypes::name(type));
        Diceslot slot(type, 2);
        slot.set_x(1000);
        slot.set_y(600);
        drawnframe([&] { slot.draw(1120, 1.0, 1.0, 0); });
        const Print& caption = *slot.restrictiontext[0];
        // With a width of 0 the checks on the line's edges would pass without any words to see.
        ASSERT_GT(caption.get_width(), 0);
        const double fx = slot.slotimage->x, fy = slot.slotimage->y;
        const double left = caption.get_x() - caption.get_width() * 0.5;
        // The frame's top is at 600 - 20 = 580, so a die covers down to 720 and the line has to
        // start there or lower.
        EXPECT_GE(caption.get_y(), fy + 140) << "under the frame a die covers";
        // The frame's own middle, 980 + 70 = 1050, and not the 1120 passed to draw.
        EXPECT_DOUBLE_EQ(caption.get_x(), fx + 70) << "centred on the frame";
        EXPECT_TRUE(onscreen(caption.textfield->kitfield())) << "drawn";
        EXPECT_LT(left, fx + 140);
        slot.dispose();
    }
}

} // namespace
