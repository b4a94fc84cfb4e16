/*
 * Plays a win banner from hidden through intro, loop and outro back to hidden, and checks which
 * part is drawn and when its two numbers grow. SetUp writes the three animations to disk,
 * refreshes the asset list and builds the banner; the fake clock then moves when frames() is
 * called, so expectations can be tied to a count of steps. The animations run at 30 frames a
 * second and the steps at 60, so the intro reaches a marker at frame n after 2n steps. The tween
 * list is shared, so it is emptied before and after each test.
 */
#include "view/displayobjects/WidgetFixture.h"
#include "support/game/ArtFiles.h"

#include <fstream>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/display/WinCombatAnimation.h"
#include "game/art/Art.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/tween/Tweens.h"

namespace {

using elements::WinCombatAnimation;

// The banner on a small art set: three one-second parts of 30 frames, the intro and outro
// with the coin in at frame 6, the star at 12, the coin out at 18 and the star out at 24.
class WinCombatAnimationGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        kit::tween::Tweens::shared().clear();
        Game::state().deltatime = 1.0 / 60;
        const auto folder = folder_ / "data/graphics/ui/win_combat";
        artfiles::atlas(folder_, "data/graphics/ui/win_combat/pack.pck", "win_combat_0000");
        std::string marked = artfiles::document(600, 30, artfiles::solidlayer(600));
        const std::string none = R"("markers": [])";
        // This text has to match what document() writes to the letter: if find() misses, it
        // returns npos and replace() throws out_of_range.
        marked.replace(marked.find(none), none.size(),
                       R"("markers": [{"tm": 6, "cm": "coin_in"}, {"tm": 12, "cm": "star_in"},
                          {"tm": 18, "cm": "coin_out"}, {"tm": 24, "cm": "star_out"}])");
        for (const char* part : {"intro", "outro"})
            std::ofstream(folder / (std::string(part) + ".json")) << marked;
        std::ofstream(folder / "loop.json")
            << artfiles::document(600, 30, artfiles::solidlayer(600));
        // Comes after the three files are on disk and before the banner is built, so that the
        // banner can find its animations.
        lumenkit::Data::initassets();
        banner = std::make_shared<WinCombatAnimation>();
    }
    // GoogleTest runs this even when SetUp stopped at a fatal failure, so the banner may still be
    // null here.
    void TearDown() override {
        if (banner) banner->dispose();
        banner.reset();
        kit::tween::Tweens::shared().clear();
        WidgetFixture::TearDown();
    }
    // The clock moves first so that the tweens and the banner work with the new time; drawing
    // comes last so that the screen shows the state just updated.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
            banner->update();
            banner->draw();
        }
    }
    static kit::display::TextField& kit(const displayobjects::Print& p) {
        return *p.textfield->kitfield();
    }
    static bool growing(const displayobjects::Print& p) {
        return kit::tween::Tweens::shared().tweening(p.textfield.get());
    }
    // A null sprite counts as not drawn, so a test that expects false has to check separately that
    // the sprite exists.
    bool drawn(const WinCombatAnimation::Sprite& s) const { return s && onscreen(s->root.get()); }

    kit::app::FakeClock clock;
    // Declared after the clock it is given, so it is built after it and destroyed before it; the
    // banner, declared last, goes before both.
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<WinCombatAnimation> banner;
};

TEST_F(WinCombatAnimationGlTest, ANewBannerDrawsNothing) {
    ASSERT_TRUE(banner->winintro && banner->winloop && banner->winoutro);
    EXPECT_DOUBLE_EQ(banner->winintro->y, -720);
    EXPECT_DOUBLE_EQ(banner->winoutro->speedFactor, 1.5);
    banner->update();
    banner->draw();
    EXPECT_EQ(banner->state, WinCombatAnimation::HIDDEN);
    for (const auto& s : {banner->winintro, banner->winloop, banner->winoutro})
        EXPECT_FALSE(drawn(s));
}

