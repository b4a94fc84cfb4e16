/*
 * Draws the limit-break gauge of one Fighter and checks its sprites, label, tooltip and pixels as
 * the charge, the statuses and the pointer change. Most tests set limitvalue, limitmax or status
 * and then call gauge(), which runs FighterLimitGauge::drawlimitbreak inside a frame; others go
 * through the whole HUD, the reflection layer or FighterView. The gauge's sprites stay on the
 * fighter, whereas its tooltip lives in the shared TooltipManager under one fixed key. A frame has
 * to be drawn before the label or the tooltip's charge line is read, since drawing is what brings
 * them up to date.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <cmath>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/Reflect.h"
#include "elements/equipment/Skill.h"
#include "elements/display/FighterHud.h"
#include "elements/display/FighterLimitGauge.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/ItemTemplate.h"
#include "game/data/Gamedata.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Image.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "game/cutscene/Tutorial.h"
#include "states/fight/LevelUpScreen.h"

namespace {

using displayobjects::TooltipManager;
using elements::Fighter;

// The limit-break gauge at (600, 600), drawn on Mesa and read back: 60 logical units a pixel,
// the screen's rows start 6 down, so the bar spans columns 10 to 19 and rows 16 and 17.
class FighterLimitBreakGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // The reflection layer has to know the class before a test can reach the fighter's methods
        // and fields by name.
        Fighter::registerclass();
        // Back, front, highlight, shadow and glow are blue, red, white, green and yellow, so a
        // sampled pixel names the piece on top, or the blend of two. The glow is larger than the
        // bar and therefore shows around it.
        picture("ui/combat/limitbar_back", 600, 120, 0x0000FFFF);
        picture("ui/combat/limitbar_front", 600, 120, 0xFF0000FF);
        picture("ui/combat/highlightbar", 600, 120, 0xFFFFFFFF);
        picture("ui/combat/shadowbar", 600, 120, 0x00FF00FF);
        picture("ui/combat/limitbar_glow", 720, 240, 0xFFFF00FF);
        f->name = "Warrior";
        // The template is listed before the skill and the tooltip of the same name are made,
        // because the tooltip's second line is the description given here.
        item("Last Stand", "Hit back harder.");
        f->limitbreak = std::make_shared<elements::Skill>("Last Stand");
        f->limitmax = 30;
        elements::FighterLimitGauge::addlimittooltip(*f);
    }
    void TearDown() override {
        f->dispose();
        kit::tween::Tweens::shared().clear();
        WidgetFixture::TearDown();
    }
    static void item(const char* name, const char* description) {
        auto t = std::make_shared<elements::templates::ItemTemplate>();
        t->name = name;
        t->description = description;
        Gamedata::state().itemtemplates.push_back(t);
    }
    kit::gpu::Bitmap gauge() {
        return drawnframe([&] { elements::FighterLimitGauge::drawlimitbreak(*f, 600, 600); });
    }
    // The frame reads the pointer from the window first.
    void gaugeunder(double x, double y) {
        drawnframe([&] {
            pointer(x, y, 0);
            elements::FighterLimitGauge::drawlimitbreak(*f, 600, 600);
        });
    }
    displayobjects::Tooltip& tooltip() { return *TooltipManager::state().tooltips.at(kTip); }
    std::string tipline(std::size_t i) {
        const auto& p = *tooltip().label.at(i);
        return p.textfield ? p.textfield->get_text() : "";
    }
    // Nothing is checked on the way to the field, so call this only after a frame has drawn the
    // gauge.
    displayobjects::LumenkitTextField& label() { return *f->textfield.at(5)->textfield; }
    // A piece that was never made counts as not shown, which lets tests ask about the glow, shadow
    // or highlight before any frame has needed it.
    bool shown(const std::shared_ptr<displayobjects::LumenkitSprite>& s) {
        return s && s->image && onscreen(s->image.get());
    }
    static elements::StatusEffect::Ptr status(const std::string& type) {
        auto s = elements::StatusEffect::make(type, 1, nullptr);
        s->name = type;
        return s;
    }

    static constexpr const char* kTip = "player_limitbreak";
    static constexpr int kLabel = 0xF2ED96;
    std::shared_ptr<Fighter> f = std::make_shared<Fighter>();
};

TEST_F(FighterLimitBreakGlTest, TheChargeFillsItsShareOfTheBarRoundedUp) {
    struct Case {
        int value, max;
        double width;
        const char* readiness;
    };
    // The width is value / max of the bar's 600, and the points still needed are max - value. So
    // 10 of 30 fills 200 with 20 to go, while -5 of 30 fills nothing and has 35 to go. A maximum
    // of 0 must give an empty bar and no text rather than a division by zero or a gauge that
    // counts as full.
    const Case cases[] = {
        {10, 30, 200, "[gray][medium](ready in 20 hp)[]"},
        {1, 7, 86, "[gray][medium](ready in 6 hp)[]"},   // 85.7 rounds up
        {-5, 30, 0, "[gray][medium](ready in 35 hp)[]"}, // healed below empty
        {0, 0, 0, ""},                                   // under 3 hit points: no gauge to fill
        {30, 30, 600, "[yellow]Ready to use[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.max));
        f->limitvalue = c.value;
        f->limitmax = c.max;
        gauge();
        EXPECT_NEAR(f->limitbarfront->get_width(), c.width, 1e-4);
        EXPECT_EQ(tipline(2), c.readiness);
        EXPECT_EQ(shown(f->limitbarglow), c.width == 600) << "only a full gauge glows";
    }
    f->limitvalue = 10;
    f->limitmax = 30;
    const auto px = gauge();
    // The front, three quarters opaque over the back, ends at x 800: column 13.
    EXPECT_TRUE(near(rgba(px, 11, 17), {191, 0, 64, 255}, 3));
    EXPECT_TRUE(near(rgba(px, 16, 17), {0, 0, 255, 255}, 2)) << "the uncharged part";
    EXPECT_TRUE(near(rgba(px, 21, 17), {0, 0, 0, 255}, 2));
    EXPECT_EQ(f->limitbarfront->get_alpha(), 0.75);
    const auto& hot = tooltip().hotspot;
    EXPECT_EQ(std::vector<double>({hot.x, hot.y, hot.width, hot.height}),
              std::vector<double>({600, 600, 600, 120}))
        << "the back bar is the hover area";
    EXPECT_EQ(label().get_text(), "Last Stand");
    EXPECT_EQ(label().get_col(), kLabel);
    EXPECT_NEAR(f->textfield[5]->get_x(), 898.5, 0.5);
    // Its letters' middle on the gauge's, where the name hung from the gauge's top edge.
    EXPECT_NEAR(f->textfield[5]->lettersmiddle(), 660, 1);
    EXPECT_EQ(lumenkit::Text::align(), lumenkit::Text::LEFT) << "alignment put back";
}

TEST_F(FighterLimitBreakGlTest, AFullGaugeGlowsWithAPulseAndALighterLabel) {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    // The pulse is 0.7 + 0.1 sin(6t), so starting at 0 makes the first frame exactly 0.7. With the
    // clock held by the guard, time moves only by advanceMs: after 262 ms, 6t is 1.572, close to a
    // quarter turn, and the opacity is about 0.8.
    lumenkit::Core::set_time(0);
    f->limitvalue = 30;
    const auto px = gauge();
    EXPECT_NEAR(f->limitbarglow->get_alpha(), 0.7, 1e-9);
    EXPECT_DOUBLE_EQ(f->limitbarglow->x, 544);
    EXPECT_DOUBLE_EQ(f->limitbarglow->y, 547);
    // Below the bar, inside the glow (y 720..787): row 18.
    EXPECT_TRUE(near(rgba(px, 12, 18), {178, 178, 0, 255}, 3));
    EXPECT_LT(indexonscreen(f->limitbarglow->image.get()),
              indexonscreen(f->limitbarback->image.get()))
        << "the glow lies under the bar";
    EXPECT_EQ(label().get_col(), lumenkit::Col::multiplylightness(kLabel, 1.3));
    clock.advanceMs(262); // sin(6 t) near its top
    gauge();
    EXPECT_NEAR(f->limitbarglow->get_alpha(), 0.7 + 0.1 * std::sin(6 * 0.262), 1e-9);
    f->limitvalue = 29;
    gauge();
    EXPECT_FALSE(shown(f->limitbarglow)) << "gone the frame it is no longer full";
}

TEST_F(FighterLimitBreakGlTest, SilenceShadesTheBarAndOnlyThePlainStatusCounts) {
    f->limitvalue = 30;
    f->status = {status("silence")};
    const auto px = gauge();
    EXPECT_TRUE(near(rgba(px, 15, 17), {0, 255, 0, 255}, 2)) << "the shadow over the bar";
    EXPECT_EQ(label().get_text(), "silenced");
    EXPECT_NEAR(f->textfield[5]->lettersmiddle(), 660, 1)
        << "a new label is measured where it falls and drawn once, on the middle";
    EXPECT_EQ(label().get_col(), 0xFFFFFF);
    EXPECT_TRUE(shown(f->limitbarglow)) << "a full gauge still glows";
    EXPECT_GT(indexonscreen(label().kitfield()), indexonscreen(f->limitbarshadow->image.get()));
    // The name merely contains "silence", so a match on part of the type would fail here. This
    // frame must also take away the shadow and the label left by the previous one.
    f->status = {status("alternate_silence")};
    gauge();
    EXPECT_FALSE(shown(f->limitbarshadow));
    EXPECT_EQ(label().get_text(), "Last Stand");
}

TEST_F(FighterLimitBreakGlTest, TheHighlightFollowsThePointerOverTheCharge) {
    f->limitvalue = 10; // filled over x 600..800
    struct Case {
        double x, y;
        int value;
        bool lit;
    };
    const Case cases[] = {
        {700, 650, 10, true},
        {900, 650, 10, false}, // past the filled part
        {700, 800, 10, false},
        {700, 650, 30, false}, // a full gauge has no highlight
    };
    // The cases share one fighter, so the second also proves that a highlight lit by the first
    // goes out. In the last, the fill reaches x 1200 and the pointer is well inside it, so only
    // the full charge can be what keeps it dark.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        f->limitvalue = c.value;
        gaugeunder(c.x, c.y);
        EXPECT_EQ(shown(f->limitbarhighlight), c.lit);
        if (c.lit) {
            EXPECT_DOUBLE_EQ(f->limitbarhighlight->get_alpha(), 0.3);
        }
    }
    f->limitvalue = 10;
    gaugeunder(700, 650);
    // Without silence, x 900 would put the highlight out, as in the second case above. It stays
    // lit because a silenced gauge does not update it.
    f->status = {status("silence")};
    gaugeunder(900, 650);
    EXPECT_TRUE(shown(f->limitbarhighlight)) << "silence leaves the highlight as it was";
}

TEST_F(FighterLimitBreakGlTest, ReachableByNameAndHiddenOffTheScreen) {
    const auto self = dyn::Value::instance(f);
    // ASSERT macros need a function that returns void, which this lambda does. A failure leaves
    // only the lambda, so the rest of the test still runs.
    auto call = [&](const char* name, std::vector<dyn::Value> args) {
        const dyn::Value fn = dyn::Reflect::get(self, name);
        ASSERT_TRUE(fn.isFunction()) << name;
        dyn::Reflect::call(fn, args);
    };
    call("drawlimitbreak", {dyn::Value(600.0), dyn::Value(600.0)});
    EXPECT_TRUE(shown(f->limitbarback));
    call("hidelimitbreak", {});
    const auto& hot = tooltip().hotspot;
    // The hover area keeps its size but moves up by one screen height, 36 rows of 60 units, so it
    // ends at y -2040, where no pointer on the screen can meet it.
    EXPECT_EQ(std::vector<double>({hot.x, hot.y, hot.width, hot.height}),
              std::vector<double>({0, -2160, 600, 120}));
    EXPECT_TRUE(TooltipManager::hastooltip(kTip)) << "the tooltip stays";
    EXPECT_TRUE(dyn::Reflect::get(self, "limitbarback").isInstance());

    auto plain = std::make_shared<Fighter>();
    elements::FighterLimitGauge::drawlimitbreak(*plain, 600, 600);
    EXPECT_EQ(plain->limitbarback, nullptr) << "no limit break, nothing drawn";
    TooltipManager::removetooltip(kTip);
    elements::FighterLimitGauge::hidelimitbreak(*plain);
    EXPECT_EQ(plain->limitbarback, nullptr) << "no tooltip, nothing to hide";
}

TEST_F(FighterLimitBreakGlTest, TheTooltipFollowsTheLimitBreakAndTheChargeStays) {
    item("Bear Smash", "Smash for 10 damage.");
    TooltipManager::removetooltip(kTip); // as at the start of a fight
    f->changelimitbreak("Bear Smash");
    EXPECT_FALSE(TooltipManager::hastooltip(kTip)) << "nothing drawn, no tooltip made";
    // Set before the first frame and checked again after the change of skill, so it shows that the
    // charge belongs to the fighter and not to the skill. With a maximum of 30 it leaves the 18
    // points in the last charge line.
    f->limitvalue = 12;
    gauge();
    ASSERT_TRUE(TooltipManager::hastooltip(kTip)) << "the first frame registers it";
    EXPECT_EQ(tipline(0), "[yellow]Bear Smash[]");
    EXPECT_EQ(tipline(1), "Smash for 10 damage.");
    EXPECT_EQ(tooltip().layoutstyle, "limitbreak");
    // The gauge's frame filled in the charge line; a rebuilt tooltip starts with it empty.
    const std::string charge = tipline(2);
    ASSERT_NE(charge, "");
    f->changelimitbreak("Bear Smash");
    EXPECT_EQ(tipline(2), charge) << "the same skill changes nothing";
    f->changelimitbreak("Last Stand");
    EXPECT_EQ(tipline(0), "[yellow]Last Stand[]");
    EXPECT_EQ(tipline(2), "") << "rebuilt with empty lines";
    EXPECT_EQ(f->limitvalue, 12);
    gauge();
    EXPECT_EQ(label().get_text(), "Last Stand");
    EXPECT_EQ(tipline(2), "[gray][medium](ready in 18 hp)[]");
    // A fighter without a limit break does not gain one through a change.
    auto plain = std::make_shared<Fighter>();
    plain->changelimitbreak("Bear Smash");
    EXPECT_FALSE(plain->limitbreak);
}

TEST_F(FighterLimitBreakGlTest, ThePlayersHudDrawsTheGaugeBelowTheBarAndTakesItAway) {
    f->x = -70;
    f->y = 1511;
    f->maxhp = f->hp = 30;
    // This equals the limitmax of 30 from SetUp, so the gauge is full and the glow is among the
    // pieces removestats has to take off.
    f->limitvalue = 30;
    drawnframe(
        [&] { elements::FighterHud::showcombatstats(*f, lumenkit::Gfx::LEFT, 0, 0, 1, true); });
    // The left anchor: X = x + 780, Y = y + 168; the gauge's row is Y + 240.
    EXPECT_DOUBLE_EQ(f->limitbarback->x, 710);
    EXPECT_DOUBLE_EQ(f->limitbarback->y, 1919);
    EXPECT_TRUE(shown(f->limitbarglow));
    elements::FighterHud::removestats(*f);
    for (const auto& s : {f->limitbarback, f->limitbarfront, f->limitbarglow})
        EXPECT_FALSE(shown(s));
    drawnframe([&] { elements::FighterHud::showcombatstats(*f, lumenkit::Gfx::RIGHT, 0, 0, 1); });
    EXPECT_FALSE(shown(f->limitbarback)) << "the monster's HUD has no gauge";
}

TEST_F(FighterLimitBreakGlTest, SuperSparklesFollowTheBodyAndLeaveWithIt) {
    picture("test/body", 600, 600, 0xFF00FFFF);
    picture("test/sparkle", 120, 120, 0xFFFFFFFF);
    auto body = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "test/body");
    f->graphic = body;
    auto sparkles = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "test/sparkle");
    // A second frame is needed for the animation to be seen: after 0.3 s of game time, one update
    // must have moved the sprite from frame 0 to frame 1.
    sparkles->addimageframe("test/body");
    sparkles->animated = true;
    // Nothing of ours makes a fighter sparkle yet: a script sets the sprite by name.
    dyn::Reflect::set(dyn::Value::instance(f), "supersparkles", dyn::Value::instance(sparkles));
    ASSERT_EQ(f->supersparkles, sparkles);
    f->x = 600;
    f->y = 300;
    f->graphicyoff = 20;
    const auto px = drawnframe([&] { elements::FighterView::show(*f, 0, 0, 0); });
    EXPECT_DOUBLE_EQ(sparkles->x, 600);
    EXPECT_DOUBLE_EQ(sparkles->y, 320);
    EXPECT_GT(indexonscreen(sparkles->image.get()), indexonscreen(body->image.get()))
        << "drawn over the body";
    // The sparkle spans x 600..720, y 320..440: column 11, row 12, over the body.
    EXPECT_TRUE(near(rgba(px, 11, 12), {255, 255, 255, 255}, 2));
    Game::state().deltatime = 0.3;
    f->update();
    EXPECT_EQ(sparkles->get_frame(), 1) << "animated with the fighter";
    f->cleanup();
    EXPECT_FALSE(shown(sparkles));
}

} // namespace
