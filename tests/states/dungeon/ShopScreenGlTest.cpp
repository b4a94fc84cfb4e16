/*
 * Draws the shop with chosen goods and judges it by the colour of single pixels. A test builds a
 * Shop, hands it to Shopstate::open, calls init, runs 30 frames and samples the resulting shot at
 * places derived from Shopstate::shelfx. Places are given in stage units throughout, and at()
 * turns them into pixels of the smaller shot. The player's gold from SetUp decides which buy
 * buttons are live.
 */
#include "support/game/ShippedScreenFixture.h"

#include <filesystem>

#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Shopstate.h"
#include "support/game/ShippedGame.h"
#include "game/state/StageSize.h"

namespace {

using states::Shopstate;

// The shop drawn from the shipped art on Mesa, a third of the logical screen, its shot
// written under the build's test/shots/shops/ for looking over.
class ShopScreenGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        // Calls WidgetFixture's set-up directly and then openshipped itself, so that the shots go
        // to this test's own folder.
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/shops");
        Shopstate::state().reset();
        // Only its gold matters here.
        player->gold = 5;
    }
    void TearDown() override {
        Shopstate::decompose();
        ShippedScreenFixture::TearDown();
    }
    kit::gpu::Bitmap frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first so that tweens and timers see the new time before the shop
            // draws. The shop's update has to stand between Gui::prepare and Gui::finish, and one
            // shot is taken after the last frame.
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            Gui::prepare();
            Shopstate::update();
            Gui::finish();
        }
        return thirdshot();
    }
    static std::uint32_t at(const kit::gpu::Bitmap& shot, double x, double y) {
        // The shot is a third of the stage in each direction, and fractions are cut off: stage x
        // 1000 reads pixel column 333.
        return shot.pixel(static_cast<int>(x / 3), static_cast<int>(y / 3));
    }
    kit::app::FakeClock clock;
    // Declared after the clock it refers to, so it is destroyed first.
    kit::app::ClockGuard guard{clock};
};

TEST_F(ShopScreenGlTest, AGoodThePlayerCanPayForHasALiveBuyButtonAndTheOthersAGreyOne) {
    auto shop = std::make_shared<elements::Shop>();
    // Against 5 gold, the price of 3 can be paid, 9 cannot, and 5 takes exactly all of it, which
    // covers the boundary.
    shop->create({std::make_shared<elements::LevelUpReward>("health", 3, ""),
                  std::make_shared<elements::LevelUpReward>("health", 9, ""),
                  std::make_shared<elements::LevelUpReward>("health", 5, "")});
    Shopstate::open(shop);
    Shopstate::init();
    const auto shot = frames(30);
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "shop.png").string(), error)) << error;
    const double y = StageSize::current().heightmid + 450 + ExtendedGui::state().buttonheight * 0.6;
    auto xs = Shopstate::shelfx(3);
    // Left of the label, on the button's face.
    for (double& x : xs) x -= ExtendedGui::state().buttonwidth * 0.3;
    // The three samples sit at the same spot of their buttons, so whole colours can be compared:
    // only the button's state should make them differ.
    EXPECT_NE(at(shot, xs[0], y), at(shot, xs[1], y)) << "paid for, and too dear";
    EXPECT_EQ(at(shot, xs[0], y), at(shot, xs[2], y)) << "a price of all the gold sells";
}

TEST_F(ShopScreenGlTest, EveryGoodOnTheShelfShowsItsCardFace) {
    auto shop = std::make_shared<elements::Shop>();
    shop->create({std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger"),
                  std::make_shared<elements::LevelUpReward>("equipment", 2, "Broadsword")});
    Shopstate::open(shop);
    Shopstate::init();
    const auto shot = frames(30);
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "shelf.png").string(), error)) << error;
    // Both cards stand centred on their places, in the weapons' red over the stage.
    for (const double x : Shopstate::shelfx(2)) {
        const std::uint32_t rgba = at(shot, x + 300, Shopstate::CARDY + 300);
        // Red is in the highest byte and alpha in the lowest: 0xC83232FF gives r 0xC8, g 0x32 and
        // b 0x32, which passes as red.
        const std::uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
        EXPECT_TRUE(r > 0xB0 && g < 0x70 && b < 0x70) << x << ": " << std::hex << rgba;
    }
}

} // namespace
