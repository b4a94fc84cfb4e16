/*
 * Checks the request card's row of past outcomes, its odds line and what a removal resets. The row
 * is drawn through images that Art looks up by name, robotrollhistory0 to robotrollhistory7, while
 * the outcomes live in the panel's rollhistory. A first draw, or one after a removal, starts that
 * history empty, so the tests create or draw the panel before filling it.
 */
#include "view/displayobjects/RobotCardFixture.h"

#include "displayobjects/cards/RobotRequestPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"

using displayobjects::RobotRequestPanel;

namespace {

// The request card, 800 x 1080 at (100, 0), drawn on Mesa with no player in a jackpot.
class RobotRequestPanelGlTest : public RobotCardFixture {
protected:
    void SetUp() override {
        RobotCardFixture::SetUp();
        if (HasFatalFailure()) return;
        picture("ui/panels/robot/calculate_panel", 721, 491, 0x406080FF);
        // One row of 20 tiles, each 90 x 90, which covers the tile numbers 1, 17 and 18 that the
        // history uses.
        picture("ui/symbols", 90 * 20, 90, 0xE0E0E0FF);
        lumenkit::Gfx::loadtiles("ui/symbols", 90, 90);
        card->name = "Robot Request";
        // The request panel is put on the card directly, so these tests don't depend on which
        // panel the card's skill would choose.
        card->equipmentpanel = std::make_shared<RobotRequestPanel>();
    }
    RobotRequestPanel& panel() { return *RobotRequestPanel::of(*card); }
    static displayobjects::DrawImage& history(int i) {
        return Art::getdrawimage("robotrollhistory" + std::to_string(i));
    }
};

TEST_F(RobotRequestPanelGlTest, TheHistoryShowsOutcomesThenTheNextRequest) {
    // Creating comes first: a draw on a panel not yet created would clear the history set on the
    // next line.
    panel().create(1, *card);
    panel().rollhistory = {true, false, true};
    panel().draw(*card, 100, 0);
    const int middle = 100 + 45 + 386;
    // Tile 18 marks a true outcome, 17 a false one and 1 a place not yet rolled. With three
    // outcomes, index 3 is the next request and the one image at full alpha.
    const int tiles[] = {18, 17, 18, 1, 1, 1, 1, 1};
    const double alphas[] = {0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(history(i).imgtilenum, tiles[i]);
        EXPECT_DOUBLE_EQ(history(i).img->get_alpha(), alphas[i]);
        // The middle is 531, so the images start at 155 and step by 94, the eighth standing at
        // 813.
        EXPECT_DOUBLE_EQ(history(i).get_x(), middle - 376 + 94 * i);
        EXPECT_DOUBLE_EQ(history(i).get_y(), 990);
    }
    const auto& odds = *panel().robottextfield.front();
    EXPECT_EQ(odds.textfield->get_text(), "50% of rolls cause errors");
    EXPECT_DOUBLE_EQ(odds.get_x(), middle);
    EXPECT_DOUBLE_EQ(odds.get_y(), 870);
}

TEST_F(RobotRequestPanelGlTest, NineRequestsShowTheLastEight) {
    panel().create(1, *card);
    // The one false entry is the oldest. Drawing trims the list itself from the front, so the
    // first image shows tile 18; had the false entry stayed, it would show 17.
    panel().rollhistory = {false, true, true, true, true, true, true, true, true};
    panel().draw(*card, 100, 0);
    EXPECT_EQ(panel().rollhistory.size(), 8u);
    EXPECT_EQ(history(0).imgtilenum, 18) << "the oldest refusal is gone";
    EXPECT_EQ(history(7).imgtilenum, 18);
}

TEST_F(RobotRequestPanelGlTest, RemoveFreesThePrintAndTheNextDrawStartsAfresh) {
    panel().draw(*card, 100, 0);
    panel().rollhistory = {true};
    panel().buttonavailable[4] = false;
    panel().remove();
    EXPECT_FALSE(panel().created);
    EXPECT_TRUE(panel().robottextfield.empty());
    panel().draw(*card, 100, 0);
    EXPECT_TRUE(panel().rollhistory.empty());
    EXPECT_TRUE(panel().buttonavailable[4]);
    EXPECT_EQ(panel().robottextfield.size(), 1u);
}

// On the shipped art and faces, as the fight draws the card at a 1280 x 720 window: the odds
// line reads at 12 pixels or more, inside the card's face (it was drawn 8 pixels tall).
TEST_F(RobotRequestPanelGlTest, TheOddsLineReadsOnTheShippedArt) {
    shippedcard();
    if (HasFatalFailure()) return;
    const auto layout = shotcard("request.png");
    // Without this flag the loop would pass unnoticed if the odds line were not drawn at all.
    bool odds = false;
    for (const auto& b : layout.texts()) {
        if (b.what != "50% of rolls cause errors") continue;
        odds = true;
        EXPECT_GE(ScreenLayout::face(b), 12);
        // In window pixels the card runs from 1986 / 3 = 662 to 2778 / 3 = 926, so the line must
        // lie between 674 and 914.
        EXPECT_GE(b.x, 1986 / 3.0 + 12);
        EXPECT_LE(b.right(), (1986 + 792) / 3.0 - 12);
    }
    EXPECT_TRUE(odds) << "the odds line is drawn";
    EXPECT_EQ(layout.smalltexts(12), "");
    panel().remove();
}

} // namespace
