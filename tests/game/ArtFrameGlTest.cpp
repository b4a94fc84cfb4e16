/*
 * Renders one whole frame through the real drawing path and reads its pixels back. The fixture
 * writes test pictures and an atlas description to disk, then loads them as assets; the test shows
 * a background, a fighter cut from the atlas and a text particle, and checks a colour for each.
 */
#include "displayobjects/WidgetFixture.h"

#include <fstream>

#include "displayobjects/DrawImage.h"
#include "game/Art.h"
#include "game/Particles.h"

namespace {

// One real frame on Mesa: a background, a fighter from an atlas and a hopping text on top.
class ArtFrameGlTest : public WidgetFixture {
protected:
    // A fatal failure in the base set-up merely returns from that function, hence the check before
    // going on. The files must exist before initassets runs.
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        Art::state().reset();
        Particles::state().reset();
        picture("backgrounds/combat/test", 1920, 1080, 0x203040FF);
        picture("characters/test/pack", 600, 600, 0xFF00FFFF);
        std::ofstream(folder_ / "data/graphics/characters/test/pack.pck")
            << "<TextureAtlas imagePath=\"pack.png\"><SubTexture name=\"fighter\" x=\"0\" "
               "y=\"0\" width=\"600\" height=\"600\"/></TextureAtlas>";
        lumenkit::Data::initassets();
        MyLocale::state().gamefontsmall =
            std::make_shared<LocaleFont>("default", "", 400, "big", 12);
    }
    // The images are let go before the shared art state and the base fixture are torn down.
    void TearDown() override {
        background.dispose();
        fighter.dispose();
        Particles::state().reset();
        Art::state().reset();
        WidgetFixture::TearDown();
    }
    displayobjects::DrawImage background, fighter;
};

// The frame time is set before the particles update. Particles are rendered after both images so
// the text lies on top. White pixels are counted over an area, since letter strokes cover just
// part of it.
TEST_F(ArtFrameGlTest, BackgroundFighterAndParticlesShow) {
    const auto atlas = Art::gettextureatlaspck("data/graphics/characters/test/pack.pck");
    ASSERT_TRUE(atlas);
    Game::state().deltatime = 1.0 / 60;
    Particles::create(3000, 1500, 1, "text", "WW");
    Particles::update();
    Gui::prepare();
    Screen::startupdate();
    Screen::endupdate();
    background.show(0, 0, "backgrounds/combat/test", nullptr, 1, 2);
    fighter.show(600, 600, "fighter", atlas, 1, 2);
    Particles::render();
    Screen::endrender();
    Gui::finish();
    stage->renderFrame(painter());
    kit::gpu::Bitmap px;
    ASSERT_TRUE(backend().readPixels(nullptr, px));
    EXPECT_TRUE(near(rgba(px, 2, 30), {0x20, 0x30, 0x40, 255})) << "background";
    EXPECT_TRUE(near(rgba(px, 20, 20), {0xFF, 0x00, 0xFF, 255})) << "fighter";
    int white = 0;
    for (int y = 28; y < 44; ++y)
        for (int x = 40; x < 60; ++x)
            if (near(rgba(px, x, y), {0xFF, 0xFF, 0xFF, 255})) ++white;
    EXPECT_GT(white, 0) << "hopping text, over the fighter";
}

} // namespace
