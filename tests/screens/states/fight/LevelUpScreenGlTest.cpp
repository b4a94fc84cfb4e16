#include "support/game/ShippedScreenFixture.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "elements/display/WinCombatAnimation.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/dungeon/FloorStyle.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Scene.h"
#include "states/fight/LevelUpScreen.h"
#include "support/game/ShippedGame.h"
#include "game/state/StageSize.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "support/game/ScreenLayout.h"
#include "support/game/TranslatedLanguages.h"

namespace {

using states::LevelUpScreen;

// The level-up screen's experience panel drawn from the shipped art on Mesa, a third of the
// logical screen, its shots written under the build's test/shots/levelup/ for looking over.
class LevelUpScreenGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/levelup");
        LevelUpScreen::state().reset();
        elements::LevelProgress::state().reset();
        LevelUpScreen::reset();
    }
    void TearDown() override {
        LevelUpScreen::decompose();
        ShippedScreenFixture::TearDown();
    }
    // The English tables and their symbols, as a player who picked English reads them.
    void inenglish() {
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
        Symbol::init();
    }
    // The banner shown and looping, the points counted.
    void counted(std::int32_t last, std::int32_t next) {
        auto& s = LevelUpScreen::state();
        s.state = "gainxp";
        s.winanimationstate = "looping";
        s.giveexp = 0;
        elements::LevelProgress::state().lastlevelexp = last;
        elements::LevelProgress::state().nextlevelexp = next;
    }
    // The won fight's banner, shown from its start with the fight's gold and points.
    void startbanner(int gold, int points) {
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
        auto& s = LevelUpScreen::state();
        ASSERT_TRUE(s.winanimation && s.winanimation->winintro);
        s.state = "youwinanimation";
        s.winanimationstate = "during";
        Game::state().deltatime = 1.0 / 60;
        s.winanimation->show(gold, points, nullptr);
    }
    kit::gpu::Bitmap levelupshot(int n, const char* name) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            Gui::prepare();
            LevelUpScreen::update();
            Gui::finish();
        }
        auto shot = thirdshot();
        std::string error;
        EXPECT_TRUE(shot.writePng((shots / name).string(), error)) << error;
        return shot;
    }
    static std::uint32_t levelupat(const kit::gpu::Bitmap& shot, double x, double y) {
        return shot.pixel(static_cast<int>(x / 3), static_cast<int>(y / 3));
    }
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

// The bar is drawn as the game's other bars are: each section a rounded, lit piece, gold
// when earned and dark still to earn, on a rounded ink track, where square flat blocks
// stood in a square frame.
TEST_F(LevelUpScreenGlTest, TheBarShowsTheEarnedSectionsInYellowAndTheRestDark) {
    player->level = 2;
    counted(4, 1);
    const auto shot = levelupshot(3, "levelup_bar.png");
    const auto bar = LevelUpScreen::experiencebar(LevelUpScreen::panely());
    ASSERT_EQ(bar.size(), 4u);
    const auto rgb = [&](double x, double y) {
        const std::uint32_t p = levelupat(shot, x, y);
        return std::array<int, 3>{static_cast<int>(p >> 24 & 0xFF),
                                  static_cast<int>(p >> 16 & 0xFF),
                                  static_cast<int>(p >> 8 & 0xFF)};
    };
    const auto light = [](const std::array<int, 3>& c) { return c[0] + c[1] + c[2]; };
    for (std::size_t i = 0; i < bar.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = bar[i];
        const auto middle = rgb(c.x + c.width * 0.5, c.y + c.height * 0.4);
        if (i < 3) {
            EXPECT_TRUE(middle[0] > 200 && middle[1] > 150 && middle[2] < 120) << middle[0];
            // Lit from above: darker along its foot than at its middle.
            EXPECT_LT(light(rgb(c.x + c.width * 0.5, c.y + c.height * 0.9)), light(middle))
                << "no shade along its foot";
        } else {
            EXPECT_LT(light(middle), 200);
        }
    }
    // The track's ink edge holds the sections, its corner rounded off: the panel shows there.
    const double left = bar[0].x - 18, top = bar[0].y - 18;
    const auto panel = rgb(left - 30, top + 60);
    EXPECT_LT(light(rgb(left + 3, top + bar[0].height * 0.5 + 18)), 120) << "an ink edge";
    // The panel's shade may drift a step across the corner; a square corner is the dark ink.
    EXPECT_LT(std::abs(light(rgb(left + 1, top + 1)) - light(panel)), 12) << "a square corner";
    // Between two sections the gap shows the track, not the earned gold.
    EXPECT_LT(light(rgb(bar[1].x - 6, bar[1].y + bar[1].height * 0.5)), 200);
}

