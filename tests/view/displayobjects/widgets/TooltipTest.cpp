/*
 * Drives the tooltip manager through its static calls: a test registers a tooltip under an id,
 * usually gives it a hot spot, then moves the pointer and draws. What it expects is read from the
 * tooltip's own fields, from the stage or from the log. Showing and placing are settled while the
 * manager draws, so a check on either has to follow a draw. The manager's state is shared by the
 * whole program, so each test clears it before and after itself.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/Error.h"
#include "kit/display/Image.h"

using displayobjects::Tooltip;
using displayobjects::TooltipManager;

namespace {

class TooltipTest : public WidgetFixture {
protected:
    // A fight run earlier in the same program may have left its tooltips.
    void SetUp() override {
        WidgetFixture::SetUp();
        TooltipManager::dispose();
        // SwitchedOffNothingShows leaves canshowtooltips false and TearDown does not put it back,
        // so the tests after it rely on this reset.
        TooltipManager::state().reset();
    }
    void TearDown() override {
        TooltipManager::dispose();
        WidgetFixture::TearDown();
    }
    // The reference leads to the manager's own entry and does not keep it alive, so stop using it
    // once the id is removed or added again.
    static Tooltip& add(const std::string& id, const std::vector<std::string>& lines,
                        const std::string& style = "status") {
        TooltipManager::addtooltip(id, lines, style);
        return *TooltipManager::state().tooltips.at(id);
    }
    static void draw(double px, double py) {
        pointer(px, py, 0);
        TooltipManager::draw();
    }
};

TEST_F(TooltipTest, ShowsInsideTheHotSpotByItsEdges) {
    auto& t = add("a", {"Burn"});
    draw(0, 0);
    EXPECT_FALSE(t.visible) << "a hot spot never set never shows";
    TooltipManager::updatehotspot("a", 100, 100, 200, 100);
    // The spot spans x 100 to 300 and y 100 to 200. Its left and top edges belong to it and its
    // right and bottom ones do not: 299.9 shows, 300 does not.
    struct Case {
        double x, y;
        bool shown;
    } cases[] = {{100, 100, true}, {299.9, 150, true}, {300, 150, false}, {150, 200, false}};
    for (const auto& k : cases) {
        draw(k.x, k.y);
        EXPECT_EQ(t.visible, k.shown) << k.x << "," << k.y;
        EXPECT_EQ(onscreen(t.background->image.get()), k.shown);
    }
}

TEST_F(TooltipTest, SwitchedOffNothingShows) {
    auto& t = add("a", {"Burn"});
    TooltipManager::updatehotspot("a", 0, 0, 500, 500);
    draw(10, 10);
    ASSERT_TRUE(t.visible);
    // The tooltip is already up at this point, so the next draw has to take it off the stage, not
    // just refrain from adding it.
    TooltipManager::state().canshowtooltips = false;
    draw(10, 10);
    EXPECT_FALSE(t.visible);
    EXPECT_FALSE(onscreen(t.background->image.get()));
}

TEST_F(TooltipTest, PanelStaysInsideOnTheRightAndBottomOnly) {
    auto& t = add("a", {"Burn"});
    TooltipManager::updatehotspot("a", 0, 0, 3840, 2160);
    draw(3800, 2150);
    // With the pointer at 3800, 2150 the panel is pushed back until it ends 30 short of the stage:
    // 3840 - 30 = 3810 and 2160 - 30 = 2130.
    EXPECT_DOUBLE_EQ(t.x + t.background->get_width(), 3810);
    EXPECT_DOUBLE_EQ(t.y + t.background->get_height(), 2130);
    TooltipManager::setpositiontype("a", 1, -100, 10);
    draw(5, 5);
    EXPECT_DOUBLE_EQ(t.x, -100) << "nothing clamps the left edge";
}

TEST_F(TooltipTest, StyleSizesAndLinePlaces) {
    auto& one = add("one", {"Burn"});
    EXPECT_DOUBLE_EQ(one.background->get_height(), 150);
    auto& two = add("two", {"Burn", "Hurts"});
    // A second line adds 102 to the height, and its label sits the same 102 under the panel's top:
    // 500 + 102 = 602 below.
    EXPECT_DOUBLE_EQ(two.background->get_height(), 252);
    TooltipManager::updatehotspot("two", 0, 0, 500, 500);
    TooltipManager::setpositiontype("two", 1, 1000, 500);
    draw(10, 10);
    EXPECT_DOUBLE_EQ(two.label[0]->get_x(), 1030);
    EXPECT_DOUBLE_EQ(two.label[1]->get_x(), 1090);
    EXPECT_DOUBLE_EQ(two.label[1]->get_y(), 602);
    auto& episode = add("ep", {"Episode 1", ""}, "episodedetails");
    TooltipManager::updatehotspot("ep", 0, 0, 500, 500);
    TooltipManager::setpositiontype("ep", 1, 1000, 500);
    draw(10, 10);
    EXPECT_DOUBLE_EQ(episode.label[0]->get_y(), 548);
}

TEST_F(TooltipTest, DuplicateIdReplacesWithOneLogLine) {
    add("player_limitbreak", {"a", "b", "c"}, "limitbreak");
    add("player_limitbreak", {"a", "b", "c"}, "limitbreak");
    EXPECT_EQ(TooltipManager::state().tooltips.size(), 1u);
    const std::string l = log();
    const auto first = l.find("Tooltip \"player_limitbreak\" already added, removing the old one. "
                              "Added at:");
    EXPECT_NE(first, std::string::npos) << l;
    // The second search starts at the end of the first match's line, so it finds only a later
    // message.
    EXPECT_EQ(l.find("already added", l.find('\n', first)), std::string::npos) << "once";
}

TEST_F(TooltipTest, NewTextKeepsThePanelAndAlphaDimsIt) {
    auto& t = add("a", {"Burn"});
    const double w = t.background->get_width();
    TooltipManager::updatetooltip("a", {"A much longer line than before"}, 0xFFFFFF, nullptr);
    EXPECT_DOUBLE_EQ(t.background->get_width(), w);
    // The panel stands at 0.9 until an alpha is set; setting 1.0 then gives 0.8, so the panel
    // stays see-through even at full alpha.
    EXPECT_DOUBLE_EQ(t.background->get_alpha(), 0.9);
    t.set_alpha(1.0);
    EXPECT_DOUBLE_EQ(t.background->get_alpha(), 0.8);
}

TEST_F(TooltipTest, UnknownStyleThrowsAndRegistersNothing) {
    EXPECT_THROW(TooltipManager::addtooltip("x", {"a"}, "fancy"), dyn::Error);
    EXPECT_FALSE(TooltipManager::hastooltip("x"));
}

TEST_F(TooltipTest, RemovedWhileShownLeavesNothing) {
    auto& t = add("a", {"Burn"});
    TooltipManager::updatehotspot("a", 0, 0, 500, 500);
    draw(10, 10);
    // Both pointers are taken while the tooltip is still registered, because t must not be used
    // after the removal.
    const auto* panel = t.background->image.get();
    const auto* line = t.label[0]->textfield->kitfield();
    TooltipManager::removetooltip("a");
    EXPECT_FALSE(onscreen(panel));
    EXPECT_FALSE(onscreen(line));
}

} // namespace
