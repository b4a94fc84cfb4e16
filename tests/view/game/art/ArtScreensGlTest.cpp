#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "elements/dungeon/FloorStyle.h"
#include "game/art/Art.h"
#include "game/ui/FadeControl.h"
#include "kit/display/Quad.h"
#include "kit/display/RenderTexture.h"
#include "kit/gpu/Matrix.h"

using displayobjects::LumenkitSprite;

namespace {

// Screenshots of the shipped art as the game draws it on Mesa, written beside the build's data
// for looking over: the combat stage of every area with two fighters and the widget set.
class ArtScreensGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        screens = useshippedart("art/screens");
    }
    void TearDown() override {
        for (auto& s : sprites) s->dispose();
        sprites.clear();
        WidgetFixture::TearDown();
    }
    LumenkitSprite& sprite(const std::string& image, double x, double y, double scale = 1) {
        sprites.push_back(std::make_unique<LumenkitSprite>(0, 0, image, x, y));
        sprites.back()->set_scale(scale);
        return *sprites.back();
    }
    LumenkitSprite& region(const std::string& pack, double x, double y) {
        const auto atlas = Art::gettextureatlaspck(pack);
        EXPECT_TRUE(atlas) << pack;
        sprites.push_back(std::make_unique<LumenkitSprite>(0, 0, "", x, y));
        if (atlas) sprites.back()->addimageframefromatlas("body", *atlas);
        sprites.back()->set_scale(2);
        return *sprites.back();
    }
    // Draws the sprites made so far as one frame, at half the logical screen, into a file.
    kit::gpu::Bitmap shoot(const std::string& name, const std::function<void()>& first = {}) {
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        if (first) first();
        for (auto& s : sprites) s->draw();
        Screen::endrender();
        Gui::finish();
        auto target = kit::display::RenderTexture::create(1920, 1080);
        target->clear(0, 1);
        kit::gpu::Matrix half;
        half.scale(0.5, 0.5);
        target->draw(*stage, &half);
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        std::string error;
        EXPECT_TRUE(out.writePng((screens / (name + ".png")).string(), error)) << error;
        for (auto& s : sprites) s->dispose();
        sprites.clear();
        return out;
    }
    std::filesystem::path screens;
    std::vector<std::unique_ptr<LumenkitSprite>> sprites;
};

TEST_F(ArtScreensGlTest, EveryAreaStagesTwoFighters) {
    struct Stage {
        const char* area;
        const char* hero;
        const char* monster;
    };
    for (const Stage& s : {Stage{"dungeon", "warrior", "rat_king"},
                           {"castle", "jester", "paper_knight"},
                           {"darkforest", "thief", "dire_wolf"},
                           {"grotto", "robot", "kraken"},
                           {"jungle", "inventor", "frog"},
                           {"mountain", "warrior", "yeti"},
                           {"library", "witch", "wizard"},
                           {"gameshow/combat_1080", "jester", "cowboy"},
                           {"boss/combat_1080", "thief", "drake"},
                           {"finale/zizarava_finale", "witch", "ziza_rava"}}) {
        SCOPED_TRACE(s.area);
        sprite(std::string("backgrounds/combat/") + s.area, 0, 0, 2);
        region("data/graphics/characters/" + std::string(s.hero) + "/pack.pck", 700, 800);
        region("data/animations/" + std::string(s.monster) + "/pack.pck", 2400, 1000);
        sprite("ui/combat/healthbar_back", 2500, 880);
        sprite("ui/combat/healthbar_front", 2500, 880);
        std::string name = s.area;
        name = "combat_" + name.substr(0, name.find('/'));
        const auto shot = shoot(name);
        ASSERT_EQ(shot.width, 1920);
        // The sky behind is not the fighters' middle: both stand on the stage.
        EXPECT_NE(shot.pixel(10, 10), shot.pixel(350 + 150, 400 + 200)) << s.hero;
        EXPECT_NE(shot.pixel(10, 10), shot.pixel(1200 + 150, 500 + 150)) << s.monster;
    }
}

TEST_F(ArtScreensGlTest, WidgetSetDrawsEveryButtonLookAndStretchedPanels) {
    for (int col = 0; col <= 10; ++col) {
        const auto looks = displayobjects::Button::lookimages(col);
        for (std::size_t l = 0; l < looks.size(); ++l)
            sprite(looks[l], 80 + l * 680, 80 + col * 170);
    }
    for (int i = 0; i < 3; ++i) {
        auto& panel = sprite("ui/panels/small_blue", 2200, 80 + i * 640);
        panel.scale9grid(116, 171, 604, 319);
        panel.set_width(600 + i * 400);
        panel.set_height(560);
    }
    sprite("ui/combat/limitbar_back", 80, 1960);
    sprite("ui/combat/limitbar_front", 80, 1960);
    const auto shot = shoot("widgets");
    // The widest panel's left border, 116 pixels of the picture (58 on the half-size shot),
    // is the narrowest one's, pixel for pixel.
    int off = 0;
    for (int x = 1100; x < 1158; ++x)
        if (!near(rgba(shot, x, 40 + 150), rgba(shot, x, 40 + 640 + 150), 2)) ++off;
    EXPECT_LE(off, 1);
    EXPECT_NE(shot.pixel(1120, 190), shot.pixel(1090, 190)) << "the panel is drawn";
}

