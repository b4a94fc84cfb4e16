#include "screens/states/runsetup/RunSetupShots.h"

#include <cstdlib>
#include <utility>

#include "elements/templates/ChallengeTemplate.h"
#include "states/runsetup/ChallengeButton.h"
#include "states/runsetup/ChallengeScreen.h"

namespace {

using states::ChallengeScreen;

TEST(ChallengeStripTest, CardsSpreadByTheScrollAndAnEmptyStripDividesByNothing) {
    EXPECT_DOUBLE_EQ(ChallengeScreen::cardx(0, 0, 5), 180);
    EXPECT_DOUBLE_EQ(ChallengeScreen::cardx(2, 0, 5), 180 + 840);
    EXPECT_DOUBLE_EQ(ChallengeScreen::cardx(2, 1, 4), 420 + 180 + 3240.0 / 4);
    EXPECT_DOUBLE_EQ(ChallengeScreen::cardx(0, 0, 0), 180);
    EXPECT_EQ(ChallengeScreen::scrollfor(0, 0), 0);
    // The selected card comes nearest the panel's centre; an unknown one measures from -1.
    EXPECT_EQ(ChallengeScreen::scrollfor(0, 10), 0);
    EXPECT_EQ(ChallengeScreen::scrollfor(9, 10), 9);
    EXPECT_EQ(ChallengeScreen::scrollfor(3, 10), 4);
    EXPECT_EQ(ChallengeScreen::scrollfor(-1, 10), 0);
}

TEST(ChallengeStripTest, TheSliderIsHiddenOnlyWhileEveryCardStandsOnTheScreen) {
    // The game's eight fit with a margin; a ninth from a mod runs off the right edge.
    for (const auto& [cards, fit] :
         {std::pair{0, true}, std::pair{1, true}, std::pair{8, true}, std::pair{9, false}})
        EXPECT_EQ(ChallengeScreen::allfit(cards), fit) << cards << " cards";
}

TEST(ChallengeStripTest, AStripThatFitsStandsCentredAndAScrollingOneDoesNotMove) {
    constexpr double W = 3840;
    for (int n : {1, 8}) {
        const double shift = ChallengeScreen::stripshift(n);
        const double left = ChallengeScreen::cardx(0, 0, n) + shift,
                     right = W - (ChallengeScreen::cardx(n - 1, 0, n) + shift +
                                  states::ChallengeButton::WIDTH);
        EXPECT_DOUBLE_EQ(left, right) << n << " cards";
    }
    EXPECT_DOUBLE_EQ(ChallengeScreen::stripshift(9), 0);
    EXPECT_DOUBLE_EQ(ChallengeScreen::stripshift(0), 0);
}

// Neighbouring hidden cards differ in hue; the one waiting to be collected is brighter
// than every locked one.
TEST(ChallengeStripTest, HiddenCardsHaveTheirOwnHuesAndAReadyOneIsTheBrightest) {
    using states::ChallengeButton;
    const auto light = [](int c) { return (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF); };
    for (int number = 1; number <= 8; ++number) {
        EXPECT_NE(ChallengeButton::face(number, false), ChallengeButton::face(number + 1, false))
            << number;
        EXPECT_GT(light(ChallengeButton::face(number, true)),
                  light(ChallengeButton::face(number, false)) + 60)
            << number;
    }
}

class ChallengeScreenGlTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
    }
    void TearDown() override {
        ChallengeScreen::decompose();
        RunSetupShots::TearDown();
    }
    kit::gpu::Bitmap run(int n, double x = 0, double y = 0, int left = 0) {
        return frames(&ChallengeScreen::update, n, x, y, left);
    }
};

TEST_F(ChallengeScreenGlTest, AnEmptyTableGivesAnEmptyStripWithNoSelection) {
    Gamedata::state().challengetemplates.clear();
    ChallengeScreen::reset();
    run(3, 1000, 1800, 2);
    EXPECT_EQ(ChallengeScreen::state().currentmonsterindex, -1);
    EXPECT_FALSE(ChallengeScreen::state().currentmonster);
    EXPECT_DOUBLE_EQ(ChallengeScreen::state().targetscrollposition, 0);
}

TEST_F(ChallengeScreenGlTest, ACompletedChallengeIsCollectedAndItsCardRevealed) {
    const auto& t = Gamedata::state().challengetemplates;
    ASSERT_FALSE(t.empty());
    const std::string id = t.front()->challenge;
    Savedata::setflag(id);
    ChallengeScreen::reset();
    ASSERT_TRUE(t.front()->unlocked);
    ASSERT_FALSE(t.front()->accepted);
    const double cx = ChallengeScreen::cardx(0, 0, static_cast<int>(t.size())) + 180;
    const double picture = ChallengeScreen::CARDTOP - 30 + 150;
    const auto ready = run(10);
    save(ready, "challenges");
    // On the Collect button, centred in the panel under the reward.
    run(1, 1920, 375 + 580 + 30, 2);
    EXPECT_TRUE(t.front()->accepted);
    EXPECT_TRUE(Savedata::checkflag("accepted_" + id));
    const auto revealed = run(60);
    save(revealed, "challenges_revealed");
    EXPECT_NE(at(ready, cx, picture), at(revealed, cx, picture)) << "the question mark gave way";
    // A second visit opens it revealed.
    ChallengeScreen::decompose();
    ChallengeScreen::reset();
    EXPECT_TRUE(t.front()->accepted);
}

// The selected challenge's panel is solid: over the lit stage its lower band keeps the
// panel's own dark violet, none of the stage's light mixed in.
TEST_F(ChallengeScreenGlTest, TheChallengesPanelHidesTheStageBehindIt) {
    ChallengeScreen::reset();
    const auto shot = run(30);
    save(shot, "challenges_panel");
    // The panel spans logical x 760 to 3080 from y 470; the stage behind is a light violet.
    const std::uint32_t face = at(shot, 760 + 120, 470 + 330 * 0.85), violet = 0x34304BFF;
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(channel(face, i), channel(violet, i), 10) << std::hex << face;
}

// A mod's ninth challenge makes the strip scroll: its slider's gold grip stands under the
// cards, in the margin above the screen's foot, and none of it in the band over the cards,
// which is the hovered card's tooltip's.
TEST_F(ChallengeScreenGlTest, AScrollingStripHasItsSliderUnderTheCards) {
    auto extra = elements::templates::ChallengeTemplate::alloc();
    extra->name = "Barnaby";
    extra->challenge = "ninthchallenge";
    Gamedata::state().challengetemplates.push_back(extra);
    ChallengeScreen::reset();
    const auto shot = run(30);
    save(shot, "challenges_scrolling");
    const auto gripin = [&](double top, double bottom) {
        for (double y = top; y < bottom; y += 3)
            for (double x = 360; x < 3840 - 360; x += 3) {
                const std::uint32_t c = at(shot, x, y);
                if (std::abs(channel(c, 0) - 0xE9) < 24 && std::abs(channel(c, 1) - 0xA9) < 24 &&
                    std::abs(channel(c, 2) - 0x3A) < 24)
                    return true;
            }
        return false;
    };
    const double foot = ChallengeScreen::CARDTOP + states::ChallengeButton::HEIGHT;
    EXPECT_TRUE(gripin(foot, 2160)) << "the grip under the cards";
    EXPECT_FALSE(gripin(ChallengeScreen::CARDTOP - 150, ChallengeScreen::CARDTOP - 30))
        << "the band over the cards is clear";
}

} // namespace
