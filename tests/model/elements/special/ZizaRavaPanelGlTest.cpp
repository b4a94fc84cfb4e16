#include "support/game/ShippedScreenFixture.h"

#include <cstdint>
#include <filesystem>

#include "elements/special/ZizaRavaCommands.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "states/fight/Combat.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace {

using elements::ZizaRavaCommands;

// Ziza Rava's rule panel drawn from the shipped art on Mesa, a third of the logical screen;
// its shots go under the build's test/shots/finale_panel/.
class ZizaRavaPanelGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/finale_panel");
        MyLocale::init("en"); // the shipped faces
        ASSERT_TRUE(MyLocale::changeto("en", false));
        ZizaRavaCommands::state().reset();
        states::Combat::state().turn = "player";
        ZizaRavaCommands::enable();
        ZizaRavaCommands::changerule("no_5s");
        // A penalty outside the table only curses the panel: no fight is needed for it.
        ZizaRavaCommands::changepenalty("");
        ZizaRavaCommands::changepenalty("none of ours");
        ZizaRavaCommands::animate_in();
    }
    void TearDown() override {
        ZizaRavaCommands::dispose();
        ZizaRavaCommands::disable();
        kit::tween::Tweens::shared().clear();
        kit::app::Timers::shared().clear();
        ShippedScreenFixture::TearDown();
    }
    // As the fight screen's frame draws it.
    kit::gpu::Bitmap panelshot(int n, const char* name) {
        return shotafterframes(
            n, [] { ZizaRavaCommands::draw(); }, name);
    }
    static int channel(std::uint32_t rgba, int i) {
        return static_cast<int>(rgba >> (24 - 8 * i) & 0xFF);
    }
    // The shot's pixels in a logical box that pass the test.
    template <class Test>
    static int count(const kit::gpu::Bitmap& shot, double x, double y, double w, double h,
                     Test test) {
        int n = 0;
        for (int py = static_cast<int>(y / 3); py < static_cast<int>((y + h) / 3); ++py)
            for (int px = static_cast<int>(x / 3); px < static_cast<int>((x + w) / 3); ++px)
                n += test(shot.pixel(px, py));
        return n;
    }
    static bool yellow(std::uint32_t p) {
        return channel(p, 0) > 120 && channel(p, 1) > 100 && channel(p, 2) < channel(p, 0) - 60;
    }
};

// The panel slides down to its place and shows the rule in yellow; after the first breach
// its backing and lines are off the screen, the blacked-out card standing in its place.
TEST_F(ZizaRavaPanelGlTest, TheRuleShowsInYellowUntilABreachCursesThePanel) {
    const auto shown = panelshot(40, "panel_rule.png");
    const auto& s = ZizaRavaCommands::state();
    ASSERT_DOUBLE_EQ(s.position->y, ZizaRavaCommands::SHOWNY);
    EXPECT_EQ(s.currentruledescription, "Don't use 5s!");
    const double width = StageSize::current().widthmid * 0.8, left = s.position->x - width / 2;
    // The rule's line, 68 below the panel's top, and the lines around it.
    const double rule = s.position->y + 68;
    EXPECT_GT(count(shown, left, rule, width, 90, yellow), 20) << "the rule in yellow";
    EXPECT_EQ(count(shown, left, s.position->y + 176, width, 150, yellow), 0)
        << "the penalty's lines are white";
    ZizaRavaCommands::check("useequipment", {}, {});
    EXPECT_TRUE(s.visible) << "no die, no breach";
    ZizaRavaCommands::enforce();
    EXPECT_TRUE(s.triggered);
    const auto cursed = panelshot(30, "panel_cursed.png");
    EXPECT_EQ(count(cursed, left, rule, width, 90, yellow), 0) << "the rule is gone";
    // The panel's backing has left its box.
    const auto different = [&](double x, double y) {
        return shown.pixel(static_cast<int>(x / 3), static_cast<int>(y / 3)) !=
               cursed.pixel(static_cast<int>(x / 3), static_cast<int>(y / 3));
    };
    int changed = 0;
    for (double x = left + 30; x < left + width - 30; x += 60)
        for (double y = s.position->y + 30; y < s.position->y + 380; y += 60)
            changed += different(x, y);
    EXPECT_GT(changed, 10);
}

// The panel's white lines read at a 1280 x 720 window: each drawn at least 9 pixels tall,
// the height of a 12-pixel type's capitals and ascenders.
TEST_F(ZizaRavaPanelGlTest, ThePanelsLinesReadAtASmallWindow) {
    const auto shown = panelshot(40, "panel_lines.png");
    const auto& s = ZizaRavaCommands::state();
    const int left = static_cast<int>((s.position->x - StageSize::current().widthmid * 0.4) / 3);
    const int width = static_cast<int>(StageSize::current().widthmid * 0.8 / 3);
    const struct {
        const char* line;
        double dy;
    } lines[] = {{"Ziza Rava Commands:", 2}, {"The penalty for defying Ziza Rava is:", 176}};
    for (const auto& l : lines)
        EXPECT_GE(inkrows(shown, left, static_cast<int>((s.position->y + l.dy) / 3), width, 22), 9)
            << l.line;
}

// The tables write a comma as "[;]": a rule or penalty with one still finds its row, so a
// translated language shows its own words for both.
TEST_F(ZizaRavaPanelGlTest, ARuleAndAPenaltyWithACommaShowTheirTranslation) {
    ASSERT_TRUE(MyLocale::changeto("pl", false));
    ZizaRavaCommands::changepenalty("99curses");
    panelshot(40, "panel_translated.png");
    const auto& s = ZizaRavaCommands::state();
    const auto shown = [&](std::size_t i) {
        return s.text.at(i)->textfield ? s.text.at(i)->textfield->get_text() : std::string();
    };
    const std::string penalty = MyLocale::translate("Next turn[;] gain 99 [curse]Curses");
    EXPECT_NE(penalty, "Next turn[;] gain 99 [curse]Curses") << "the row is translated";
    EXPECT_EQ(shown(3), penalty);
    EXPECT_EQ(shown(1), "\"" + MyLocale::translate("Don't use 5s!") + "\"");
    EXPECT_NE(shown(1), "\"Don't use 5s!\"");
}

} // namespace