// At the top level "At max level" heads the panel as "Level Up" does, a blinking star either
// side of it, over the badge and the level's lines: with those lines along the panel's top
// and the headline at its foot the top level's panel read as another screen.
TEST_F(LevelUpScreenGlTest, AtTheTopLevelTwoStarsBlinkBesideTheHeadlineAndNoBarShows) {
    ASSERT_NO_FATAL_FAILURE(inenglish());
    player->level = 6;
    counted(18, 0);
    LevelUpScreen::state().leveledup = true;
    const auto first = levelupshot(1, "levelup_maxlevel.png");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    layout.dumpwhenasked();
    // Game time moves the blink: red and white take turns every 350 ms.
    const bool firstred = Game::ui().twoframeanimation == 0;
    const auto second = levelupshot(21, "levelup_maxlevel_blink.png");
    EXPECT_NE(Game::ui().twoframeanimation == 0, firstred);
    std::vector<ScreenLayout::Box> stars;
    for (const auto& b : layout.boxes)
        if (!b.text && b.what.find(firstred ? "redstar" : "whitestar") != std::string::npos)
            stars.push_back(b);
    ASSERT_EQ(stars.size(), 2u);
    if (stars[0].x > stars[1].x) std::swap(stars[0], stars[1]);
    const ScreenLayout::Box* headline = nullptr;
    const ScreenLayout::Box* congrats = nullptr;
    for (const auto& b : layout.boxes) {
        if (b.text && b.what.find("At max level") != std::string::npos) headline = &b;
        if (b.text && b.what.find("You are now level 6") != std::string::npos) congrats = &b;
    }
    ASSERT_TRUE(headline && congrats);
    EXPECT_LT(headline->y + headline->height, congrats->y) << "the headline over the level's lines";
    const double middle = headline->y + headline->height / 2;
    for (const auto& star : stars)
        EXPECT_NEAR(star.y + star.height / 2, middle, headline->height / 2) << star.x;
    EXPECT_LE(stars[0].x + stars[0].width, headline->x) << "the left star before its letters";
    EXPECT_GE(stars[1].x, headline->x + headline->width) << "the right star after them";
    // The right star mirrors the left one and both stand inside the panel.
    const double mid = StageSize::current().widthmid / 3;
    EXPECT_NEAR(stars[1].x + stars[1].width - mid, mid - stars[0].x, 2);
    const auto box = LevelUpScreen::panelbox(LevelUpScreen::panely());
    EXPECT_GT(stars[0].x, box.x / 3);
    EXPECT_LT(stars[0].y + stars[0].height, (box.y + box.height) / 3);
    const double cx = (stars[0].x + stars[0].width / 2) * 3, cy = middle * 3;
    EXPECT_NE(levelupat(first, cx, cy), levelupat(second, cx, cy)) << "the stars blink";
    const auto bar = LevelUpScreen::experiencebar(LevelUpScreen::panely());
    EXPECT_NE(levelupat(second, bar[0].x + 20, bar[0].y + 90),
              (static_cast<std::uint32_t>(LevelUpScreen::EARNEDTONE) << 8) | 0xFF);
}

