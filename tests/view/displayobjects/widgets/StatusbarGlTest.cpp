/*
 * Sets a run length and a current floor in shared state, draws a Statusbar with no fighter and
 * checks its band, floor icons and label. The fixture loads the symbol tiles first and offers
 * helpers that read the icon alphas and the label as seen on the stage. Further tests slide the
 * bar out, turn parts off through the tutorial and screen switches, and remove it.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/sprites/LumenkitPrimative.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Statusbar.h"
#include "game/state/TutorialSwitches.h"
#include "kit/display/Image.h"
#include "kit/display/Quad.h"
#include "game/cutscene/Tutorial.h"
#include "states/dungeon/Dungeon.h"

using displayobjects::Statusbar;

namespace {

// The bar over a run of a given length, drawn without a fighter.
class StatusbarGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // The tile sheet must exist before it is cut up: 900 by 180 gives ten columns and two rows
        // of 90 by 90 tiles.
        picture("ui/symbols", 90 * 10, 90 * 2, 0xE0E0E0FF);
        lumenkit::Gfx::loadtiles("ui/symbols", 90, 90);
    }
    // The floors are null entries, as just their number matters here. The current floor counts
    // from zero.
    static void run(int floors, int current) {
        states::Dungeon::state().floor.assign(static_cast<std::size_t>(floors), nullptr);
        Game::state().currentfloor = current;
    }
    static std::vector<double> alphas(const Statusbar& bar) {
        std::vector<double> out;
        for (const auto& image : bar.levelimages) out.push_back(image->img->get_alpha());
        return out;
    }
    // Gives an empty string when the field is missing or off the stage, so a hidden label cannot
    // pass on the text it still holds.
    std::string label(const Statusbar& bar) const {
        const auto& field = bar.floorlabel->textfield;
        return field && onscreen(field->kitfield()) ? field->get_text() : "";
    }
};

TEST_F(StatusbarGlTest, FloorsReachedAreLitAndCentredOnTheirRow) {
    run(5, 2);
    Statusbar bar;
    bar.draw(nullptr);
    ASSERT_EQ(bar.levelimages.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Icons stand 108 apart, so the fifth is at 3174 + 432 = 3606. Their y of 1944 is 24 below
        // the band's top at 1920.
        EXPECT_DOUBLE_EQ(bar.levelimages[i]->get_x(), 3174 + 108 * i);
        EXPECT_DOUBLE_EQ(bar.levelimages[i]->get_y(), 1944);
    }
    // Current floor 2 is the third one, so floors 0 to 2 are lit and the other two are dimmed to
    // 0.2.
    EXPECT_EQ(alphas(bar), (std::vector<double>{1, 1, 1, 0.2, 0.2}));
    EXPECT_EQ(label(bar), "Floor 3 of 5");
    EXPECT_DOUBLE_EQ(bar.floorlabel->get_x(), 3432);
    // On the band's lower row, level with the counts (no face here to lift it by).
    EXPECT_DOUBLE_EQ(bar.floorlabel->get_y(), 1920 + 163);
    // The alignment setting is shared, so one left over from the label would move text printed
    // afterwards.
    EXPECT_EQ(lumenkit::Text::align(), lumenkit::Text::LEFT);
    ASSERT_TRUE(onscreen(bar.alphabox->quad.get()));
    EXPECT_FLOAT_EQ(bar.alphabox->quad->y(), 1920);
    EXPECT_FLOAT_EQ(bar.alphabox->quad->x(), 0);
    // The band comes earlier in the drawing order, which puts it behind the icons.
    EXPECT_LT(indexonscreen(bar.alphabox->quad.get()),
              indexonscreen(bar.levelimages[0]->img->image.get()));
}

TEST_F(StatusbarGlTest, TheLastFloorIsTheFinalOneAndAFloorPastTheRunLightsAll) {
    // In a run of four, 3 is the last index and gives the final label. 7 lies past the end: every
    // icon is lit and the label counts on to 8.
    for (const int current : {3, 7}) {
        run(4, current);
        Statusbar bar;
        bar.draw(nullptr);
        EXPECT_EQ(alphas(bar), (std::vector<double>{1, 1, 1, 1})) << current;
        EXPECT_EQ(label(bar), current == 3 ? "Final Floor" : "Floor 8 of 4");
    }
}

TEST_F(StatusbarGlTest, ASlidOutBarLiesBelowTheScreen) {
    run(2, 0);
    // Built with 0, the bar lies 240 lower: the band moves from 1920 to 2160, just under the
    // screen, and the icons from 1944 to 2184. The label keeps its 163 below the band's top.
    Statusbar bar(0);
    bar.draw(nullptr);
    EXPECT_FLOAT_EQ(bar.alphabox->quad->y(), 2160);
    EXPECT_DOUBLE_EQ(bar.levelimages[0]->get_y(), 2184);
    EXPECT_DOUBLE_EQ(bar.floorlabel->get_y(), 2160 + 163);
}

TEST_F(StatusbarGlTest, TheTutorialsSwitchesHideTheCounterOrAll) {
    run(3, 1);
    // Turning off the counter leaves the band without floors. Turning off the status bar or the
    // meta display hides both, whatever the counter switch says.
    const struct {
        bool statusbar, counter, metaui, band, floors;
    } cases[] = {{true, false, true, true, false},
                 {false, true, true, false, false},
                 {true, true, false, false, false}};
    for (const auto& c : cases) {
        // All three switches are set for each case, so none carries over from the case before.
        TutorialSwitches::state().show_statusbar = c.statusbar;
        TutorialSwitches::state().show_floorcounter = c.counter;
        Screen::state().enabledisplay_metaui = c.metaui;
        Statusbar bar;
        bar.draw(nullptr);
        EXPECT_EQ(onscreen(bar.alphabox->quad.get()), c.band) << c.statusbar << c.counter;
        // Hidden floors are not made at all, so the list is empty instead of holding detached
        // images.
        EXPECT_EQ(!bar.levelimages.empty(), c.floors);
        EXPECT_EQ(label(bar), "");
    }
}

TEST_F(StatusbarGlTest, RemoveTakesEveryPartOff) {
    run(3, 1);
    Statusbar bar;
    bar.draw(nullptr);
    bar.remove(nullptr);
    EXPECT_FALSE(onscreen(bar.alphabox->quad.get()));
    EXPECT_EQ(label(bar), "");
    for (const auto& image : bar.levelimages) EXPECT_FALSE(onscreen(image->img->image.get()));
}

} // namespace
