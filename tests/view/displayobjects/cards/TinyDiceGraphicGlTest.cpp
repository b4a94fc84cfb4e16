/*
 * Checks how a small die picks its picture from a frame number, scales about its centre, applies
 * its own alpha and survives removal. The sprite is built by the first draw and kept by remove, so
 * several checks depend on whether a draw has already happened.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <string>

#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "kit/display/Image.h"

using namespace displayobjects;

namespace {

class TinyDiceGraphicGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // Each face gets its own red level, 0x10 times its value, so a pixel tells which one was
        // drawn: frame 3 is the face of 4 and reads 0x40.
        for (int v = 1; v <= 6; ++v)
            picture("ui/dice/lildie_" + std::to_string(v), 120, 120, (0x10u * v) << 24 | 0xFF);
        picture("ui/dice/lildie_empty", 120, 120, 0x808080FF);
        picture("ui/dice/lildie_solid", 120, 120, 0x00FF00FF);
    }
    void TearDown() override {
        // The die is a member and outlives TearDown, so its sprite is released here, before the
        // fixture goes down.
        die.dispose();
        WidgetFixture::TearDown();
    }
    TinyDiceGraphic die;
};

TEST_F(TinyDiceGraphicGlTest, TheFrameChoosesTheFaceAndThePips) {
    // 60 units a pixel and rows 6 down: a die at (120, 120) fills column 2, row 8.
    const struct {
        int frame;
        std::array<int, 4> rgba;
    } cases[] = {{3, {0x40, 0, 0, 255}}, {6, {0x80, 0x80, 0x80, 255}}, {7, {0, 0xFF, 0, 255}}};
    for (const auto& c : cases) {
        const auto px = drawnframe([&] { die.draw(120, 120, c.frame); });
        EXPECT_TRUE(near(rgba(px, 2, 8), c.rgba, 2)) << "frame " << c.frame;
    }
    EXPECT_EQ(die.dicegfx->get_totalframes(), 8);
}

TEST_F(TinyDiceGraphicGlTest, ScaleKeepsTheCentre) {
    const struct {
        // The die is 120 units wide, so its corner moves by 120 * (1 - scale) / 2: 30 at half
        // size, -60 at double.
        double x, scale, want;
    } cases[] = {{0, 0.5, 30}, {0, 2, -60}, {0, 1, 0}, {100, 1, 100}};
    for (const auto& c : cases) {
        die.draw_withscale(c.x, c.x, 1, c.scale);
        EXPECT_DOUBLE_EQ(die.dicegfx->x, c.want) << c.scale;
        EXPECT_DOUBLE_EQ(die.dicegfx->y, c.want);
        EXPECT_DOUBLE_EQ(die.dicegfx->get_scale(), c.scale);
    }
}

TEST_F(TinyDiceGraphicGlTest, OwnAlphaMultipliesFromTheFirstDrawOn) {
    die.set_alpha(0.5);
    die.draw(0, 0, 0, 0.5);
    EXPECT_DOUBLE_EQ(die.dicegfx->get_alpha(), 0.5) << "an alpha before the sprite is lost";
    // Set again now that the sprite exists, the die's alpha multiplies the one passed to draw: 0.5
    // * 0.5 = 0.25.
    die.set_alpha(0.5);
    die.draw(0, 0, 0, 0.5);
    EXPECT_DOUBLE_EQ(die.dicegfx->get_alpha(), 0.25);
    die.create(4);
    EXPECT_EQ(die.dicegfx->get_frame(), 0) << "a built die keeps its frame";
}

TEST_F(TinyDiceGraphicGlTest, RemoveKeepsTheSpriteForTheNextDraw) {
    die.remove();
    die.dispose();
    EXPECT_FALSE(die.dicegfx) << "nothing built before a draw";
    die.draw(0, 0, 2);
    // The address is kept to show that the later draw brings back this same image and doesn't
    // build another.
    const auto* image = die.dicegfx->image.get();
    die.remove();
    EXPECT_FALSE(onscreen(image));
    die.draw(0, 0, 2);
    EXPECT_TRUE(onscreen(image)) << "the same sprite comes back";
}

} // namespace
