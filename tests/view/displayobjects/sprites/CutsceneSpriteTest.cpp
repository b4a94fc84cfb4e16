/*
 * Checks a sprite that holds several named states and shows one as current. States are added from
 * documents that share one atlas, show picks the current one, and repeated update and draw calls
 * advance it. From there the tests follow what carries over between states: time, markers, the
 * completed flag, and what stays on the stage. They also cover what happens when a state is
 * missing, replaced or just an image.
 */
#include "view/displayobjects/AnimationFixture.h"
#include "support/game/ArtFiles.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "kit/display/Stage.h"

namespace {

using displayobjects::AnimatedAESprite;
using displayobjects::CutsceneSprite;

const std::string kFolder = "data/graphics/cutscenes/hero";

// One second at 30 frames a second, markers at frames 6 and 18.
std::string cutscenedocument() {
    return R"({"fr": 30, "ip": 0, "op": 30, "w": 300, "h": 400, "assets": [], "layers": [],
               "markers": [{"tm": 6, "cm": "blink"}, {"tm": 18, "cm": "nod"}]})";
}

class CutsceneSpriteTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        artfiles::atlas(install, kFolder + "/hero.pck");
        for (const char* s : {"idle", "talking"})
            file(kFolder + "/hero_" + s + ".json", cutscenedocument());
        // At 60 steps a second, one step moves a 30 frame document by half a frame. The step
        // counts below are therefore twice the frame numbers: 20 steps reach frame 10 and 60 steps
        // reach the end.
        Game::state().deltatime = 1.0 / 60;
    }
    void add(const char* state, bool loop = true) {
        hero.addanimatedsprite("hero", state, kFolder + "/hero_" + state + ".json",
                               kFolder + "/hero.pck", loop, 1.0);
    }
    AnimatedAESprite& animation(const char* state) {
        return dynamic_cast<AnimatedAESprite&>(*hero.sprites.at(state));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            hero.update();
            hero.draw();
        }
    }
    CutsceneSprite hero;
};

TEST_F(CutsceneSpriteTest, StatesShareOneAtlasAndShowNothingUntilShown) {
    add("idle");
    add("talking");
    EXPECT_EQ(hero.textures.size(), 1u);
    EXPECT_EQ(animation("idle").textureAtlas, animation("talking").textureAtlas);
    EXPECT_TRUE(animation("idle").externalTextureAtlas);
    frames(3);
    EXPECT_FALSE(animation("idle").attached);
    hero.currentstate = "idle";
    // Drawn directly, the animation gets onto the stage although the sprite was not shown. The
    // sprite's next pass has to take it off again.
    animation("idle").draw();
    frames(1);
    EXPECT_FALSE(animation("idle").attached) << "a hidden current state leaves the screen";
    EXPECT_EQ(animation("idle").get_frame(), 0) << "and does not advance";
}

TEST_F(CutsceneSpriteTest, SyncCarriesTheTimeOverAndWithoutItAStateResumes) {
    add("idle");
    add("talking");
    hero.show("idle");
    frames(20);
    EXPECT_EQ(hero.get_frame(), 10);
    hero.show("talking", true);
    EXPECT_EQ(hero.get_frame(), 10);
    frames(4);
    // talking has moved on to frame 12 by now. Without the sync argument that time is dropped, and
    // idle continues from its own frame 10.
    hero.show("idle");
    EXPECT_EQ(hero.get_frame(), 10) << "idle resumes where it stopped";
    const auto talking = std::dynamic_pointer_cast<AnimatedAESprite>(hero.sprites.at("talking"));
    EXPECT_TRUE(talking->attached) << "the old state stays on the screen";
    hero.remove();
    EXPECT_FALSE(talking->attached);
    // remove forgets the states but keeps the atlas, which is disposed only with the sprite
    // itself.
    EXPECT_FALSE(hero.hasstate("idle"));
    EXPECT_EQ(hero.textures.size(), 1u);
    const auto atlas = hero.textures.begin()->second;
    hero.dispose();
    EXPECT_TRUE(atlas->disposed);
}