TEST_F(WinCombatAnimationGlTest, TheNumbersWaitForTheirMarkers) {
    int shown = 0;
    banner->show(25, 40, [&] { ++shown; });
    EXPECT_EQ(banner->coinstext->textfield->get_text(), "[150%]x25");
    EXPECT_EQ(banner->exptext->textfield->get_text(), "[150%]x40");
    EXPECT_DOUBLE_EQ(banner->coinstext->get_x(), 550);
    // The number's height follows the intro's: with the intro at -720 this comes to 510.
    EXPECT_DOUBLE_EQ(banner->coinstext->get_y(), banner->winintro->y + 1230);
    EXPECT_DOUBLE_EQ(banner->exptext->get_x(), 3441);
    for (const auto& t : {banner->coinstext, banner->exptext}) {
        EXPECT_FALSE(kit(*t).visible());
        EXPECT_FLOAT_EQ(kit(*t).scaleX(), 0);
        // Scaling works about the pivot, so half the width makes the number grow from its middle
        // and not from its left edge.
        EXPECT_FLOAT_EQ(kit(*t).pivotX(), static_cast<float>(t->textfield->width * 0.5));
    }
    frames(13); // past the coin's marker at 0.2 s
    EXPECT_TRUE(kit(*banner->coinstext).visible());
    EXPECT_FALSE(kit(*banner->exptext).visible());
    // Now 23 steps in: the coin's number has reached full size, while the star's marker, at 0.4 s
    // or step 24, is still to come.
    frames(10);
    EXPECT_FLOAT_EQ(kit(*banner->coinstext).scaleX(), 1);
    EXPECT_FLOAT_EQ(kit(*banner->coinstext).alpha(), 1);
    EXPECT_TRUE(drawn(banner->winintro));
    EXPECT_FALSE(drawn(banner->winloop));
    EXPECT_EQ(shown, 0);
    // 63 steps in all, just past the 60 that the intro lasts.
    frames(40);
    EXPECT_EQ(shown, 1) << "the intro has played";
    EXPECT_EQ(banner->state, WinCombatAnimation::LOOP);
    EXPECT_TRUE(drawn(banner->winloop));
    EXPECT_FALSE(drawn(banner->winintro));
}

TEST_F(WinCombatAnimationGlTest, OtherMarkersDoNothing) {
    banner->show(1, 2);
    // Near misses: another word, a cut-off name and a change of case. No frames are run here, so
    // the intro's own coin_in cannot start a growth and blur the result.
    for (const char* name : {"stat_in", "stat_out", "coin", "COIN_IN"}) {
        banner->onwinmarker(name);
        EXPECT_FALSE(growing(*banner->coinstext)) << name;
        EXPECT_FALSE(growing(*banner->exptext)) << name;
    }
}

TEST_F(WinCombatAnimationGlTest, HidingStopsTheGrowthOnlyWhenTheOutroEnds) {
    banner->show(3, 4);
    frames(13);
    ASSERT_TRUE(growing(*banner->coinstext));
    int hidden = 0;
    banner->hide([&] { ++hidden; });
    EXPECT_EQ(banner->state, WinCombatAnimation::OUTRO);
    frames(1);
    EXPECT_TRUE(growing(*banner->coinstext)) << "still growing during the outro";
    EXPECT_TRUE(drawn(banner->winoutro));
    frames(38); // the outro lasts a second at 1.5 times the speed: 40 frames
    // Step 39 of the outro's 40. Its own star markers have passed (star_out comes at 24 / 30 / 1.5
    // s, about step 32), so this call starts a fresh growth that the end of the outro catches
    // partway.
    banner->onwinmarker("star_in");
    EXPECT_EQ(hidden, 0);
    frames(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(banner->state, WinCombatAnimation::HIDDEN);
    EXPECT_FALSE(growing(*banner->exptext)) << "stopped";
    // A tween that was finished off when stopped would have left the scale at 1.
    EXPECT_LT(kit(*banner->exptext).scaleX(), 1) << "and not completed";
    EXPECT_FALSE(onscreen(banner->coinstext->textfield->kitfield()));
}

TEST_F(WinCombatAnimationGlTest, ASecondShowPlaysTheIntroFromItsStart) {
    int shown = 0;
    banner->show(1, 1, [&] { ++shown; });
    // A third of the intro's 60 steps, so hide() cuts it off and its callback is never run.
    frames(20);
    banner->hide();
    frames(45);
    ASSERT_EQ(banner->state, WinCombatAnimation::HIDDEN);
    EXPECT_TRUE(banner->winintro->paused && banner->winoutro->paused);
    // The rewind matters: left at about frame 10, the intro would already be past the coin's
    // marker at frame 6, and the next show would not fire it.
    EXPECT_DOUBLE_EQ(banner->winintro->manager->frame, 0);
    banner->show(5, 6, [&] { ++shown; });
    frames(13);
    EXPECT_TRUE(kit(*banner->coinstext).visible()) << "the coin's marker fires again";
    frames(50);
    EXPECT_EQ(shown, 1) << "only the second intro played to its end";
    EXPECT_EQ(banner->state, WinCombatAnimation::LOOP);
}

} // namespace
