#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"

using displayobjects::Button;
using displayobjects::FillRect;

namespace {

// The shipped button art as a player sees it at 1280 x 720: a plate in a gold rim with a soft
// shadow on a grey backdrop, lit under the pointer and sunk when pressed.
class ButtonLooksGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        shots = useshippedart("test/shots/widgets");
    }
    void TearDown() override {
        backdrop.dispose();
        button.remove();
        WidgetFixture::TearDown();
    }
    enum class Look { normal, hot, pressed, unavailable };
    // The button at (1200, 900) of the logical screen, (400, 300) of the shot.
    kit::gpu::Bitmap shoot(Look look) {
        const bool over = look == Look::hot || look == Look::pressed;
        lumenkit::Core::state().delta = 1.0 / 60;
        widgetclock.advanceFrames(1);
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        // After the frame's update, which reads the real pointer.
        pointer(over ? 1514 : 100, over ? 960 : 100, look == Look::pressed ? 2 : 0);
        backdrop.show(0, 0, 3840, 2160, 0x8A8A8A);
        Gui::moveto(1200, 900);
        if (look == Look::unavailable)
            button.unavailableshow("Go");
        else
            button.show("Go");
        button.draw();
        Screen::endrender();
        Gui::finish();
        labely = button.textfield ? button.textfield->y : 0;
        auto target = kit::display::RenderTexture::create(1280, 720);
        target->clear(0, 1);
        kit::gpu::Matrix third;
        third.scale(1.0 / 3, 1.0 / 3);
        target->draw(*stage, &third);
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    static bool gold(std::array<int, 4> c) { return c[0] > 150 && c[1] > 90 && c[0] - c[2] > 50; }
    static int sum(std::array<int, 4> c) { return c[0] + c[1] + c[2]; }

    FillRect backdrop;
    Button button;
    double labely = 0;
    std::filesystem::path shots;
};

TEST_F(ButtonLooksGlTest, GoldRimmedPlateWithShadowLitWhenHotSunkWhenPressed) {
    const auto normal = shoot(Look::normal);
    const double normallabel = labely;
    const auto hot = shoot(Look::hot);
    button.remove();
    const auto pressed = shoot(Look::pressed);
    const double pressedlabel = labely;
    button.remove();
    const auto unavailable = shoot(Look::unavailable);
    std::string error;
    for (const auto& [name, shot] :
         {std::pair{"normal", &normal}, std::pair{"hot", &hot}, std::pair{"pressed", &pressed},
          std::pair{"unavailable", &unavailable}})
        EXPECT_TRUE(
            shot->writePng((shots / ("button_" + std::string(name) + ".png")).string(), error))
            << error;
    // The rim along the plate's top, its foot below the plate and a spot of the plate's face
    // beside the label, at the plate's top, 3 px lower when pressed.
    struct Case {
        const char* look;
        const kit::gpu::Bitmap& shot;
        int rimy;
        bool goldrim;
    };
    const std::array<int, 4> grey = rgba(normal, 300, 300);
    ASSERT_TRUE(near(grey, {0x8A, 0x8A, 0x8A, 255})) << "the backdrop";
    for (const Case& c :
         {Case{"normal", normal, 302, true}, Case{"hot", hot, 302, true},
          Case{"pressed", pressed, 305, true}, Case{"unavailable", unavailable, 302, false}}) {
        SCOPED_TRACE(c.look);
        const auto rim = rgba(c.shot, 504, c.rimy);
        EXPECT_EQ(gold(rim), c.goldrim) << rim[0] << "," << rim[1] << "," << rim[2];
        const auto face = rgba(c.shot, 440, c.rimy + 18);
        EXPECT_LT(sum(face), sum(grey)) << "a plate darker than the backdrop for the white label";
        EXPECT_FALSE(gold(face));
    }
    // The soft shadow: below the plate darker than the backdrop, not ink black.
    const auto shadow = rgba(normal, 504, 344);
    EXPECT_LT(sum(shadow), sum(grey) - 30);
    EXPECT_GT(sum(shadow), 120);
    // Hot: the plate lit (warmest along the inside of its rim); pressed: darker and sunk, the
    // rim gone from the normal plate's top and the label lower with the plate.
    EXPECT_GT(sum(rgba(hot, 440, 320)), sum(rgba(normal, 440, 320)) + 30);
    EXPECT_GT(rgba(hot, 504, 308)[0], rgba(normal, 504, 308)[0] + 20);
    EXPECT_FALSE(gold(rgba(pressed, 504, 301)));
    EXPECT_LT(sum(rgba(pressed, 440, 323)), sum(rgba(normal, 440, 320)));
    EXPECT_GT(pressedlabel, normallabel);
}

// One button shown in turn available and not, as a screen's does when its choice changes:
// each frame shows the look it is shown with (the unavailable one kept the gold rim it had).
TEST_F(ButtonLooksGlTest, TheLookFollowsWhetherTheButtonCanBePressed) {
    struct Case {
        const char* name;
        Look before, now;
        bool goldrim;
    };
    for (const Case& c :
         {Case{"available, then not", Look::normal, Look::unavailable, false},
          Case{"unavailable, then available", Look::unavailable, Look::normal, true}}) {
        SCOPED_TRACE(c.name);
        button.remove();
        shoot(c.before);
        const auto rim = rgba(shoot(c.now), 504, 302);
        EXPECT_EQ(gold(rim), c.goldrim) << rim[0] << "," << rim[1] << "," << rim[2];
    }
}

} // namespace