TEST_F(CutsceneSpriteTest, AMissingStateHidesTheSpriteAndKeepsTheCurrentOne) {
    add("idle");
    hero.x = 100;
    hero.scale = 0.5;
    hero.show("idle");
    frames(1);
    EXPECT_DOUBLE_EQ(animation("idle").x, 100);
    EXPECT_DOUBLE_EQ(animation("idle").get_rawscale(), 0.5);
    // An unknown name hides the sprite but leaves currentstate alone, so a later show of a known
    // state makes it visible again.
    hero.show("missing");
    EXPECT_FALSE(hero.visible);
    EXPECT_EQ(hero.currentstate, "idle");
    EXPECT_TRUE(logged("A sprite has no state \"missing\"."));
    // Named by the sprite and the cutscene that made it, where it has them.
    hero.name = "hero";
    hero.show("gone");
    EXPECT_TRUE(logged("Sprite \"hero\" has no state \"gone\"."));
    hero.cutscene = "intro_hero";
    hero.show("lost");
    EXPECT_TRUE(logged("Cutscene \"intro_hero\": sprite \"hero\" has no state \"lost\"."));
    EXPECT_EQ(hero.getwidth("missing"), 0);
    EXPECT_TRUE(hero.show("idle").visible);
    hero.addanimatedsprite("hero", "far", kFolder + "/hero_idle.json", "../hero.pck", true, 1);
    EXPECT_FALSE(hero.hasstate("far"));
    EXPECT_TRUE(logged("Atlas ../hero.pck lies outside the game's folders"));
}

TEST_F(CutsceneSpriteTest, ANonLoopingStateRestartsAtItsEndOncePerPass) {
    add("idle", false);
    hero.show("idle");
    // After 59 steps the time is 29.5, which reads as frame 29. Step 60 reaches 30, the end, where
    // completed is set and the frame returns to 0 in one go.
    frames(59);
    EXPECT_FALSE(hero.completed);
    EXPECT_EQ(hero.get_frame(), 29);
    frames(1);
    EXPECT_TRUE(hero.completed);
    EXPECT_EQ(hero.get_frame(), 0) << "it starts over inside the same advance";
    hero.show("idle");
    EXPECT_FALSE(hero.completed) << "show re-arms it without a restart";
    frames(30);
    EXPECT_NEAR(animation("idle").manager->frame, 15, 1e-9);
    EXPECT_FALSE(hero.completed);
    frames(30);
    EXPECT_TRUE(hero.completed) << "the second pass completes again";
    hero.show("idle");
    hero.hide();
    EXPECT_TRUE(hero.completed);
    EXPECT_FALSE(hero.visible);
}

TEST_F(CutsceneSpriteTest, MarkersArriveInOrderAndStayAcrossShow) {
    add("idle");
    add("talking");
    hero.show("idle");
    std::vector<std::string> seen;
    // Forty steps cover 20 frames, enough to pass the markers at 6 and 18 but not to loop. Only
    // changes are recorded, because a marker stays set until the next one.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        if (seen.empty() || seen.back() != hero.marker) seen.push_back(hero.marker);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "blink", "nod"}));
    hero.show("talking");
    EXPECT_EQ(hero.marker, "nod");
}

TEST_F(CutsceneSpriteTest, AnImageStateHasNoPauseAndAReplacedStateIsFreed) {
    hero.sprites["still"] = std::make_shared<displayobjects::LumenkitSprite>(0.0, 0.0, "none");
    hero.show("still");
    EXPECT_FALSE(hero.get_paused());
    // The result is the pause state actually in force, so an image answers false even when asked
    // to pause.
    EXPECT_FALSE(hero.set_paused(true));
    add("idle");
    hero.show("idle");
    EXPECT_TRUE(hero.set_paused(true));
    frames(10);
    EXPECT_EQ(hero.get_frame(), 0);
    // Holding the old animation lets the test look at it after the map has dropped it. It is still
    // on the stage here, since pausing stops time but not drawing.
    const auto old = std::dynamic_pointer_cast<AnimatedAESprite>(hero.sprites.at("idle"));
    EXPECT_TRUE(old->attached);
    add("idle");
    EXPECT_FALSE(old->attached) << "the replaced state leaves the screen";
    EXPECT_TRUE(old->isdisposed());
}

} // namespace