// The panel's lines as the screen counts and ends, on the shipped faces at a 1280 x 720
// window: each clearly over 12 pixels tall (they were drawn about 12 and just under).
TEST_F(LevelUpScreenGlTest, ThePanelsLinesReadAtEveryStep) {
    ASSERT_NO_FATAL_FAILURE(inenglish());
    struct Step {
        const char* name;
        std::int32_t level, giveexp;
        bool leveledup;
        std::vector<std::string> lines;
    };
    const Step steps[] = {
        {"counting", 2, 2, false, {"Next Level:"}},
        {"levelled", 2, 0, true, {"Congratulations! You are now level 2!", "Maximum health"}},
        {"counted", 2, 0, false, {"Next Level:"}},
        // A hero already at the top: the headline and the line under it.
        {"atthetop", 6, 0, false, {"At max level", "You are at max level!"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        player->level = step.level;
        counted(4, 1);
        LevelUpScreen::state().giveexp = step.giveexp;
        LevelUpScreen::state().leveledup = step.leveledup;
        levelupshot(3, (std::string("levelup_") + step.name + ".png").c_str());
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        EXPECT_EQ(layout.smalltexts(12.5), "");
        for (const std::string& line : step.lines) {
            bool drawn = false;
            for (const auto& b : layout.texts()) {
                if (b.what.find(line) == std::string::npos) continue;
                drawn = true;
                // Clear of the least size, not on it: these measured 12 to 14 and read as
                // the smallest lines of a board this large; the panel's lines are its message.
                EXPECT_GE(ScreenLayout::face(b), 16) << line;
            }
            EXPECT_TRUE(drawn) << line;
        }
    }
}

// Once a level is reached, and at the top level, the level stands large in a gold badge in
// the panel's middle, between the headline and the lines; while the bar counts, no badge
// (the panel was an empty board around two short lines).
TEST_F(LevelUpScreenGlTest, TheLevelReachedStandsInABadgeInThePanelsMiddle) {
    ASSERT_NO_FATAL_FAILURE(inenglish());
    struct Step {
        const char* name;
        std::int32_t level;
        bool leveledup, badge;
    };
    const Step steps[] = {
        {"levelled", 3, true, true}, {"atthetop", 6, false, true}, {"counted", 2, false, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        player->level = step.level;
        counted(4, 1);
        LevelUpScreen::state().leveledup = LevelUpScreen::state().celebratelevelup = step.leveledup;
        levelupshot(3, (std::string("levelup_badge_") + step.name + ".png").c_str());
        const auto box = LevelUpScreen::panelbox(LevelUpScreen::panely());
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        const ScreenLayout::Box* number = nullptr;
        double headlinebottom = 0, linestop = 1e9;
        // Kept: the badge's box is read after the loop.
        const auto texts = layout.texts();
        for (const auto& b : texts) {
            if (b.y < box.y / 3 || b.y > (box.y + box.height) / 3) continue;
            if (b.what.find(std::to_string(step.level)) != std::string::npos && b.what.size() <= 8)
                number = &b;
            else if (b.y < box.y / 3 + 60)
                headlinebottom = std::max(headlinebottom, b.bottom());
            else
                linestop = std::min(linestop, b.y);
        }
        if (!step.badge) {
            EXPECT_EQ(number, nullptr) << "a badge over the bar";
            continue;
        }
        ASSERT_NE(number, nullptr) << "no level in a badge";
        EXPECT_GE(ScreenLayout::face(*number), 40) << "the level reads from across the room";
        EXPECT_NEAR(number->x + number->width / 2, box.x / 3 + box.width / 6, 4)
            << "off the middle";
        EXPECT_GT(number->y, headlinebottom) << "the badge under the headline";
        EXPECT_LT(number->bottom(), linestop) << "the badge over the lines";
        // The badge: a gold star behind the number, its gold showing beside it.
        const ScreenLayout::Box* star = layout.image("emblems/star");
        ASSERT_NE(star, nullptr) << "no star behind the level";
        EXPECT_GT(number->x, star->x);
        EXPECT_LT(number->right(), star->right());
        EXPECT_GT(number->y, star->y);
        EXPECT_LT(number->bottom(), star->bottom());
        const auto shot = levelupshot(1, "levelup_badge.png");
        const std::uint32_t gold = shot.pixel(static_cast<int>(star->x + star->width * 0.37),
                                              static_cast<int>(star->y + star->height * 0.6));
        EXPECT_GT(static_cast<int>(gold >> 24 & 0xFF) - static_cast<int>(gold >> 8 & 0xFF), 60)
            << std::hex << gold;
    }
}

// The headline and the lines stand on the game's framed panel, not on the backdrop's bricks
// (they floated there, the headline lost under the arch); the panel keeps inside the coin's
// and the star's counts and above "Ok", its headline over the lines but at the top level.
TEST_F(LevelUpScreenGlTest, TheHeadlineAndTheLinesStandOnAFramedPanel) {
    ASSERT_NO_FATAL_FAILURE(inenglish());
    struct Step {
        const char* name;
        std::int32_t level;
        bool leveledup;
        const char* headline;
    };
    const Step steps[] = {{"levelled", 2, true, "Level Up"},
                          {"counted", 2, false, "Next Level:"},
                          {"atthetop", 6, false, "At max level"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_NO_FATAL_FAILURE(startbanner(1, 2));
        levelupshot(150, "levelup_panelbanner.png");
        player->level = step.level;
        counted(4, 1);
        LevelUpScreen::state().leveledup = LevelUpScreen::state().celebratelevelup = step.leveledup;
        const auto shot =
            levelupshot(3, (std::string("levelup_panel_") + step.name + ".png").c_str());
        const auto box = LevelUpScreen::panelbox(LevelUpScreen::panely());
        const double left = box.x / 3, top = box.y / 3, right = (box.x + box.width) / 3,
                     bottom = (box.y + box.height) / 3;
        // The panel's violet shows in its corners' inner parts, where no line is: the bricks
        // are grey.
        for (const auto& [fx, fy] : {std::pair{0.06, 0.8}, {0.94, 0.8}, {0.5, 0.93}}) {
            const std::uint32_t p =
                levelupat(shot, box.x + box.width * fx, box.y + box.height * fy);
            EXPECT_GE(static_cast<int>(p >> 8 & 0xFF) - static_cast<int>(p >> 16 & 0xFF), 18)
                << "no panel at " << fx << "," << fy;
        }
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        double headlinebottom = 0, linestop = 1e9;
        bool headlinedrawn = false;
        for (const auto& b : layout.texts()) {
            if (b.what == "[150%]x1" || b.what == "[150%]x2") {
                EXPECT_TRUE(b.right() <= left || b.x >= right) << b.what << " under the panel";
                continue;
            }
            if (b.y < top || b.y > bottom) continue;
            EXPECT_GE(b.x, left) << b.what;
            EXPECT_LE(b.right(), right) << b.what;
            EXPECT_LE(b.bottom(), bottom) << b.what;
            if (b.what.find(step.headline) != std::string::npos) {
                headlinedrawn = true;
                headlinebottom = b.bottom();
                EXPECT_GE(ScreenLayout::face(b), 20) << "the headline reads as one";
            } else if (b.what.find('/') == std::string::npos) {
                linestop = std::min(linestop, b.y);
            }
        }
        EXPECT_TRUE(headlinedrawn) << step.headline;
        // The top level's headline closes the panel under its lines instead.
        if (step.level < 6) {
            EXPECT_LT(headlinebottom, linestop) << "the headline tops the panel";
        }
        // Above "Ok", which stands 660 under the stage's middle.
        EXPECT_LT(bottom, (StageSize::current().heightmid + 660) / 3);
    }
}

// In every language the panel's headline, lines and symbols read at 12 pixels and more and keep
// inside the panel, whose width the longest translations must fit.
TEST_F(LevelUpScreenGlTest, ThePanelHoldsItsLinesInEveryLanguage) {
    MyLocale::init("en");
    Symbol::init();
    struct Step {
        const char* name;
        std::int32_t level;
        bool leveledup;
    };
    const Step steps[] = {{"levelled", 2, true}, {"counted", 2, false}, {"atthetop", 6, false}};
    for (const std::string& lang : translatedlanguages()) {
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        for (const Step& step : steps) {
            SCOPED_TRACE("language " + lang + ", " + step.name);
            player->level = step.level;
            counted(4, 1);
            LevelUpScreen::state().leveledup = LevelUpScreen::state().celebratelevelup =
                step.leveledup;
            levelupshot(3, ("levelup_" + lang + "_" + step.name + ".png").c_str());
            const auto layout = ScreenLayout::of(*stage, 3840, 2160);
            EXPECT_EQ(layout.smalltexts(12.5), "");
            // The heart of "increased by [heart]4!" as tall as the line's type, every line
            // set at 12 pixels or more.
            EXPECT_EQ(layout.smallsymbols(), "");
            EXPECT_EQ(ScreenLayout::smalltypes(*stage, 1280.0 / 3840, 12), "");
            // The top level's blinking stars clear of the longest headlines (the status bar
            // waits below the window).
            const std::string problems = layout.problems();
            EXPECT_EQ(problems.find(" covers "), std::string::npos) << problems;
            const auto box = LevelUpScreen::panelbox(LevelUpScreen::panely());
            for (const auto& b : layout.texts()) {
                if (b.y < box.y / 3 || b.y > (box.y + box.height) / 3) continue;
                EXPECT_GE(b.x, box.x / 3) << b.what;
                EXPECT_LE(b.right(), (box.x + box.width) / 3) << b.what;
            }
        }
    }
    ASSERT_TRUE(MyLocale::changeto("en", false));
}

// A lone card to take, locked or not: the card under the plate's top and the heading on it,
// "Take" a short gap under the card, and the plate ending a margin under "Take", its violet
// there; "Take" stood far under the card and the plate's top or lower part was empty.
TEST_F(LevelUpScreenGlTest, ALoneCardsTakeStandsUnderItAndItsPlateEndsUnderTake) {
    ASSERT_NO_FATAL_FAILURE(inenglish());
    for (const char* type : {"equipment", "lockedequipment"}) {
        SCOPED_TRACE(type);
        auto reward = std::make_shared<elements::LevelUpReward>(type, 2, "Broadsword", true);
        auto& s = LevelUpScreen::state();
        s.requiredrewards = {reward};
        s.requiredrewardstaken = {false};
        s.leveledup = true;
        s.state = "chooserequiredrewards";
        const auto shot =
            levelupshot(3, (std::string("levelup_lonecard_") + type + ".png").c_str());
        ASSERT_TRUE(reward->equipment && s.rewardplate);
        const auto& card = *reward->equipment;
        const auto& take = *s.button[1];
        auto& plate = *s.rewardplate;
        const double takefoot = take.y + ExtendedGui::state().buttonheight;
        const double platefoot = plate.y + plate.get_height();
        EXPECT_LT(card.y - plate.y, 240) << "the plate's top empty";
        EXPECT_GT(take.y, card.y + card.height) << "Take over the card";
        EXPECT_LT(take.y, card.y + card.height + 120) << "Take far under the card";
        EXPECT_GT(platefoot, takefoot) << "Take off the plate";
        EXPECT_LT(platefoot, takefoot + 135) << "the plate's foot empty";
        const std::uint32_t p =
            levelupat(shot, StageSize::current().widthmid, (takefoot + platefoot) / 2);
        EXPECT_GE(static_cast<int>(p >> 8 & 0xFF) - static_cast<int>(p >> 16 & 0xFF), 18)
            << "no plate under Take: " << std::hex << p;
        s.requiredrewards.clear();
        reward->dispose();
    }
}

// About 40 frames into the banner the coins' count has popped in: it starts where it was
// printed, right of the coin, not half its width to the left and under the coin.
TEST_F(LevelUpScreenGlTest, TheCoinsCountStandsBesideTheCoin) {
    ASSERT_NO_FATAL_FAILURE(startbanner(1, 2));
    levelupshot(40, "levelup_coins.png");
    const auto layout = ScreenLayout::of(*stage, 3840, 2160);
    bool drawn = false;
    for (const auto& b : layout.texts()) {
        if (std::getenv("LAYOUTDUMP")) std::cout << b.what << " " << b.x << "," << b.y << "\n";
        if (b.what != "[150%]x1") continue;
        drawn = true;
        // Printed at logical x 550, the coin's right edge; the face's own offset draws it a few
        // pixels left of that (half its width further left before).
        EXPECT_GE(b.x, 550 / 3.0 - 6) << "the count starts where it was printed";
    }
    EXPECT_TRUE(drawn) << "the coins' count has popped in";
}

// Past the banner's intro, while it loops and the screen counts, the fight's gold stands beside
// the coin and its points beside the star (the intro's own art sent both out again at once).
TEST_F(LevelUpScreenGlTest, TheGoldAndThePointsStayBesideCoinAndStarWhileTheBannerLoops) {
    ASSERT_NO_FATAL_FAILURE(startbanner(7, 3));
    const auto& s = LevelUpScreen::state();
    levelupshot(150, "levelup_looping.png");
    ASSERT_EQ(s.winanimation->state, elements::WinCombatAnimation::LOOP);
    const auto layout = ScreenLayout::of(*stage, 3840, 2160);
    std::vector<std::string> shown;
    for (const auto& b : layout.texts())
        if (b.what == "[150%]x7" || b.what == "[150%]x3") shown.push_back(b.what);
    EXPECT_EQ(shown.size(), 2u) << "the gold and the points beside the coin and the star";
}

// The gold and the points each stand on a framed plate that wraps the medallion and the count
// ("x1" stood at one end of a plate stretched to the panel, its other half empty), each clear
// of the panel, their tops clear of the ribbon's red tails, and the star beside the points is
// the experience panel's gold (it was light blue).
TEST_F(LevelUpScreenGlTest, TheCountsStandOnSnugPlatesUnderTheRibbonBesideAGoldStar) {
    ASSERT_NO_FATAL_FAILURE(startbanner(1, 100));
    const auto& banner = *LevelUpScreen::state().winanimation;
    const auto shot = levelupshot(150, "levelup_plates.png");
    ASSERT_TRUE(banner.coinsplate && banner.expplate);
    const auto panel = LevelUpScreen::panelbox(0);
    const double coinend = banner.coinsplate->x + banner.coinsplate->get_width();
    EXPECT_LT(coinend, panel.x);
    EXPECT_GT(banner.expplate->x, panel.x + panel.width);
    // The plate ends a margin past its count's far edge.
    const auto margin = [](double plateedge, double countedge) {
        return std::abs(plateedge - countedge);
    };
    const auto& coins = *banner.coinstext->textfield;
    const auto& points = *banner.exptext->textfield;
    EXPECT_LT(margin(coinend, coins.x + coins.width / 2), 60) << "the gold's plate ends by x1";
    EXPECT_LT(margin(banner.expplate->x, points.x - points.width / 2), 60)
        << "the points' plate ends by x100";
    const auto red = [](std::uint32_t p) {
        return (p >> 24 & 0xFF) > 150 && (p >> 16 & 0xFF) < 100 && (p >> 8 & 0xFF) < 100;
    };
    for (auto* plate : {banner.coinsplate.get(), banner.expplate.get()}) {
        const double top = plate->y + 9, left = plate->x, right = plate->x + plate->get_width();
        for (double x = left; x < right; x += 6)
            EXPECT_FALSE(red(levelupat(shot, x, top))) << "a ribbon's tail over the plate at " << x;
    }
    // The star's middle, a tenth of the banner art's width from its right end.
    const std::uint32_t star = levelupat(shot, 3360, banner.winintro->y + 1256);
    EXPECT_GT(star >> 24 & 0xFF, 180) << std::hex << star;
    EXPECT_LT(star >> 8 & 0xFF, 120) << "gold, not blue: " << std::hex << star;
}

// The won fight's ribbon hangs in the open air of the areas whose scenery hangs from the top
// (icicles, leaves, rock and smoke): along the rows over it and under its middle the air only
// shades smoothly (its light and grain), where the scenery's outlined shapes crossed it and
// touched the ribbon.
TEST_F(LevelUpScreenGlTest, TheRibbonHangsInTheOpenAirOfTheAreasWithHangingScenery) {
    using elements::FloorStyle;
    const auto channel = [](std::uint32_t p, int c) {
        return static_cast<int>(p >> (24 - 8 * c) & 0xFF);
    };
    for (const auto& [area, name] : {std::pair{FloorStyle::ICE, "ice"},
                                     {FloorStyle::JUNGLE, "jungle"},
                                     {FloorStyle::VOLCANO, "volcano"}}) {
        SCOPED_TRACE(name);
        LevelUpScreen::decompose();
        LevelUpScreen::state().reset();
        LevelUpScreen::reset();
        LevelUpScreen::state().background = Art::getanimatedcombatbackground(area);
        ASSERT_NO_FATAL_FAILURE(startbanner(1, 2));
        const auto shot = levelupshot(150, (std::string("levelup_air_") + name + ".png").c_str());
        // The air over the ribbon, from end to end, and the strip under its middle, each
        // row sampled every other pixel: a step of colour between two samples 4 apart is an
        // edge. The drifting motes (snow, fireflies, embers) make one or two, the outlined
        // shapes that crossed the band (smoke behind the ribbon the fewest) made some 75 and
        // more.
        struct Band {
            int top, bottom, left, right;
        };
        int samples = 0, edges = 0;
        for (const Band& b : {Band{2, 44, 60, 1216}, Band{134, 146, 290, 990}})
            for (int y = b.top; y < b.bottom; y += 4)
                for (int x = b.left; x < b.right; x += 2, ++samples)
                    for (int c = 0; c < 3; ++c)
                        if (std::abs(channel(shot.pixel(x, y), c) -
                                     channel(shot.pixel(x + 4, y), c)) > 40) {
                            ++edges;
                            break;
                        }
        EXPECT_LT(edges, samples / 400) << "edges of " << samples << " samples";
    }
}

} // namespace
