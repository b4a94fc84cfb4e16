/*
 * Renders a single frame holding many kinds of widget and checks it twice: as a whole against a
 * stored picture, and at a few pixels whose colours follow from the values used here. SetUp builds
 * the art, font and sprites in memory where it can and runs the speech box forward on a fake
 * clock, so that the frame comes out the same on each run. The render method then places
 * everything in stage units of 3840 by 2160, and TearDown disposes the widgets and empties the
 * shared stores.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>

#include "displayobjects/sprites/DrawableSprite.h"
#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/PartialPrint.h"
#include "game/art/Art.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Graphics.h"
#include "kit/tween/Tweens.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/SavedataInfobox.h"
#include "displayobjects/widgets/ScrollField.h"
#include "displayobjects/widgets/Textbox.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "kit/display/Texture.h"
#include "kit/display/TextureAtlas.h"

using namespace displayobjects;

namespace {

// A screen with one widget of every kind, rendered for real and compared with a small golden
// picture. ROLLMIRE_WRITE_GOLDEN=1 writes the picture anew (after a deliberate change).
class WidgetFrameGlTest : public WidgetFixture {
protected:
    kit::gpu::Bitmap render() {
        return drawnframe([&] {
            // The backdrop covers the whole stage, so it has to come before everything else.
            backdrop.show(0, 0, 3840, 2160, 0x203040);
            fill.show(120, 120, 1200, 720, 0xC02020);
            // The box takes no thickness of its own; it is set beforehand on the shared drawing
            // state.
            lumenkit::Gfx::set_linethickness(120);
            box.show(1500, 120, 1200, 720, 0x20C020);
            quad.composegradient(0x0000FF, 0x0000FF, 0xFFFFFF, 0xFFFFFF);
            quad.draw();
            image.show(2900, 1200, "r1", sheet, 1, 30);
            // The button's show takes no position, so the Gui cursor is moved first; the same goes
            // for the radio toggle further down.
            Gui::moveto(120, 1500);
            button.show("Go");
            button.draw();
            line.drawno_translate(120, 900, "WW", 0xFFFF00, 1, big);
            // The 0.5 shows half of the text. The pixel checks rely on it: cyan at the first
            // glyph, bare backdrop further along the line.
            typed.drawno_translate(1500, 900, "WWWW", 0.5, 0x00FFFF, 1, big);
            disc->draw();
            Gui::moveto(2700, 400);
            toggle.radio("On", true, big);
            ScrollField::update(list, "list", 2700, 700, 960, 400);
            pointer(3400, 100, 0); // over the tooltip's hot spot
            TooltipManager::draw();
            speech.display(1400, 1700, {"Hi"});
            save->draw(2300, 1760);
        });
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& look : Button::lookimages(0)) shipped(look);
        // Bitmap pixels are written as red, green, blue, alpha, unlike the widgets' colours, which
        // have no alpha. The left half is orange and the right half magenta, so drawing the wrong
        // region shows up as the wrong colour.
        kit::gpu::Bitmap page(20, 10, 0xFF8000FF);
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x) page.setPixel(x, y, 0xFF00FFFF);
        sheet =
            std::make_shared<kit::display::TextureAtlas>(kit::display::Texture::fromBitmap(page));
        // Region r0 starts at x 0 and r1 at x 10, each 10 by 10, so r1 is exactly the magenta
        // half.
        for (int i = 0; i < 2; ++i)
            sheet->addRegion({"r" + std::to_string(i), {i * 10.0f, 0, 10, 10}, {}, false, {}, {}});
        big = std::make_shared<LocaleFont>("default", "", 400, "big", 12);
        disc = std::make_unique<DrawableSprite>(2700, 60, 300, 300);
        auto& g = disc->lock();
        g.beginFill(0xFFFFFF, 1);
        g.drawCircle(150, 150, 150);
        g.endFill();
        disc->unlock();
        list.list = {"a", "b"};
        list.maxitems = 2;
        TooltipManager::addtooltip("tip", {"W"}, "status", big);
        // The spot spans x 3300 to 3600 and y 60 to 360, which takes in the pointer that render
        // puts at 3400, 100.
        TooltipManager::updatehotspot("tip", 3300, 60, 300, 300);
        TooltipManager::setpositiontype("tip", 1, 3300, 1000);
        save = std::make_unique<SavedataInfobox>(dyn::Value());
        // The speech box open and its line typed.
        for (int i = 0; i < 40; ++i) {
            // The clock moves before the tweens update and the box is displayed, so each turn is
            // exactly one frame long however fast the machine runs.
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
            speech.display(1400, 1700, {"Hi"});
        }
    }
    void TearDown() override {
        backdrop.dispose();
        fill.dispose();
        box.dispose();
        image.dispose();
        button.remove();
        line.dispose();
        typed.dispose();
        quad.dispose();
        disc->dispose();
        toggle.dispose();
        speech.dispose();
        save->dispose();
        // The tooltips, Art's display objects and the tweens live in shared stores that outlast
        // the fixture, so they are emptied here to keep them out of the next test.
        TooltipManager::dispose();
        Art::clearupdisplayobjects();
        kit::tween::Tweens::shared().clear();
        sheet.reset();
        WidgetFixture::TearDown();
    }
    FillRect backdrop, fill;
    DrawBox box;
    LumenkitPrimative quad{0, 0, 120, 1800, 600, 300};
    DrawImage image;
    Button button;
    Print line;
    PartialPrint typed;
    std::shared_ptr<kit::display::TextureAtlas> sheet;
    std::shared_ptr<LocaleFont> big;
    // The clock must stay declared above its guard: members are built in order and destroyed in
    // reverse, so the guard never outlives the clock it was given.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::unique_ptr<DrawableSprite> disc;
    GuiComponent toggle;
    ScrollFieldControl list;
    Textbox speech;
    std::unique_ptr<SavedataInfobox> save;
};

TEST_F(WidgetFrameGlTest, EveryWidgetKindMatchesTheGoldenPicture) {
    const auto px = render();
    const int off = offgolden(px, "widgets/frame.png");
    // A negative result means no comparison took place. It has to stop the test here, since it
    // would also pass the limit of 8 below.
    ASSERT_GE(off, 0) << "the golden picture is missing or of another size";
    EXPECT_LE(off, 8) << "pixels off the golden picture";

    // The picture itself: fill, outline and its hole, the atlas region, the shipped button.
    EXPECT_TRUE(near(rgba(px, 10, 10), {0xC0, 0x20, 0x20, 255})) << "filled rectangle";
    // The points are pixels of the small picture, not stage units: the red fill starts at 120, 120
    // on the stage yet is found at 10, 10. The gradient, toggle, list, tooltip, speech box and
    // save box have no point of their own, so only the golden comparison covers them.
    EXPECT_TRUE(near(rgba(px, 35, 9), {0x20, 0xC0, 0x20, 255})) << "outline bar";
    EXPECT_TRUE(near(rgba(px, 35, 14), {0x20, 0x30, 0x40, 255})) << "inside the outline";
    EXPECT_TRUE(near(rgba(px, 50, 28), {0xFF, 0x00, 0xFF, 255})) << "atlas region r1";
    // This colour comes from shipped art instead of a value set in render, and the check passes a
    // tolerance of its own.
    EXPECT_TRUE(near(rgba(px, 5, 32), {99, 99, 117, 255}, 24)) << "button, its grey normal look";
    EXPECT_TRUE(near(rgba(px, 2, 25), {0xFF, 0xFF, 0x00, 255})) << "text line";
    EXPECT_TRUE(near(rgba(px, 25, 25), {0x00, 0xFF, 0xFF, 255})) << "typed text, first glyph";
    EXPECT_TRUE(near(rgba(px, 37, 25), {0x20, 0x30, 0x40, 255})) << "typed text, half shown";
    EXPECT_TRUE(near(rgba(px, 47, 9), {0xFF, 0xFF, 0xFF, 255})) << "drawable sprite's disc";
}

} // namespace
