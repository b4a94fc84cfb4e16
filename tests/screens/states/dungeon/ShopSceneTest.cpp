/*
 * Checks the keeper's greeting delay with a hand-set frame time, and the order of a node screen's
 * frame with a stub screen that logs its steps.
 */
#include "support/game/GameFixture.h"

#include "game/state/Game.h"
#include "states/dungeon/Barterstate.h"
#include "states/dungeon/Blacksmith.h"
#include "states/dungeon/NodeScreen.h"
#include "states/dungeon/ShopScene.h"
#include "states/dungeon/Shopstate.h"

namespace {

using states::ShopScene;

// A node screen that only notes the steps of its frames.
struct StepScreen : states::NodeScreen<StepScreen> {
    // One list shared by all the steps, so it must be cleared before each frame that is compared.
    static std::vector<std::string>& steps() {
        static std::vector<std::string> s;
        return s;
    }
    static void drawscenery() { steps().push_back("scenery"); }
    // Logged too, so a resize during a frame would fail the exact comparisons below.
    static void localresize() { steps().push_back("resize"); }
    static void render() { steps().push_back("render"); }
    static bool stays() {
        steps().push_back("update");
        return true;
    }
    // Logs the same word as stays(), so only the returned false can drop the render.
    static bool leaves() {
        steps().push_back("update");
        return false;
    }
};

using ShopSceneTest = GameFixture;

TEST_F(ShopSceneTest, EachKeepersVoicePlaysOncePerEntryOnceTheDelayIsOver) {
    const std::pair<ShopScene::Keeper, const char*> keepers[] = {
        {states::Shopstate::KEEPER, "chat_yolanda_voice"},
        {states::Barterstate::KEEPER, "chat_val_voice"},
        {states::Blacksmith::KEEPER, "chat_ned_voice"}};
    // Two frames of 0.25 use up the half second, so the third call to waited() is the first to
    // return true.
    Game::state().deltatime = 0.25;
    for (const auto& [keeper, voice] : keepers) {
        SCOPED_TRACE(voice);
        ShopScene scene;
        // The second entry reuses the scene: greet() must restart the delay and let the voice play
        // again.
        for (int entry = 0; entry < 2; ++entry) {
            scene.greet();
            soundlog.skip();
            EXPECT_FALSE(scene.waited(keeper));
            EXPECT_FALSE(scene.waited(keeper));
            EXPECT_EQ(soundlog.count(voice), 0) << "half a second first";
            EXPECT_TRUE(scene.waited(keeper));
            EXPECT_TRUE(scene.waited(keeper));
            EXPECT_EQ(soundlog.count(voice), 1);
        }
    }
}

TEST_F(ShopSceneTest, AnUpdateThatLeavesTheScreenEndsTheFrameBeforeTheRender) {
    using Steps = std::vector<std::string>;
    StepScreen::steps().clear();
    StepScreen::frame(&StepScreen::stays, &StepScreen::render);
    EXPECT_EQ(StepScreen::steps(), (Steps{"scenery", "update", "render"}));
    StepScreen::steps().clear();
    StepScreen::frame(&StepScreen::leaves, &StepScreen::render);
    EXPECT_EQ(StepScreen::steps(), (Steps{"scenery", "update"}));
}

} // namespace
