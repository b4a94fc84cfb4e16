/*
 * Runs display helpers of Game frame by frame on a fake clock and checks what each has done at
 * given frames. Time moves through the fixture's frames(), which steps the clock and the shared
 * tweens together, so no animation advances unless a test asks for it. The card tests build a
 * fighter with boardof(), start the slide and read positions and flags back from the same card
 * objects. The last two tests need no time: they compare computed screen positions and printed
 * texts. Tweens and art are shared between tests, so teardown has to clear them.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <string>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Sprite.h"
#include "kit/tween/Tweens.h"
#include "utils/Point.h"

namespace {

// The display helpers of the game state on the fake clock.
class GameDisplayTest : public WidgetFixture {
protected:
    // Tweens go first, while the display objects they may still be moving exist; the base fixture
    // is taken down last. Without the clearing, a slide or flicker cut short by one test could run
    // on in the next.
    void TearDown() override {
        kit::tween::Tweens::shared().clear();
        Art::clearupdisplayobjects();
        WidgetFixture::TearDown();
    }
    // Steps one frame at a time instead of jumping by n, so a tween that ends in frame 30 can
    // start its follower there and have it advance in the frames after. The clock moves before the
    // update, which therefore sees the new time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
        }
    }
    kit::app::FakeClock clock;
    // Must stay declared after clock: members are destroyed in reverse order, so the guard goes
    // while the clock it was given is still alive.
    kit::app::ClockGuard guard{clock};
};

TEST_F(GameDisplayTest, FlickerEndsOnTheFirstStateAtGameSpeed) {
    struct Case {
        double speed;
        // Length of the whole flicker in frames. It shrinks with game speed: 60 frames at speed 1
        // are 30 at speed 2.
        int frames;
    } cases[] = {{1, 60}, {2, 30}};
    for (const auto& k : cases) {
        BuildConfig::state().speed = k.speed;
        std::string calls;
        Game::flicker([&] { calls += 'a'; }, [&] { calls += 'b'; });
        // Stops one frame short of the end, at 59 or 29 frames. The two frames further down then
        // cross the end, so a flicker that finishes too early fails the size check there.
        frames(k.frames - 1);
        ASSERT_FALSE(calls.empty());
        // One "ab" in the record proves that the second callback ran directly after the first at
        // least once.
        EXPECT_NE(calls.find("ab"), std::string::npos) << "turn by turn: " << calls;
        const auto before = calls.size();
        frames(2);
        ASSERT_GT(calls.size(), before) << k.speed;
        EXPECT_EQ(calls.back(), 'a') << "ends on a";
        const auto after = calls.size();
        // Ten quiet frames show that no callback is left scheduled after the closing one.
        frames(10);
        EXPECT_EQ(calls.size(), after) << "over after " << k.frames << " frames";
    }
}

TEST_F(GameDisplayTest, FlickerWaitsWhileMarkedActive) {
    // Set before the call, as the mark left by a flicker already running would be. The 70 frames
    // that follow outlast the 60 of a flicker at speed 1, so a late start would also be noticed.
    Game::ui().flickactive = true;
    int calls = 0;
    Game::flicker([&] { ++calls; }, [&] { ++calls; });
    frames(70);
    EXPECT_EQ(calls, 0);
}

// Cards of a fighter at (0, 3000), each with its place on the board.
std::shared_ptr<elements::Fighter> boardof(std::initializer_list<bool> temporary) {
    auto f = std::make_shared<elements::Fighter>();
    int i = 0;
    for (bool t : temporary) {
        auto c = std::make_shared<elements::Equipment>();
        // The increment happens inside this statement, so the places count from zero and the
        // columns from one: the first card gets x 100 and column 1, the second x 600 and column 2,
        // the third x 1100 and column 3.
        c->finalpos = utils::Point::make(100 + 500 * i++, 900);
        c->column = i;
        c->x = 0;
        c->y = 3000;
        c->temporary_thisturnonly = t;
        f->equipment.push_back(c);
    }
    return f;
}

TEST_F(GameDisplayTest, CardsSlideIntoPlaceTemporaryOnesLater) {
    auto f = boardof({false, true, false});
    auto& normal = *f->equipment[0];
    auto& temporary = *f->equipment[1];
    Game::animateequipmentintoplace(f);
    EXPECT_DOUBLE_EQ(temporary.x, 600) << "put across at once";
    EXPECT_DOUBLE_EQ(normal.y, 3000) << "nothing placed again before the slide";
    // The flag is raised on the waiting temporary card too, not just on the cards already moving.
    for (const auto& c : f->equipment) EXPECT_TRUE(c->playinganimation);
    // The first slide takes about 30 frames: at 29 the temporary card has not moved, at 31 the
    // normal ones are home and it is on its way.
    frames(29);
    EXPECT_DOUBLE_EQ(temporary.y, 3000) << "waits while the others slide";
    frames(2);
    EXPECT_DOUBLE_EQ(normal.x, 100);
    EXPECT_DOUBLE_EQ(normal.y, 900);
    EXPECT_FALSE(normal.playinganimation);
    EXPECT_LT(temporary.y, 3000) << "starts once the others are home";
    EXPECT_TRUE(temporary.playinganimation);
    // Makes 62 frames in all, enough for two slides of about 30 frames, one after the other.
    frames(31);
    EXPECT_DOUBLE_EQ(temporary.y, 900);
    EXPECT_FALSE(temporary.playinganimation);
}

TEST_F(GameDisplayTest, CardsNotReadyStayButTemporaryOnesSnapAcross) {
    auto f = boardof({true, false});
    // Cards that are not ready get no slide and no animation flag. The temporary one still has its
    // x set to 100 at its place, while its y stays at 3000; the normal one keeps both.
    for (const auto& c : f->equipment) c->ready = false;
    Game::animateequipmentintoplace(f);
    frames(60);
    EXPECT_DOUBLE_EQ(f->equipment[0]->x, 100);
    EXPECT_DOUBLE_EQ(f->equipment[0]->y, 3000);
    EXPECT_DOUBLE_EQ(f->equipment[1]->x, 0);
    for (const auto& c : f->equipment) EXPECT_FALSE(c->playinganimation);
}

TEST_F(GameDisplayTest, AnimationElementPositionOnTheScreen) {
    using Anim = displayobjects::AnimatedAESprite;
    auto manager = utils::AEAnimationManager::make();
    // Registers a named layer and returns its sprite, so the test can hang it into the display
    // tree itself. Lookup by name goes through the layers, while the position comes from the tree.
    auto bone = [&](const char* name, float x, float y) {
        auto l = utils::AnimationLayer::make(manager);
        l->name = name;
        l->spriteTransform = std::make_shared<kit::display::Sprite>();
        l->spriteTransform->setX(x);
        l->spriteTransform->setY(y);
        manager->layers.push_back(l);
        return l->spriteTransform;
    };
    auto body = bone("body", 100, 0);
    auto arm = bone("arm", 10, 20);
    // A second layer of the same name, far away: the first one registered has to win.
    auto other = bone("body", 999, 999);
    auto sprite = std::make_shared<Anim>(manager, nullptr);
    sprite->root->addChild(body);
    sprite->root->addChild(other);
    body->addChild(arm);
    sprite->root->setScale(2);
    sprite->x = 500;
    sprite->y = 300;
    sprite->draw();
    struct Case {
        const char* name;
        double x, y;
    };
    // Offsets are scaled by 2 and added to the sprite's 500, 300. The body gives 500 + 2 * 100 =
    // 700; the arm hangs from it and gives 500 + 2 * (100 + 10) = 720 and 300 + 2 * 20 = 340. An
    // unknown name gives the origin, not the sprite's own place.
    for (const Case& c : {Case{"arm", 720, 340}, Case{"body", 700, 300}, Case{"leg", 0, 0}}) {
        const auto p = Game::getanimationelementposition(sprite, c.name);
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(p->y, c.y) << c.name;
    }
    EXPECT_DOUBLE_EQ(Game::getanimationelementposition(nullptr, "arm")->x, 0);
    sprite->remove();
}

TEST_F(GameDisplayTest, CustomEnemyStatsInTheLowerLeftCorner) {
    Game::showcustomenemystats(lumenkit::Gfx::LEFT, "Gardener", 30, 3);
    std::vector<std::pair<std::string, std::pair<double, double>>> texts;
    Art::state().textfieldmap.each([&](displayobjects::Print& p) {
        texts.push_back({p.textfield->get_text(), {p.get_x(), p.get_y()}});
    });
    ASSERT_EQ(texts.size(), 3u);
    // Both flags start false, so a text that is never printed fails just like one in the wrong
    // place. A health of 30 is printed as current and full value, "30/30".
    bool name = false, health = false;
    for (const auto& [text, at] : texts) {
        if (text == "Gardener") name = at == std::pair{288.0, 1906.0};
        if (text == "30/30") health = at == std::pair{870.0, 1906.0};
    }
    EXPECT_TRUE(name);
    EXPECT_TRUE(health);
}

} // namespace