// A picture cut by a nine-slice grid holds the grid and its right and bottom borders as
// wide as its left and top ones: a smaller one draws its far end cap twice.
TEST_F(ArtScreensGlTest, NineSlicedPicturesHoldTheirGrids) {
    struct Cut {
        const char* image;
        double x, y, w, h;
    };
    for (const Cut& c : {Cut{"ui/panels/small_blue", 116, 171, 604, 319},
                         {"ui/panels/small_silence", 116, 171, 604, 319},
                         {"ui/panels/witch/emptyslot", 68, 70, 642, 383},
                         {"ui/panels/witch/upgradedslot", 68, 70, 642, 383},
                         {"ui/panels/witch/spellbookslot_red", 44, 34, 537, 11},
                         {"ui/combat/healthbar_front", 37, 11, 560, 80},
                         {"ui/combat/limitbar_front", 37, 11, 560, 80},
                         {"ui/panels/robot/calculate_grayunit", 10, 8, 202, 47}}) {
        auto& picture = sprite(c.image, 0, 0);
        EXPECT_GE(picture.get_width(), 2 * c.x + c.w) << c.image;
        EXPECT_GE(picture.get_height(), 2 * c.y + c.h) << c.image;
    }
}

// The 4K set shows the same stage as the 1080 set, from pictures of twice the resolution that
// the game picks by the art setting (the area's background, the fighter's atlas).
TEST_F(ArtScreensGlTest, TheFourKSetDrawsTheStageAsTheOtherSetDoes) {
    const std::string pack = "data/graphics/characters/warrior/pack.pck";
    auto stage = [&](bool fourk) {
        Screen::state().use4kassets = fourk;
        Art::state().reset();
        const auto atlas = Art::gettextureatlaspck(pack);
        EXPECT_TRUE(atlas && atlas->texture("body"));
        if (!atlas || !atlas->texture("body")) return std::pair{kit::gpu::Bitmap(), 0.0f};
        const float pixels = atlas->texture("body")->width();
        sprites.push_back(std::make_unique<LumenkitSprite>(0, 0, "", 700, 800));
        sprites.back()->uses4kasset = fourk;
        sprites.back()->addimageframefromatlas("body", *atlas);
        sprites.back()->set_scale(1);
        const auto background = Art::getcombatbackground(elements::FloorStyle::DUNGEON);
        EXPECT_EQ(background->get_scale(), fourk ? 1.0 : 2.0);
        return std::pair{
            shoot(fourk ? "combat_dungeon_4k" : "combat_dungeon_1080", [&] { background->draw(); }),
            pixels};
    };
    const auto [small, smallpixels] = stage(false);
    const auto [big, bigpixels] = stage(true);
    Screen::state().use4kassets = false;
    ASSERT_EQ(big.width, small.width);
    ASSERT_GT(smallpixels, 0);
    EXPECT_EQ(bigpixels, 2 * smallpixels) << "the 4K atlas holds the body at twice the size";
    // Pixel for pixel the half-size shots agree but for the edges the finer pictures sharpen.
    long off = 0;
    for (int y = 0; y < small.height; y += 4)
        for (int x = 0; x < small.width; x += 4)
            if (!near(rgba(small, x, y), rgba(big, x, y), 24)) ++off;
    EXPECT_LT(off, (small.width / 4) * (small.height / 4) / 20);
    // The fighter stands where it does with the 1080 set, over the background.
    EXPECT_NE(big.pixel(500, 600), big.pixel(10, 10));
}

TEST_F(ArtScreensGlTest, BarFadeStripesWearTheirPicturesEachWay) {
    FadeControl::init();
    const auto& s = FadeControl::state();
    ASSERT_TRUE(s.stripeout && s.stripein);
    EXPECT_NE(s.stripeout, s.stripein);
    FadeControl::barfade_out(0.5);
    EXPECT_EQ(s.stripefade[0]->texture(), s.stripeout);
    FadeControl::barfade_in(0.5);
    EXPECT_EQ(s.stripefade[14]->texture(), s.stripein);
    EXPECT_EQ(s.stripefade[14]->width(), 100) << "the tooth keeps its size";
}

} // namespace
