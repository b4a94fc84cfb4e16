/*
 * Covers the basic drawing objects: framed sprites, coloured quads, boxes, images that rebuild on
 * demand, the image button and the backing panel. Most tests put plain pictures of known size in
 * the scratch data, so that expected positions can be worked out by hand. Sprites and quads are
 * attached to the stage when drawn, and the tests read the stage's children to see what is left
 * after a removal or dispose. Screen alignment is shared state that several objects read, so the
 * tests set it before the calls that depend on it.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "kit/display/Image.h"
#include "kit/display/Quad.h"
#include "kit/display/Texture.h"
#include "kit/display/TextureAtlas.h"
#include "kit/sys/StringFalsePositive.h"
#include "utils/animation/SuperGlowFilter.h"
#include "game/ui/GameDisplayView.h"

using namespace displayobjects;

namespace {

class SpriteTest : public WidgetFixture {
protected:
    // An atlas of four 10 x 8 regions "a0".."a3" on one page, drawn here.
    std::shared_ptr<kit::display::TextureAtlas> atlas() {
        kit::gpu::Bitmap page(40, 8, 0xFF8040FF);
        auto tex = kit::display::Texture::fromBitmap(page);
        auto a = std::make_shared<kit::display::TextureAtlas>(tex);
        for (int i = 0; i < 4; ++i) {
            kit::display::TextureAtlas::Region r;
            KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
            r.name = "a" + std::to_string(i);
            KIT_STRING_FALSE_POSITIVE_END
            r.region = {static_cast<float>(i * 10), 0, 10, 8};
            // Region i starts at x = 10 * i, so the four fill the 40-wide page exactly.
            a->addRegion(r);
        }
        return a;
    }
};

TEST_F(SpriteTest, FramesSizesAndAnimationSteps) {
    picture("one", 20, 10, 0xFF0000FF);
    picture("two", 30, 40, 0x00FF00FF);
    LumenkitSprite empty;
    EXPECT_EQ(empty.get_totalframes(), 0);
    EXPECT_FALSE(empty.image);

    LumenkitSprite s(-1, -1, "one");
    s.addimageframe("two");
    EXPECT_EQ(s.get_frame(), 0);
    EXPECT_EQ(s.get_width(), 30) << "size of the last named frame";
    // Two frames are numbered 0 and 1, so 2 is just past the end. It is accepted and becomes a
    // blank frame, not an error or a wrap.
    s.set_frame(2);
    EXPECT_TRUE(s.blankframe);
    s.draw();
    EXPECT_FALSE(s.attached) << "a blank frame draws nothing";

    // framedelay 0.3 with frames of 0.5 s: one step per update, the remainder carried.
    s.set_frame(0);
    s.animated = true;
    Game::state().deltatime = 0.5;
    s.update();
    EXPECT_EQ(s.get_frame(), 1);
    EXPECT_NEAR(s.animationtime, 0.2, 1e-9);
    // 0.2 carried over plus 0.5 is 0.7, less the delay of 0.3 leaves 0.4. Frame 1 is the last, so
    // the step wraps to 0.
    s.update();
    EXPECT_EQ(s.get_frame(), 0);
    EXPECT_NEAR(s.animationtime, 0.4, 1e-9);
    Game::state().deltatime = 2.0;
    // 0.4 and 2.0 would be enough for eight steps, yet only one is taken.
    s.update();
    EXPECT_EQ(s.get_frame(), 1) << "one step however long the frame";

    // Non-looping: completes once, reset re-arms.
    auto a = atlas();
    LumenkitSprite anim;
    anim.addanimationfromatlas(*a, {"a0", "a1", "a2", "a3"});
    EXPECT_EQ(anim.get_width(), 10);
    anim.animated = true;
    anim.loop = false;
    int completions = 0;
    anim.onAnimationComplete = [&] { ++completions; };
    // Equal to the delay, so each update is one step. Three reach the last frame and complete the
    // animation; the other three must neither move it nor report again.
    Game::state().deltatime = 0.3;
    for (int i = 0; i < 6; ++i) anim.update();
    EXPECT_EQ(anim.get_frame(), 3);
    EXPECT_EQ(completions, 1);
    anim.reset();
    EXPECT_EQ(anim.get_frame(), 0);
    // Three updates after the reset are enough for the second report, so completion comes with
    // arriving at the last frame, not one step later.
    for (int i = 0; i < 3; ++i) anim.update();
    EXPECT_EQ(completions, 2);
}

TEST_F(SpriteTest, MissingImagesAreLoggedOnceAndShowNothing) {
    auto a = atlas();
    LumenkitSprite missing(-1, -1, "no/such/picture");
    // A picture that cannot be found still takes up a frame, so the numbers of the frames around
    // it do not shift.
    EXPECT_EQ(missing.get_totalframes(), 1);
    missing.draw();
    EXPECT_FALSE(missing.attached);
    LumenkitSprite region;
    region.addimageframefromatlas("nowhere", *a);
    region.draw();
    EXPECT_FALSE(region.attached);
    const std::string l = log();
    EXPECT_NE(l.find("no/such/picture"), std::string::npos) << l;
    EXPECT_NE(l.find("\"nowhere\""), std::string::npos) << l;
    // One entry for each missing picture; drawing adds none.
    EXPECT_EQ(lumenkit::Debug::state().history.size(), 2u) << l;
    EXPECT_TRUE(stage->children().empty());
}

TEST_F(SpriteTest, PlacementAndDisposeWhileShown) {
    picture("one", 20, 10, 0xFF0000FF);
    Screen::align(0.5, 1);
    LumenkitSprite s(-1, -1, "one", -100, -240);
    s.draw();
    // Alignment 0.5 and 1 on a 3840 x 2160 screen gives the point (1920, 2160), and the offset of
    // (-100, -240) leads to (1820, 1920).
    EXPECT_EQ(s.image->x(), 1820);
    EXPECT_EQ(s.image->y(), 1920);
    s.dispose();
    EXPECT_TRUE(stage->children().empty()) << "disposed while shown: taken off";

    LumenkitPrimative def;
    def.draw();
    EXPECT_EQ(def.quad->x(), 0) << "quads default to the top-left, not the screen alignment";
    LumenkitPrimative q(0.5, 1, -100, -240, 10, 10, 0xFF0000);
    q.draw();
    EXPECT_EQ(q.quad->x(), 1820);
    EXPECT_EQ(q.quad->y(), 1920);
    q.compose();
    EXPECT_EQ(q.quad->x(), -100) << "compose writes the unaligned offset";
    q.remove();
    // Removing twice is allowed: the second call finds nothing attached.
    q.remove();
    EXPECT_FALSE(q.attached);
}

TEST_F(SpriteTest, GlowOnPutsAFreshPulseOnTheImageAndOffStopsIt) {
    picture("one", 20, 10, 0xFF0000FF);
    LumenkitSprite s(-1, -1, "one");
    ASSERT_TRUE(s.image);
    s.set_glowfilter(true);
    // The test's own pointer keeps the first filter alive after it is replaced, so its tween can
    // be read below. There a tween of 0 means stopped.
    auto first = std::dynamic_pointer_cast<utils::SuperGlowFilter>(s.image->filter());
    ASSERT_TRUE(first);
    EXPECT_NE(first->tween, 0u);
    s.set_glowfilter(true);
    // Were the old pulse left running, each repeated call would add another tween for a filter
    // that no longer shows.
    EXPECT_EQ(first->tween, 0u) << "the first pulse is stopped";
    auto second = std::dynamic_pointer_cast<utils::SuperGlowFilter>(s.image->filter());
    EXPECT_NE(second, first);
    EXPECT_FALSE(s.set_glowfilter(false));
    EXPECT_EQ(second->tween, 0u);
}

TEST_F(SpriteTest, FillRectAndDrawBoxEdges) {
    lumenkit::Gfx::set_linethickness(4);
    DrawBox box;
    box.show(10, 20, 100, 50, 0xFFFFFF);
    // Top, bottom, left and right edges as x, y, width and height. With a thickness of 4 the
    // bottom starts at 20 + 50 - 4 = 66 and the right at 10 + 100 - 4 = 106. The sides run between
    // the other two, 50 - 8 = 42 high, so no corner is painted twice.
    const float expected[4][4] = {
        {10, 20, 100, 4}, {10, 66, 100, 4}, {10, 24, 4, 42}, {106, 24, 4, 42}};
    for (int i = 0; i < 4; ++i) {
        const auto& q = *box.quads[static_cast<std::size_t>(i)]->quad;
        EXPECT_EQ(q.x(), expected[i][0]) << i;
        EXPECT_EQ(q.y(), expected[i][1]) << i;
        EXPECT_EQ(q.width(), expected[i][2]) << i;
        EXPECT_EQ(q.height(), expected[i][3]) << i;
    }
    FillRect r;
    // Set before the first show(), when there is no quad yet to hide, so the quad made below is
    // not affected.
    r.set_visible(false);
    r.show(0, 0, 10, 10, 0xFF0000);
    EXPECT_TRUE(r.quad->quad->visible()) << "a new quad starts visible";
    Screen::align(1, 1);
    r.show(5, 5, 10, 10, 0xFF0000);
    EXPECT_EQ(r.quad->halign, 0) << "alignment taken only at creation";
    r.dispose();
    box.dispose();
    EXPECT_TRUE(stage->children().empty());
}

TEST_F(SpriteTest, DrawImageRebuildsOnlyWhenWhatItShowsChanges) {
    picture("one", 200, 80, 0xFF0000FF);
    picture("two", 20, 20, 0x00FF00FF);
    DrawImage d;
    for (int frame = 0; frame < 5; ++frame) d.show(100, 50, "one", nullptr, 1, 1, 0.5, 1.0);
    EXPECT_EQ(d.builds(), 1);
    // The alignment is a share of the picture's size: 100 - 0.5 * 200 = 0 across and 50 - 1.0 * 80
    // = -30 down.
    EXPECT_EQ(d.img->x, 0);
    EXPECT_EQ(d.img->y, -30);
    d.show(100, 50, "one", nullptr, 1, 1, -0.5, 1.0);
    // A negative alignment shifts nothing: x stays 100, where subtracting -0.5 * 200 would give
    // 200.
    EXPECT_EQ(d.img->x, 100);
    // Each row differs from the one before in one respect: the picture, the glow, then the
    // screen's alignment. Any of them alone must cause a rebuild.
    const struct {
        const char* name;
        bool glow;
        double halign;
    } changes[] = {{"two", false, 0}, {"two", true, 0}, {"two", true, 0.5}};
    // Still 1, so the changed alignment argument above moved the existing sprite without
    // rebuilding it.
    int builds = 1;
    for (const auto& c : changes) {
        Screen::state().halign = c.halign;
        d.show(0, 0, c.name, nullptr, 1, 1, 0, 0, c.glow);
        EXPECT_EQ(d.builds(), ++builds) << c.name << c.glow << c.halign;
        EXPECT_EQ(stage->numChildren(), 1) << "the old sprite is taken off";
    }
    auto a = atlas();
    d.show(0, 0, "a1", a);
    d.show(0, 0, "a1", a);
    EXPECT_EQ(d.builds(), builds + 1) << "an atlas region is another source";
    EXPECT_EQ(d.width, 10);

    // drawonce keeps what was shown this frame and takes off what was not.
    d.drawonce();
    EXPECT_EQ(stage->numChildren(), 1);
    d.drawonce();
    EXPECT_EQ(stage->numChildren(), 0);
    d.dispose();
    EXPECT_EQ(d.get_x(), -100000);
}

TEST_F(SpriteTest, ImageButtonAlphaAndClickThroughTheGui) {
    picture("btn", 100, 50, 0xFFFFFFFF);
    DrawImage d;
    // Runs one whole GUI frame with the pointer placed first, since the button reads it. For the
    // left button, 0 is up, 2 is the frame of the press and 1 is held down.
    auto frame = [&](double mx, double my, int left) {
        pointer(mx, my, left);
        Gui::prepare();
        const bool clicked = d.button(1000, 500, "btn");
        Gui::finish();
        return clicked;
    };
    EXPECT_FALSE(frame(0, 0, 0));
    // Alpha tells the state: 0.7 away from the button, 0.9 with the pointer over it, 1.0 when
    // pressed.
    EXPECT_NEAR(d.img->get_alpha(), 0.7, 1e-9);
    EXPECT_FALSE(frame(1010, 510, 0));
    EXPECT_NEAR(d.img->get_alpha(), 0.9, 1e-9);
    EXPECT_TRUE(frame(1010, 510, 2)) << "reported on the press";
    EXPECT_NEAR(d.img->get_alpha(), 1.0, 1e-9);
    EXPECT_FALSE(frame(1010, 510, 1)) << "holding does not repeat";
    // A frame with the button up comes in between, so the press below is a new one and only the
    // fade can be what stops it.
    frame(1010, 510, 0);
    FadeControl::state().fademode = 1;
    EXPECT_FALSE(frame(1010, 510, 2)) << "never during a transition";
}

} // namespace

namespace {

TEST_F(SpriteTest, BackingPanelDefaultsToTheSmallPanel) {
    picture("ui/panels/small_silence", 836, 661, 0x404040FF);
    // Set before the panel is made, as the panel is expected to take up the alignment of 0.5.
    Screen::align(0.5, 0.5);
    auto panel = GameDisplayView::createbackingpanel();
    EXPECT_EQ(panel->get_width(), 836);
    EXPECT_EQ(panel->halign, 0.5);
    // A missing picture is logged, so an empty log shows that the panel's default picture was
    // found under this name.
    EXPECT_TRUE(log().empty()) << log();
}

} // namespace
