/*
 * Loads small animation documents through AnimatedAESpriteStandin and checks the bone tree, atlas
 * ownership, timing and placement on the stage. Each test writes its files into the fixture's
 * install, calls loadFromJSON() and then reads the sprite and its manager. Time advances only
 * through update(), by Game's deltatime, so frame numbers follow from the document's 30 frames a
 * second. Screen and Art are shared state and are reset around every test.
 */
#include "support/game/ArtFiles.h"
#include "support/game/GameFixture.h"

#include "elements/display/ExtendedTextureAtlas.h"
#include "game/art/Art.h"
#include "game/ui/Screen.h"
#include "kit/display/Stage.h"
#include "standins/AnimatedAESpriteStandin.h"

namespace {

using displayobjects::AnimatedAESpriteStandin;

// A 60-frame document at 30 frames a second: "body" with "arm" hanging from it.
// Two more layers are each other's parents.
const char* const kDocument =
    R"({"fr": 30, "ip": 0, "op": 60, "w": 600, "h": 400, "markers": [], "assets": [],
        "layers": [{"ind": 1, "nm": "arm", "parent": 2, "ty": 3, "ks": {}},
                   {"ind": 2, "nm": "body", "ty": 3, "ks": {}},
                   {"ind": 3, "nm": "body", "ty": 3, "ks": {}},
                   {"ind": 4, "nm": "left", "parent": 5, "ty": 3, "ks": {}},
                   {"ind": 5, "nm": "right", "parent": 4, "ty": 3, "ks": {}}]})";

class AnimatedAESpriteStandinTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Screen::state().reset();
        // Screen keeps the address of this fixture's own stage, so TearDown() resets Screen while
        // that member still exists.
        Screen::state().stage = &stage;
        Art::state().reset();
    }
    void TearDown() override {
        // A static flag, which would otherwise stay on for later tests.
        AnimatedAESpriteStandin::debugmode = false;
        Art::state().reset();
        Screen::state().reset();
        GameFixture::TearDown();
    }
    void pack(const std::string& folder) {
        artfiles::atlas(install, folder + "/pack.pck");
        useinstall();
    }
    kit::display::Stage stage{3840, 2160};
};

TEST_F(AnimatedAESpriteStandinTest, LoadsDocumentBonesAndOwnPack) {
    pack("data/animations/hero");
    file("data/animations/hero/data.json", kDocument);
    auto s = AnimatedAESpriteStandin::loadFromJSON("data/animations/hero/data.json");
    ASSERT_TRUE(s && s->manager);
    EXPECT_EQ(s->get_totalframes(), 60);
    // The 1080 art set: document sizes halved, the root scaled by two.
    EXPECT_DOUBLE_EQ(s->manager->width, 300);
    // The halved width of 300 times the scale of 2 gives back the document's 600.
    EXPECT_DOUBLE_EQ(s->get_scale(), 2.0);
    EXPECT_DOUBLE_EQ(s->get_rawscale(), 1.0);
    EXPECT_DOUBLE_EQ(s->get_width(), 600);
    ASSERT_EQ(s->manager->layers.size(), 5u);
    // Layers keep document order, while "parent" refers to "ind": arm's parent 2 is the layer at
    // index 1. The second "body" sits at index 2.
    const auto& arm = s->manager->layers[0];
    const auto& body = s->manager->layers[1];
    EXPECT_EQ(arm.spriteTransform->name(), "bone_arm");
    EXPECT_EQ(arm.spriteTransform->parent(), body.spriteTransform.get());
    auto* skeleton = s->root->getChildByName("skeleton");
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(body.spriteTransform->parent(), skeleton);
    const auto& left = s->manager->layers[3];
    const auto& right = s->manager->layers[4];
    // left and right name each other as parent. One link is kept and the other bone hangs from the
    // skeleton, so the tree has no loop.
    EXPECT_EQ(left.spriteTransform->parent(), right.spriteTransform.get());
    EXPECT_EQ(right.spriteTransform->parent(), skeleton);
    EXPECT_TRUE(s->root->getChildByName("display"));
    ASSERT_TRUE(s->textureAtlas);
    EXPECT_TRUE(s->textureAtlas->has("a"));
    EXPECT_FALSE(s->externalTextureAtlas);

    // Held past dispose() to show that an atlas the sprite loaded itself is disposed with it.
    auto atlas = s->textureAtlas;
    s->dispose();
    EXPECT_TRUE(atlas->disposed);
    EXPECT_FALSE(s->manager);
}

