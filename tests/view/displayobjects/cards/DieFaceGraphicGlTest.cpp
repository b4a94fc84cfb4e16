/*
 * Draws a die's face in the normal and the tiny size at one place and reads a pixel back to see
 * that each size uses its own set of pictures. SetUp paints the normal faces red and the tiny ones
 * green, with a separate colour for the last picture of each set.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <string>

#include "displayobjects/cards/DieFaceGraphic.h"
#include "displayobjects/sprites/LumenkitSprite.h"

using namespace displayobjects;

namespace {

// The fight's faces in red, the miniature's in green; each size's last image apart.
class DieFaceGraphicGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        for (int v = 1; v <= 6; ++v) {
            picture("ui/dice/dice" + std::to_string(v), 120, 120, (0x20u * v) << 24 | 0xFF);
            picture("ui/dice/lildie_" + std::to_string(v), 120, 120, (0x20u * v) << 16 | 0xFF);
        }
        picture("ui/dice/flash", 120, 120, 0xFFFFFFFF);
        picture("ui/dice/lildie_solid", 120, 120, 0x0000FFFF);
    }
};

TEST_F(DieFaceGraphicGlTest, EachSizeDrawsItsOwnFacesAndImagesAtTheSamePlace) {
    using Size = DieFaceGraphic::Size;
    // Frames count from zero, so frame 2 is face 3, with a shade of 0x20 * 3 = 0x60, and the last
    // frame is one less than the number of frames.
    const struct {
        Size size;
        int frames, last;
        std::array<int, 4> face3, lastrgba;
    } cases[] = {
        {Size::NORMAL, 9, 8, {0x60, 0, 0, 255}, {0xFF, 0xFF, 0xFF, 255}},
        {Size::TINY, 8, 7, {0, 0x60, 0, 255}, {0, 0, 0xFF, 255}},
    };
    for (const auto& c : cases) {
        DieFaceGraphic die(c.size);
        // 60 units a pixel and rows 6 down: a die at (120, 120) fills column 2, row 8.
        auto px = drawnframe([&] { die.draw(120, 120, 2); });
        EXPECT_TRUE(near(rgba(px, 2, 8), c.face3, 2)) << c.frames;
        px = drawnframe([&] { die.draw(120, 120, c.last); });
        EXPECT_TRUE(near(rgba(px, 2, 8), c.lastrgba, 2)) << c.frames;
        EXPECT_EQ(die.dicegfx->get_totalframes(), c.frames);
        die.dispose();
    }
}

} // namespace
