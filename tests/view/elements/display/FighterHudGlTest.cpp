/*
 * Draws the HUD and body of one Fighter into a tiny window and checks the pixels read back as well
 * as the display objects left on the stage. A test sets fields on the fighter, runs a frame
 * through render() or FighterView::show, then looks at a pixel, a text slot or a position. The
 * fighter keeps its sprites and text slots between frames, so a second render in the same test
 * also proves that stale pieces are changed or taken away. Slot 0 holds the name, 1 the gold, 2
 * the dice and 4 the line shared by statuses, level and hit points.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Print.h"
#include "elements/display/FighterHud.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/statuses/StatusEffect.h"
#include "game/cutscene/Tutorial.h"
#include "states/fight/LevelUpScreen.h"
#include "kit/display/Image.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/display/Image.h"
#include "kit/display/Quad.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "utils/Point.h"

namespace {

using elements::Fighter;
using lumenkit::Gfx;
using lumenkit::Text;

// The combat HUD of a monster on the right, drawn on Mesa and read back; the window is
// 64 x 48 with the 16:9 screen 36 rows high between 6-row bands: 60 logical units a pixel.
class FighterHudGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // Each picture is one flat colour of its own, so a single pixel tells which piece lies on
        // top there; black means that nothing was drawn.
        picture("ui/combat/shadowbar", 600, 90, 0x00FF00FF);
        picture("ui/combat/healthbar_back", 634, 102, 0x1B2632FF);
        picture("ui/combat/healthbar_front", 634, 102, 0xBE2633FF);
        f->name = "Gardener";
        f->x = 2497; // where the monster slides to
        f->y = 5;
        f->hp = 10;
        f->maxhp = 20;
        f->dice = 3;
        f->gold = 7;
    }
    void TearDown() override {
        // The fighter is disposed of while the fixture still stands. The tween list is shared by
        // the whole process, so a slide still running would otherwise carry over into the next
        // test.
        f->dispose();
        kit::tween::Tweens::shared().clear();
        WidgetFixture::TearDown();
    }
    // X and Y of the right-hand anchor of a body of unknown size: x - 260 and y + 84 + 36.
    static constexpr double X = 2237, Y = 125;

    kit::gpu::Bitmap render(double anchor = Gfx::RIGHT, int mode = 1) {
        return drawnframe([&] { elements::FighterHud::showcombatstats(*f, anchor, 0, 0, mode); });
    }
    displayobjects::Print& print(int i) { return *f->textfield.at(static_cast<std::size_t>(i)); }
    // An empty string stands for a slot that was never filled as well as for one whose field has
    // left the stage, so tests can check for "gone" without caring which it was.
    std::string text(int i) {
        auto& p = print(i);
        return p.textfield && onscreen(p.textfield->kitfield()) ? p.textfield->get_text() : "";
    }
    // With the value 2, symbol "poison" gives "[poison]poison_2" when the status stands alone and
    // "[poison]2" when it shares the line.
    elements::StatusEffect::Ptr status(const std::string& type, const std::string& symbol,
                                       bool invisible = false) {
        auto s = elements::StatusEffect::make(type, 2, nullptr);
        s->name = type;
        s->symbol = symbol;
        s->stacks = true;
        s->invisible = invisible;
        s->set_displayvalue(2);
        return s;
    }

    std::shared_ptr<Fighter> f = std::make_shared<Fighter>();
};

TEST_F(FighterHudGlTest, TheBarShowsTheShareOfHitPointsLeft) {
    const auto px = render();
    // Pixel (c, r) samples the logical point (60c + 30, 60(r - 6) + 30). Column 38 is x 2310,
    // inside the filled half; column 44 is x 2670, past the fill but still on the back; column 35
    // is x 2130, left of the back's edge at 2177. Row 10 is y 270, within the bar.
    const std::array<int, 4> red{0xBE, 0x26, 0x33, 255}, back{0x1B, 0x26, 0x32, 255};
    // The back spans x 2177..2811 and y 215..317, the front 298 of its width 6 lower: row 10.
    EXPECT_TRUE(near(rgba(px, 38, 10), red, 2));
    EXPECT_TRUE(near(rgba(px, 44, 10), back, 2)) << "half the bar is empty";
    EXPECT_TRUE(near(rgba(px, 35, 10), {0, 0, 0, 255}, 2)) << "nothing left of it";
    ASSERT_TRUE(f->healthbar->healthbarfront);
    const auto front = f->healthbar->healthbarfront->image; // kept alive to look for it
    f->status = {status("alternate_blind", "")};
    const auto blind = render();
    // The cover spans y 215..305: row 10; the bar above it is gone.
    EXPECT_TRUE(near(rgba(blind, 38, 10), {0, 0xFF, 0, 255}, 2)) << "the cover";
    EXPECT_FALSE(onscreen(front.get())) << "the bar under the cover is off the screen";
    EXPECT_EQ(f->blindshadowtext->textfield->get_text(), "Blind");
}

TEST_F(FighterHudGlTest, NamesGoldAndDiceByMode) {
    struct Case {
        const char* name;
        double anchor;
        int mode;
        double namex, namey;
        int namealign;
        const char* gold; // "" when removed
        bool dice;
    };
    // The left anchor of a fighter there, and its name's row in mode 1: lower, clear of the
    // hand above it.
    const double LX = -70 + 780, LY = 1511 + 168, LNAME = LY + 30;
    const Case cases[] = {
        {"Gardener", Gfx::RIGHT, 1, X, Y, Text::LEFT, "", true},
        {"Paper Knight", Gfx::RIGHT, 1, X + 396, Y, Text::RIGHT, "", true},
        {"Paper Knight", Gfx::LEFT, 1, LX, LNAME, Text::LEFT, "", true},
        {"Warrior", Gfx::LEFT, 2, LX, LY - 84, Text::LEFT, "[gold]7", true},
        {"Warrior", Gfx::LEFT, 0, LX, LY, Text::LEFT, "[gold]7", false},
        {"Robot", Gfx::RIGHT, 1, X, Y, Text::LEFT, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode));
        // Starting each case from an empty HUD keeps a text of the previous mode from passing for
        // one drawn by this mode.
        elements::FighterHud::removestats(*f);
        f->name = c.name;
        if (c.anchor == Gfx::LEFT)
            f->x = -70, f->y = 1511;
        else
            f->x = 2497, f->y = 5;
        render(c.anchor, c.mode);
        EXPECT_EQ(text(0), c.name);
        EXPECT_DOUBLE_EQ(print(0).get_x(), c.namex);
        EXPECT_DOUBLE_EQ(print(0).get_y(), c.namey);
        EXPECT_EQ(print(0).textfield->textalign, c.namealign);
        EXPECT_EQ(text(1), c.gold);
        EXPECT_EQ(text(2), c.dice ? "[dice]x3" : "");
    }
}

TEST_F(FighterHudGlTest, DiceBonusesAndLosses) {
    // The two fields are added before they are shown: 1 + 1 gives a yellow +2, 1 - 3 a gray -2,
    // and 2 - 2 cancels out, so no bracket appears at all.
    for (auto [bonus, extra, shown] :
         {std::tuple{1, 1, "[dice]x3 [yellow](+2)"}, std::tuple{1, -3, "[dice]x3 [gray](-2)"},
          std::tuple{2, -2, "[dice]x3"}}) {
        f->bonusdice = bonus;
        f->extradice = extra;
        render();
        EXPECT_EQ(text(2), shown);
    }
}

TEST_F(FighterHudGlTest, TheStatusLineSlidesInAndUsesShortOrTinyTexts) {
    f->status = {status("poison", "poison")};
    render();
    EXPECT_EQ(f->statusbarstate, 1);
    EXPECT_DOUBLE_EQ(f->statusbaroffset->y, -114) << "starts above its place";
    EXPECT_EQ(text(4), "[poison]poison_2") << "one status: its short text";
    // The hidden status goes between the two visible ones, so the expected line also proves that
    // it leaves no extra gap and does not count as a text of its own.
    f->status.push_back(status("hidden", "x", true));
    f->status.push_back(status("shield", "shield"));
    render();
    EXPECT_EQ(text(4), "[poison]2  [shield]2") << "several: tiny texts two spaces apart";
    f->status = {status("hidden", "x", true)};
    render();
    EXPECT_EQ(text(4), "") << "an invisible status shows nothing";
    f->status.push_back(status("poison", "poison"));
    render();
    f->status.clear();
    render();
    EXPECT_EQ(f->statusbarstate, 0);
    EXPECT_EQ(text(4), "") << "the old line leaves with the last status";
}

// The slide starts a tenth of a second after the line shows and takes 0.4 s more.
TEST_F(FighterHudGlTest, TheStatusLineReachesItsPlaceAndShowsWithoutAnOffset) {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard(clock);
    f->status = {status("poison", "poison")};
    render();
    // The delay and the slide add up to half a second, which is 30 frames at 60 a second; the 31st
    // gives a frame to spare. Timers run before tweens in each step, so whatever a timer starts is
    // already there for that step's tween update.
    for (int i = 0; i < 31; ++i) {
        clock.advanceFrames(1);
        kit::app::Timers::shared().runDue();
        kit::tween::Tweens::shared().update();
    }
    EXPECT_DOUBLE_EQ(f->statusbaroffset->y, 0);
    f->status.clear();
    render();
    f->statusbaroffset = nullptr; // a script may clear it
    f->status = {status("poison", "poison")};
    render();
    EXPECT_EQ(f->statusbarstate, 1);
    EXPECT_EQ(text(4), "[poison]poison_2");
    kit::app::Timers::shared().clear();
}

TEST_F(FighterHudGlTest, AHitShowsItsPointsInPlaceOfTheLevel) {
    f->level = 3;
    elements::LevelProgress::state().lastlevelexp = 10;
    // This is the experience still missing, not a total: 10 - 4 gives the 6 in "6/10".
    elements::LevelProgress::state().nextlevelexp = 4;
    render(Gfx::LEFT, 0);
    EXPECT_EQ(text(4), "Level 3: 6/10");
    f->showhploss = 0.25;
    render(Gfx::LEFT, 0);
    EXPECT_EQ(text(4), "10/20");
    Screen::state().enabledisplay_combatstats = false;
    elements::FighterHud::removestats(*f);
    render(Gfx::LEFT, 0);
    EXPECT_EQ(text(0), "") << "nothing while the HUD is switched off";
}

TEST_F(FighterHudGlTest, TheBodyDrawsAtItsPlaceAndAnAnimationCastsItsShadow) {
    picture("test/body", 600, 600, 0xFF00FFFF);
    picture("test/shadow", 300, 60, 0x0000FFFF);
    auto body = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "test/body");
    auto shadow = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "test/shadow");
    f->x = 600;
    f->y = 300;
    f->graphicxoff = 12;
    f->graphic = body;
    f->shadow = shadow;
    // The offset of 12 moves the body from 600 to 612, while the final argument of 0.5 leaves y at
    // 300.
    const auto px = drawnframe([&] { elements::FighterView::show(*f, 3, 0, 0.5); });
    EXPECT_DOUBLE_EQ(body->x, 612);
    EXPECT_DOUBLE_EQ(body->y, 300) << "whole units";
    // The body spans x 612..1212, y 300..900: columns 11 to 19, rows 11 to 20.
    EXPECT_TRUE(near(rgba(px, 15, 15), {0xFF, 0, 0xFF, 255}, 2));
    EXPECT_TRUE(near(rgba(px, 25, 15), {0, 0, 0, 255}, 2));
    EXPECT_FALSE(onscreen(shadow->image.get())) << "only an animation has a shadow";

    auto manager = utils::AEAnimationManager::make();
    // The size is set by hand because the shadow is placed from it: half of 800, less half the
    // shadow's width of 300, less the offset of 10, puts it 240 right of the body. Comparing with
    // animated->x rather than 612 keeps the check exact while the shake moves both.
    manager->width = 800;
    manager->height = 1000;
    auto animated = std::make_shared<displayobjects::AnimatedAESprite>(manager, nullptr);
    f->graphic = animated;
    f->graphicanimated = true;
    f->shadowxoff = 10;
    f->shadowyoff = 40;
    f->shaketime = 0.4;
    elements::FighterView::show(*f, 0, 0, 0);
    EXPECT_NEAR(animated->x, 612, 3) << "a shake moves it 3 at most";
    EXPECT_DOUBLE_EQ(shadow->x, animated->x + 400 - 150 - 10);
    EXPECT_DOUBLE_EQ(shadow->y, animated->y + 1000 - 40);
    EXPECT_TRUE(onscreen(shadow->image.get()));
    f->cleanup();
    EXPECT_FALSE(onscreen(shadow->image.get())) << "clean-up takes the body off";
    f->graphic = nullptr;
    // There is no expectation here: the test passes if drawing a fighter without a graphic simply
    // returns.
    elements::FighterView::show(*f, 0, 0, 0);
}

} // namespace