TEST_F(AnimatedAESpriteStandinTest, PrefersLanguageVariantAndGivesNullWithoutFile) {
    file("data/graphics/ui/win/intro.json", kDocument);
    file("data/graphics/ui/win/intro_zh.json",
         R"({"fr": 30, "ip": 0, "op": 12, "w": 10, "h": 10, "layers": []})");
    // Language "sc" picks the "_zh" file. The two documents differ in length, so 12 or 60 frames
    // tells which one was read.
    MyLocale::state().currentlanguage = "sc";
    auto given = std::make_shared<elements::ExtendedTextureAtlas>(nullptr);
    auto s = AnimatedAESpriteStandin::loadFromJSON("data/graphics/ui/win/intro.json", given);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_totalframes(), 12);
    EXPECT_TRUE(s->externalTextureAtlas);
    s->dispose();
    // An atlas passed in by the caller is external, and dispose() leaves it alone.
    EXPECT_FALSE(given->disposed);

    // There is no "_fr" file, so the plain document is used.
    MyLocale::state().currentlanguage = "fr";
    EXPECT_EQ(AnimatedAESpriteStandin::loadFromJSON("data/graphics/ui/win/intro.json", given)
                  ->get_totalframes(),
              60);

    AnimatedAESpriteStandin::debugmode = true;
    EXPECT_FALSE(AnimatedAESpriteStandin::loadFromJSON("data/animations/none/data.json"));
    EXPECT_TRUE(logged("No bodymovin json file in data/animations/none/data.json D:"));
    // A file that exists but cannot be parsed also gives null, with its path in the log.
    file("data/animations/bad/data.json", "{ not json");
    EXPECT_FALSE(AnimatedAESpriteStandin::loadFromJSON("data/animations/bad/data.json", given));
    EXPECT_TRUE(logged("data/animations/bad/data.json"));
}

TEST_F(AnimatedAESpriteStandinTest, KeepsTimeCompletesOnceAndDrawsItsRoot) {
    file("data/animations/hero/data.json", kDocument);
    auto s = AnimatedAESpriteStandin::loadFromJSON(
        "data/animations/hero/data.json",
        std::make_shared<elements::ExtendedTextureAtlas>(nullptr));
    ASSERT_TRUE(s);
    int completions = 0;
    s->manager->onComplete = [&] { ++completions; };
    s->set_loop(false);
    // Half a second at 30 frames a second is 15 frames.
    Game::state().deltatime = 0.5;
    s->update();
    EXPECT_EQ(s->get_frame(), 15);
    s->paused = true;
    s->update();
    // While paused, neither update() nor set_frame() moves the animation; the call returns the
    // frame it stayed on.
    EXPECT_EQ(s->set_frame(40), 15);
    s->paused = false;
    // Three updates go from 15 to 60 and finish it; the last two must neither pass 60 nor call
    // onComplete again.
    for (int i = 0; i < 5; ++i) s->update();
    EXPECT_TRUE(s->get_completed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s->get_frame(), 60);
    s->reset();
    EXPECT_FALSE(s->get_completed());
    EXPECT_EQ(s->get_frame(), 0);
    s->set_loop(true);
    // 2.5 seconds are 75 frames, which wrap past 60 to 15. With looping on, the wrap does not
    // count as a completion.
    Game::state().deltatime = 2.5;
    s->update();
    EXPECT_EQ(s->get_frame(), 15);
    EXPECT_EQ(completions, 1);

    s->x = 10;
    Screen::state().halign = 0.5;
    s->halign = 0.25;
    s->draw();
    EXPECT_TRUE(s->attached);
    EXPECT_EQ(s->root->parent(), &stage);
    // A quarter of the 3840 stage is 960, plus the sprite's x of 10.
    EXPECT_FLOAT_EQ(s->root->x(), 970);
    s->remove();
    EXPECT_FALSE(s->attached);
    EXPECT_EQ(s->root->parent(), nullptr);

    s->forcelayerhide("arm");
    // The choice is stored under the layer's name, and the second argument leaves no trace in the
    // map.
    s->forcelayershow("body", "ignored");
    EXPECT_EQ(s->manager->forcedvisible,
              (std::map<std::string, bool>{{"arm", false}, {"body", true}}));
}

} // namespace
