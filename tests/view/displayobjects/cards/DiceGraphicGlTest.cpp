/*
 * Draws a die through its DiceGraphic and checks which picture is on top, where it sits, and how
 * the fire and ice overlays and the burn cost's print come and go. The pictures are flat colours,
 * so one pixel read back from the small frame tells which one was drawn. The tests set the die's
 * fields and draw it, or call its graphic directly; die lives through a whole test, so a case
 * starts from what the case before it left.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <string>

#include "displayobjects/cards/DiceGraphic.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/dice/Dice.h"
#include "kit/display/Image.h"

using namespace displayobjects;

namespace {

// Faces in shades of red (face n: red 0x20 n), the blind, locked and flash images apart.
class DiceGraphicGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // The red channel names the face: 4 is 0x20 * 4 = 0x80, and 6 reaches 0xC0, still within
        // one byte.
        for (int v = 1; v <= 6; ++v)
            picture("ui/dice/dice" + std::to_string(v), 120, 120, (0x20u * v) << 24 | 0xFF);
        picture("ui/dice/blind", 120, 120, 0x0000FFFF);
        picture("ui/dice/locked", 120, 120, 0x808080FF);
        picture("ui/dice/flash", 120, 120, 0xFFFFFFFF);
        for (int n = 1000; n < 1027; ++n)
            picture("ui/dice/frozen/ice" + std::to_string(n), 60, 60, 0x00FFFFFF);
        // The graphic is drawn two up and left of the die, so 122 puts its picture at 120, on a
        // pixel's edge.
        die.x = 122;
        die.y = 122;
    }
    void TearDown() override {
        die.dispose();
        WidgetFixture::TearDown();
    }
    // 60 units a pixel, rows 6 down: the die at (120, 120) fills column 2, row 8.
    std::array<int, 4> shown() {
        const auto px = drawnframe([&] { die.draw(); });
        return rgba(px, 2, 8);
    }
    DiceGraphic& graphic() { return DiceGraphic::of(die); }
    elements::Dice die;
};

TEST_F(DiceGraphicGlTest, TheFaceFollowsTheBaseValueAndTheDiesState) {
    // The order of the rows matters, since one die runs through them all: a plain 5 after the
    // locked and the flashing row shows that the face comes back. Base 4 with a modifier of 1 must
    // stay 0x80; the sum of 5 would give 0xA0.
    const struct {
        int base, modifier;
        bool locked, blind;
        double flash;
        std::array<int, 4> rgba;
    } cases[] = {
        {4, 0, false, false, 0, {0x80, 0, 0, 255}},
        {4, 1, false, false, 0, {0x80, 0, 0, 255}},
        {5, 0, false, false, 0, {0xA0, 0, 0, 255}},
        {5, 0, true, false, 0, {0x80, 0x80, 0x80, 255}},
        {5, 0, false, false, 0, {0xA0, 0, 0, 255}},
        {5, 0, false, true, 0, {0, 0, 0xFF, 255}},
        {5, 0, false, false, 1, {0xFF, 0xFF, 0xFF, 255}},
        {5, 0, false, false, 0, {0xA0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        die.basevalue = c.base;
        die.modifier = c.modifier;
        die.locked = c.locked;
        die.blind = c.blind;
        die.flash = c.flash;
        EXPECT_TRUE(near(shown(), c.rgba, 2))
            << c.base << " locked " << c.locked << " blind " << c.blind << " flash " << c.flash;
    }
    EXPECT_EQ(graphic().value, 5) << "a blind die keeps the face it had";
}

TEST_F(DiceGraphicGlTest, APlacedShakingDieSitsTwoUpAndLeft) {
    die.shakex = 6;
    die.shakey = -4;
    die.draw();
    // The shake is added before the shift of two: 126 across, and 116 down on the next line.
    EXPECT_DOUBLE_EQ(graphic().dicegfx->x, 122 + 6 - 2);
    EXPECT_DOUBLE_EQ(graphic().dicegfx->y, 122 - 4 - 2);
}

TEST_F(DiceGraphicGlTest, AFaceOutsideOneToSixIsLoggedAndShownAsOne) {
    // The values just past either end. Both fall back to face 1, which is frame 0 because frames
    // count from zero.
    for (int v : {0, 7}) {
        graphic().changevalue(v);
        EXPECT_NE(log().find("Error: Dice cannot have a value of " + std::to_string(v) +
                             ". Setting to 1."),
                  std::string::npos);
        EXPECT_EQ(graphic().value, 1);
        EXPECT_EQ(graphic().dicegfx->get_frame(), 0);
    }
}

TEST_F(DiceGraphicGlTest, OverlaysByKindAndTheCostPrintGoesWithAnEarlierFire) {
    const struct {
        const char* kind;
        int frames;
        bool print;
    } cases[] = {{"fire", 18, true},
                 {"alternate_fire", 18, true},
                 {"ice", 27, false},
                 {"alternate_ice", 0, false},
                 {"", 0, false}};
    for (const auto& c : cases) {
        // A new graphic for each kind, so that no print from an earlier fire can be mistaken for
        // this one's.
        DiceGraphic g(1);
        g.loadoverlay(c.kind);
        EXPECT_EQ(g.overlayframes(), c.frames) << c.kind;
        EXPECT_EQ(g.burntext != nullptr, c.print) << c.kind;
        g.dispose();
    }
    graphic().loadoverlay("fire");
    graphic().drawburncost(100, 100, "Cost 2");
    const auto first = graphic().burntext->textfield->textfield; // kept alive to look for it
    ASSERT_TRUE(onscreen(first.get()));
    graphic().loadoverlay("fire");
    EXPECT_FALSE(onscreen(first.get())) << "a replaced cost print leaves the screen";
    // The fresh ice graphic above had no print; here the one made by the second fire must survive
    // the change.
    graphic().loadoverlay("ice");
    EXPECT_TRUE(graphic().burntext) << "ice keeps the print there is";
}

TEST_F(DiceGraphicGlTest, TheOverlayDrawsOverTheDieAndLeavesWithIt) {
    die.basevalue = 2;
    graphic().loadoverlay("ice");
    die.set_showoverlayimage(true);
    die.overlayimage_animate = 0.01;
    // 122 - 150 = -28 and the ice is 60 wide, so it ends at 32: it covers the middle of column 0,
    // at 30, and stays clear of the die at 120.
    die.overlayimage_xoff = -150;
    die.overlayimage_yoff = -126;
    die.overlayimage_frame = 3;
    const auto px = drawnframe([&] { die.draw(); });
    // The ice sits at (-150, -126) from the die: x -28..32, y -4..56, column 0, row 6.
    EXPECT_TRUE(near(rgba(px, 0, 6), {0, 0xFF, 0xFF, 255}, 2)) << "the ice";
    EXPECT_TRUE(near(rgba(px, 2, 8), {0x40, 0, 0, 255}, 2)) << "the die";
    EXPECT_EQ(graphic().overlayimage->get_frame(), 3);
    // No draw follows, so the setter itself has to take the overlay off the screen.
    die.set_showoverlayimage(false);
    EXPECT_FALSE(onscreen(graphic().overlayimage->image.get()));
}

} // namespace
