/*
 * Runs the flicker and the custom enemy stats of the game state against a fake clock and the real
 * tween list. Time moves only through frames(), which steps the clock and then the tweens, so a
 * test can say exactly how many frames an effect lasts.
 */
#include "displayobjects/WidgetFixture.h"

#include <string>

#include "game/Art.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/tween/Tweens.h"

namespace {

// The display helpers of the game state on the fake clock.
class GameDisplayTest : public WidgetFixture {
protected:
    // The tweens go first: the callbacks given to flicker hold references to locals of a test body
    // that has already ended.
    void TearDown() override {
        kit::tween::Tweens::shared().clear();
        Art::clearupdisplayobjects();
        WidgetFixture::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
        }
    }
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

TEST_F(GameDisplayTest, FlickerEndsOnTheFirstStateAtGameSpeed) {
    struct Case {
        double speed;
        int frames;
    } cases[] = {{1, 60}, {2, 30}};
    // Sixty frames at speed 1 become 60 / 2 = 30 at speed 2. For that case the checks fall after
    // 29 frames, with both callbacks seen in turn, after 31, with a last call to a, and after 41,
    // with no further call.
    for (const auto& k : cases) {
        BuildConfig::state().speed = k.speed;
        std::string calls;
        Game::flicker([&] { calls += 'a'; }, [&] { calls += 'b'; });
        frames(k.frames - 1);
        ASSERT_FALSE(calls.empty());
        EXPECT_NE(calls.find("ab"), std::string::npos) << "turn by turn: " << calls;
        const auto before = calls.size();
        frames(2);
        ASSERT_GT(calls.size(), before) << k.speed;
        EXPECT_EQ(calls.back(), 'a') << "ends on a";
        const auto after = calls.size();
        frames(10);
        EXPECT_EQ(calls.size(), after) << "over after " << k.frames << " frames";
    }
}

TEST_F(GameDisplayTest, FlickerWaitsWhileMarkedActive) {
    Game::state().flickactive = true;
    int calls = 0;
    Game::flicker([&] { ++calls; }, [&] { ++calls; });
    frames(70);
    EXPECT_EQ(calls, 0);
}

TEST_F(GameDisplayTest, CustomEnemyStatsInTheLowerLeftCorner) {
    Game::showcustomenemystats(lumenkit::Gfx::LEFT, "Gardener", 30, 3);
    std::vector<std::pair<std::string, std::pair<double, double>>> texts;
    Art::state().textfieldmap.each([&](displayobjects::Print& p) {
        texts.push_back({p.textfield->get_text(), {p.get_x(), p.get_y()}});
    });
    ASSERT_EQ(texts.size(), 3u);
    // Each flag turns true only if its text is found and stands at that exact position, so a
    // missing text fails as well.
    bool name = false, health = false;
    for (const auto& [text, at] : texts) {
        if (text == "Gardener") name = at == std::pair{288.0, 1906.0};
        if (text == "30/30") health = at == std::pair{870.0, 1906.0};
    }
    EXPECT_TRUE(name);
    EXPECT_TRUE(health);
}

} // namespace
