/*
 * Draws a health bar from two plainly coloured pictures and checks the front's width, the layout,
 * the number's colour, the rebuild after a removal and the pixels on the screen. The number's
 * flash depends on the time, so the fixture puts a fake clock in place for each test. The bar
 * builds its parts when first drawn, so the tests draw before they look at any.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Print.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Image.h"
#include "kit/display/TextField.h"

using namespace displayobjects;

namespace {

class HealthbarGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // The colours are red, green, blue, alpha from the high byte down. They differ clearly so
        // that the pixel test can tell front from back.
        picture("ui/combat/healthbar_back", 634, 102, 0x203040FF);
        picture("ui/combat/healthbar_front", 634, 102, 0xC02020FF);
    }
    void TearDown() override {
        bar.dispose();
        WidgetFixture::TearDown();
    }
    const LumenkitTextField& number() const { return *bar.textfield->textfield; }
    // Members are built in this order and destroyed in reverse: the guard needs the clock to exist
    // first and to outlive it.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    Healthbar bar;
};

TEST_F(HealthbarGlTest, TheFrontStaysWithinTheBarForAnyFigures) {
    // A full front is 597 wide and fractions are cut off: 12 of 30 gives 238.8, so 238. Health
    // outside 0 to the maximum is held to that range, and a maximum of zero or less gives an empty
    // front.
    const struct {
        int hp, maxhp, width;
    } cases[] = {{30, 30, 597}, {12, 30, 238}, {0, 30, 0}, {45, 30, 597},
                 {-5, 30, 0},   {5, 0, 0},     {5, -3, 0}, {1, 1000000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Healthbar::frontwidth(c.hp, c.maxhp), c.width) << c.hp << "/" << c.maxhp;
}

TEST_F(HealthbarGlTest, BackFrontAndNumberFromTheCorner) {
    // Starting from RIGHT shows that the LEFT found at the end was set by the draw.
    lumenkit::Text::align() = lumenkit::Text::RIGHT;
    bar.draw(100, 200, 30, 30);
    EXPECT_DOUBLE_EQ(bar.healthbarback->x, 100);
    EXPECT_DOUBLE_EQ(bar.healthbarback->y, 242);
    EXPECT_DOUBLE_EQ(bar.healthbarfront->y, 248);
    EXPECT_DOUBLE_EQ(bar.healthbarfront->get_width(), 597);
    EXPECT_EQ(number().get_text(), "30/30");
    EXPECT_DOUBLE_EQ(bar.textfield->get_x(), 400);
    auto& letters = *bar.textfield->textfield->textfield;
    // The letters' bounds are measured inside their field, so the field's y is added. The front
    // begins at 248 and is 102 high, which puts its middle 51 lower.
    EXPECT_NEAR(letters.y() + letters.textBounds().y + letters.textBounds().height / 2, 248 + 51, 1)
        << "the letters' middle on the front's";
    for (const auto& copy : bar.outline)
        EXPECT_LT(indexonscreen(copy->textfield->kitfield()), indexonscreen(&letters))
            << "the outline under the number";
    EXPECT_EQ(lumenkit::Text::align(), lumenkit::Text::LEFT) << "the alignment is set back";
    EXPECT_LT(indexonscreen(bar.healthbarback->image.get()),
              indexonscreen(bar.healthbarfront->image.get()));
}

TEST_F(HealthbarGlTest, TheNumbersColourByRecoilDeathAndFlash) {
    // Recoil comes first: any loss turns the number white and shifts it by 1, even at 0 health or
    // during a flash. Without it, 0 health is red whether or not the flash is on, and the flash
    // tints a living fighter's number for part of its cycle.
    const struct {
        int hp;
        double hploss;
        bool flash;
        int ms, col;
        double x;
    } cases[] = {
        {0, 0, false, 0, 0xFF2633, 400},    {0, 0.5, false, 0, 0xFFFFFF, 401},
        {5, 0, true, 100, 0xFFEEEE, 400},   {5, 0, true, 400, 0xFFFFFF, 400},
        {5, 0.5, true, 100, 0xFFFFFF, 401}, {0, 0, true, 100, 0xFF2633, 400},
    };
    for (const auto& c : cases) {
        // Moves the clock forward to the wanted point of a 600 ms cycle, never back: from 400 to
        // 100 it adds 300 and lands on 700.
        clock.advanceMs((c.ms - clock.timerMs() % 600 + 600) % 600);
        bar.draw(100, 200, c.hp, 30, c.hploss, c.flash);
        EXPECT_EQ(number().get_col(), c.col) << c.hp << " " << c.hploss << " " << c.ms;
        EXPECT_DOUBLE_EQ(bar.textfield->get_x(), c.x);
    }
}

TEST_F(HealthbarGlTest, RemoveFreesAndTheNextDrawRebuilds) {
    bar.remove();
    EXPECT_FALSE(bar.created) << "nothing to remove before the first draw";
    bar.draw(0, 0, 1, 2);
    const auto image = bar.healthbarfront->image; // kept alive to look for it
    ASSERT_TRUE(onscreen(image.get()));
    bar.remove();
    EXPECT_FALSE(onscreen(image.get()));
    EXPECT_FALSE(bar.healthbarfront);
    bar.draw(0, 0, 1, 2);
    EXPECT_TRUE(bar.healthbarfront && bar.healthbarfront->image) << "built again";
}

TEST_F(HealthbarGlTest, DrawsTheShareLeftInTheFrontsColour) {
    // 60 units a pixel, rows start 6 down: the bar at y 600 covers rows 16 and 17.
    const auto px = drawnframe([&] { bar.draw(0, 600, 10, 20); });
    EXPECT_TRUE(near(rgba(px, 2, 17), {0xC0, 0x20, 0x20, 255}, 2)) << "the front";
    EXPECT_TRUE(near(rgba(px, 7, 17), {0x20, 0x30, 0x40, 255}, 2)) << "the back past it";
    EXPECT_TRUE(near(rgba(px, 12, 17), {0, 0, 0, 255}, 2)) << "past the back";
}

} // namespace
