/*
 * Renders one frame and reads its pixels back to see that background, fighter and particles all
 * show. Both tests go through frame(), which takes the fighter's drawing step as a function and
 * samples fixed spots. SetUp writes the same magenta figure twice, as a character atlas and as a
 * monster animation, so both ways of drawing are held to the same pixels.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/art/Particles.h"

namespace {

// One real frame on Mesa: a background, a fighter from an atlas and a hopping text on top.
class ArtFrameGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be asked for here.
        if (HasFatalFailure()) return;
        picture("backgrounds/combat/test", 1920, 1080, 0x203040FF);
        picture("characters/test/pack", 600, 600, 0xFF00FFFF);
        // The unnamed stream is closed at the end of the statement, so the copy below reads a
        // complete file.
        std::ofstream(folder_ / "data/graphics/characters/test/pack.pck")
            << "<TextureAtlas imagePath=\"pack.png\"><SubTexture name=\"fighter\" x=\"0\" "
               "y=\"0\" width=\"600\" height=\"600\"/></TextureAtlas>";
        // The same figure as a monster's animation, its one layer showing the region.
        const auto monster = folder_ / "data/animations/test";
        std::filesystem::create_directories(monster);
        std::filesystem::copy_file(folder_ / "data/graphics/characters/test/pack.pck",
                                   monster / "pack.pck");
        std::filesystem::copy_file(folder_ / "data/graphics/characters/test/pack.png",
                                   monster / "pack.png");
        std::ofstream(monster / "data.json")
            << R"({"fr": 30, "ip": 0, "op": 60, "w": 1200, "h": 1200, "markers": [],
                   "assets": [{"id": "i", "w": 1200, "h": 1200, "p": "fighter.png"}],
                   "layers": [{"ind": 1, "ty": 2, "nm": "body", "refId": "i", "ip": 0,
                               "op": 60, "ks": {"p": {"a": 0, "k": [0, 0, 0]},
                               "a": {"k": [0, 0]}, "s": {"k": [100, 100]}, "r": {"k": 0},
                               "o": {"k": 100}}}]})";
        lumenkit::Data::initassets();
        MyLocale::state().gamefontsmall =
            std::make_shared<LocaleFont>("default", "", 400, "big", 12);
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so they are disposed of here, before the base
        // fixture goes down.
        background.dispose();
        fighter.dispose();
        WidgetFixture::TearDown();
    }
    displayobjects::DrawImage background, fighter;

    // One frame of the background, the fighter drawn by the given step and a hopping text;
    // checks the pixels of all three.
    void frame(const std::function<void()>& drawfighter) {
        Game::state().deltatime = 1.0 / 60;
        Particles::create(3000, 1500, 1, "text", "WW");
        Particles::update();
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        // Drawing order is depth: what is drawn later lies on top.
        background.show(0, 0, "backgrounds/combat/test", nullptr, 1, 2);
        drawfighter();
        Particles::render();
        Screen::endrender();
        Gui::finish();
        stage->renderFrame(painter());
        kit::gpu::Bitmap px;
        // If this fails, only frame() is left and the calling test goes on.
        ASSERT_TRUE(backend().readPixels(nullptr, px));
        EXPECT_TRUE(near(rgba(px, 2, 30), {0x20, 0x30, 0x40, 255})) << "background";
        EXPECT_TRUE(near(rgba(px, 20, 20), {0xFF, 0x00, 0xFF, 255})) << "fighter";
        // The glyphs' exact pixels are not fixed, so one near-white pixel in this field of 20 by
        // 16 is enough.
        int white = 0;
        for (int y = 28; y < 44; ++y)
            for (int x = 40; x < 60; ++x)
                if (near(rgba(px, x, y), {0xFF, 0xFF, 0xFF, 255})) ++white;
        EXPECT_GT(white, 0) << "hopping text, over the fighter";
    }
};

TEST_F(ArtFrameGlTest, BackgroundFighterAndParticlesShow) {
    const auto atlas = Art::gettextureatlaspck("data/graphics/characters/test/pack.pck");
    ASSERT_TRUE(atlas);
    // Scale 2 turns the 600 pixel region into 1200, the size of the monster animation's canvas.
    frame([&] { fighter.show(600, 600, "fighter", atlas, 1, 2); });
}

TEST_F(ArtFrameGlTest, MonsterAnimationShowsItsFigure) {
    elements::Fighter monster;
    monster.name = "Test";
    monster.fightertemplate = elements::templates::FighterTemplate::alloc();
    monster.fightertemplate->combatAnimation = "test";
    Art::changemonster(monster);
    auto* sprite = dynamic_cast<displayobjects::AnimatedAESprite*>(monster.graphic.get());
    ASSERT_TRUE(sprite);
    // Zero alignment and the position 600, 600 match the other test's show() call, so the same
    // spot can be sampled.
    sprite->halign = sprite->valign = 0;
    sprite->x = sprite->y = 600;
    // At its own size: standing on the fight's ledge shrinks this canvas-wide body.
    sprite->set_scale(1);
    frame([&] { monster.graphic->draw(); });
    monster.graphic->remove();
}

} // namespace
