/*
 * Builds animated sprites from small documents written here as JSON and checks their bones and
 * display tree, clock, scale, glow, forced layers and behaviour after disposal. layer and document
 * compose the text, the fixture stores it in its install next to a pack of images, and
 * loadFromJSON turns the two into a sprite. The sprite's manager holds the layers and the
 * playback, while its root is what goes on the stage. Disposing drops the manager, and later calls
 * must do nothing, even when a callback of the manager itself did the disposing. Further tests
 * load documents that are missing, out of bounds, lacking an image or enormously long.
 */
#include "view/displayobjects/AnimationFixture.h"
#include "support/game/ArtFiles.h"

#include <algorithm>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "dyn/Std.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "kit/display/Image.h"
#include "kit/display/Quad.h"
#include "kit/display/Stage.h"
#include "utils/animation/SuperGlowFilter.h"

namespace {

using displayobjects::AnimatedAESprite;

// A transform that changes nothing: anchor, position and rotation at 0, scale and opacity at 100
// percent. A plain value under "k" is constant in this format, so the layers have no motion of
// their own.
const char* const kTransform =
    R"("ks": {"a": {"k": [0, 0]}, "p": {"k": [0, 0]}, "s": {"k": [100, 100]}, "r": {"k": 0},
              "o": {"k": 100}})";

// The extra text is pasted in raw between two commas, so it must hold at least one whole member
// and no comma at either end. Names are not escaped. Each layer runs from frame 0 to 60, whatever
// range the document around it gives.
std::string layer(int ind, const std::string& name, const std::string& extra) {
    return "{\"ind\": " + std::to_string(ind) + ", \"nm\": \"" + name +
           "\", \"ip\": 0, \"op\": 60, " + extra + ", " + kTransform + "}";
}

// A 60-frame document at 30 frames a second, 600 x 400 in 4K units: "arm" hangs from
// "body"; an image of region "a" under a folder with a space; a solid; two layers that are
// each other's parents.
std::string document() {
    // "parent" refers to another layer's "ind" and not to its place in the list. The markers at 20
    // and 40 lie inside the 60 frames so that a playback test can run across both.
    return R"({"fr": 30, "ip": 0, "op": 60, "w": 600, "h": 400,
        "markers": [{"tm": 20, "cm": "first"}, {"tm": 40, "cm": "second"}],
        "assets": [{"id": "img", "p": "parts/the a.png", "w": 8, "h": 8}], "layers": [)" +
           layer(1, "arm", R"("parent": 2, "ty": 3)") + ", " + layer(2, "body", R"("ty": 3)") +
           ", " + layer(3, "picture", R"("ty": 2, "refId": "img")") + ", " +
           layer(4, "left", R"("parent": 5, "ty": 3)") + ", " +
           layer(5, "right", R"("parent": 4, "ty": 3)") + ", " +
           layer(6, "solid", R"("ty": 1, "sc": "#ff8000", "sw": 40, "sh": 20)") + "]}";
}

class AnimatedAESpriteTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        // The document asks for "parts/the a.png" and the pack holds a region "the-a", so the
        // picture turns up only if the folder and the ending are dropped and the space becomes a
        // hyphen.
        artfiles::atlas(install, "data/animations/hero/pack.pck", "the-a");
        file("data/animations/hero/data.json", document());
    }
    void TearDown() override {
        // debugmode is static, so a test that turns it on would otherwise leave it on for the
        // following ones.
        AnimatedAESprite::debugmode = false;
        AnimationFixture::TearDown();
    }
    // Each call loads the document afresh, so two heroes have playback states of their own and one
    // can be moved without the other.
    AnimatedAESprite::Ptr hero() {
        return AnimatedAESprite::loadFromJSON("data/animations/hero/data.json");
    }
    // The name has to be that of a layer in the document, because the child found for it is
    // dereferenced at once.
    static kit::display::Sprite& display(AnimatedAESprite& s, const std::string& name) {
        auto* list = dynamic_cast<kit::display::Sprite*>(s.root->getChildByName("display"));
        return dynamic_cast<kit::display::Sprite&>(*list->getChildByName("display_" + name));
    }
};

TEST_F(AnimatedAESpriteTest, BuildsBonesByParentAndDrawsTheHighestIndexFirst) {
    auto s = hero();
    ASSERT_TRUE(s && s->manager);
    EXPECT_EQ(s->get_totalframes(), 60);
    EXPECT_DOUBLE_EQ(s->get_layerWidth(), 300) << "the 1080 art set halves the document";
    const auto& layers = s->manager->layers;
    ASSERT_EQ(layers.size(), 6u);
    auto* skeleton = s->root->getChildByName("skeleton");
    EXPECT_EQ(layers[0]->spriteTransform->name(), "bone_arm");
    EXPECT_EQ(layers[0]->spriteTransform->parent(), layers[1]->spriteTransform.get());
    EXPECT_EQ(layers[1]->spriteTransform->parent(), skeleton);
    // Bones nest by parent so that a limb follows its body, while the display sprites stay in one
    // flat list where the layer order alone decides what covers what.
    EXPECT_EQ(layers[0]->spriteDisplay->parent(), layers[1]->spriteDisplay->parent())
        << "display sprites are siblings";
    // One of a parent cycle hangs from the other, that one from the skeleton.
    EXPECT_TRUE(layers[3]->spriteTransform->parent() == skeleton ||
                layers[4]->spriteTransform->parent() == skeleton);
    auto* list = dynamic_cast<kit::display::Sprite*>(s->root->getChildByName("display"));
    ASSERT_EQ(list->numChildren(), 6);
    // Later children are drawn over earlier ones, so layer 6 lies at the back and layer 1 in
    // front.
    EXPECT_EQ(list->getChildAt(0)->name(), "display_solid");
    EXPECT_EQ(list->getChildAt(5)->name(), "display_arm");
    auto& picture = display(*s, "picture");
    ASSERT_EQ(picture.numChildren(), 1) << "region after the folder, spaces as hyphens";
    EXPECT_TRUE(dynamic_cast<kit::display::Image*>(picture.getChildAt(0)));
    auto* quad = dynamic_cast<kit::display::Quad*>(display(*s, "solid").getChildAt(0));
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->color(), 0xFF8000u);
    // A layer of type 3 is a null object: it gives a bone for others to hang from and has nothing
    // to draw.
    EXPECT_EQ(display(*s, "body").numChildren(), 0);
}

TEST_F(AnimatedAESpriteTest, OwnPackIsDisposedAGivenOneIsLeftAndDisposeTwiceDoesNothing) {
    auto s = hero();
    // Keeps the pack alive past the sprite's dispose, so that its flag can still be read.
    auto own = s->textureAtlas;
    EXPECT_FALSE(s->externalTextureAtlas);
    s->dispose();
    EXPECT_TRUE(own->disposed);
    EXPECT_FALSE(s->manager);
    s->dispose();
    s->update();
    s->seek(3);
    s->reset();
    s->draw();
    EXPECT_FALSE(s->attached) << "a disposed sprite is not drawn";
    EXPECT_EQ(s->set_frame(10), 0);

    auto given = std::make_shared<elements::ExtendedTextureAtlas>(nullptr);
    // Handing an atlas over is enough to mark it as external, even with the argument false. The
    // sprite therefore never disposes it, and the same atlas serves both rounds.
    for (bool external : {false, true}) {
        auto g = AnimatedAESprite::loadFromJSON("data/animations/hero/data.json", given, external);
        ASSERT_TRUE(g);
        EXPECT_TRUE(g->externalTextureAtlas);
        g->dispose();
        EXPECT_FALSE(given->disposed);
    }
}

// The game's own code for a language beside the suffix its file carries; the two may differ, as
// with "sc" and "zh", and two languages may share one suffix.
struct VariantCase {
    std::string language, variant;
};

class LanguageVariantTable : public AnimatedAESpriteTest,
                             public ::testing::WithParamInterface<VariantCase> {};

TEST_P(LanguageVariantTable, PrefersTheMappedVariantThenThePlainFile) {
    const VariantCase c = GetParam();
    // No pack is written next to these documents, so an atlas has to be handed in for the load to
    // succeed.
    auto given = std::make_shared<elements::ExtendedTextureAtlas>(nullptr);
    file("data/graphics/ui/win/intro.json", document());
    // The length tells the files apart: the variant has 12 frames and the plain document 60.
    file("data/graphics/ui/win/intro_" + c.variant + ".json",
         R"({"fr": 30, "ip": 0, "op": 12, "w": 10, "h": 10, "markers": [], "assets": [],
             "layers": []})");
    MyLocale::state().currentlanguage = c.language;
    EXPECT_EQ(
        AnimatedAESprite::loadFromJSON("data/graphics/ui/win/intro.json", given)->get_totalframes(),
        12);
    // No file with the suffix "de" was written, so the plain one must be taken. The path is the
    // same as before, so the choice has to follow the language at the time of loading.
    MyLocale::state().currentlanguage = "de";
    EXPECT_EQ(
        AnimatedAESprite::loadFromJSON("data/graphics/ui/win/intro.json", given)->get_totalframes(),
        60);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageVariantTable,
                         ::testing::Values(VariantCase{"sc", "zh"}, VariantCase{"br", "pt"},
                                           VariantCase{"pt", "pt"}, VariantCase{"tc", "tw"},
                                           VariantCase{"fr", "fr"}));

TEST_F(AnimatedAESpriteTest, MissingFilesAndPathsOutsideTheGameGiveNull) {
    AnimatedAESprite::debugmode = true;
    EXPECT_FALSE(AnimatedAESprite::loadFromJSON("data/animations/none/data.json"));
    EXPECT_TRUE(logged("No bodymovin json file in data/animations/none/data.json D:"));
    // Here the document exists but no pack lies beside it, and that alone must be enough to give
    // null.
    file("data/animations/nopack/data.json", document());
    EXPECT_FALSE(AnimatedAESprite::loadFromJSON("data/animations/nopack/data.json"));
    EXPECT_TRUE(logged("data/animations/nopack/pack.pck"));
    // The first path would resolve to data/hero/data.json, still under data, yet it counts as
    // outside just like the absolute one.
    for (const char* path : {"data/animations/../hero/data.json", "/tmp/data.json"}) {
        EXPECT_FALSE(AnimatedAESprite::loadFromJSON(path));
        EXPECT_TRUE(logged(std::string("Animation ") + path + " lies outside"));
    }
}

TEST_F(AnimatedAESpriteTest, PlaysOnTheGameClockAndPauseHoldsSeeksButNotSyncOrReset) {
    auto s = hero();
    std::vector<std::string> markers;
    int completions = 0;
    s->manager->onMarker = [&](const dyn::Value& v) { markers.push_back(v.asString()); };
    s->manager->onComplete = [&] { ++completions; };
    s->set_loop(false);
    Game::state().deltatime = 1.0 / 60;
    // Thirty updates of 1/60 second are half a second, or 15 frames at 30 a second. At double
    // speed the next thirty add 30 more and reach 45, crossing both markers on the way.
    for (int i = 0; i < 30; ++i) s->update();
    EXPECT_NEAR(s->manager->frame, 15, 1e-9);
    s->speedFactor = 2;
    for (int i = 0; i < 30; ++i) s->update();
    EXPECT_NEAR(s->manager->frame, 45, 1e-9);
    EXPECT_EQ(markers, (std::vector<std::string>{"first", "second"}));
    s->paused = true;
    s->update();
    // While paused the setter moves nothing and returns the frame that still holds, 45.
    EXPECT_EQ(s->set_frame(10), 45);
    s->seek(5);
    auto other = hero();
    other->seek(33);
    // Following another sprite works in spite of the pause: the frame becomes the other's 33.
    s->syncwith(*other);
    EXPECT_EQ(s->get_frame(), 33);
    // With true, reset goes to the end of the animation instead of its start, and it lifts the
    // pause as well.
    s->reset(true);
    EXPECT_FALSE(s->paused);
    EXPECT_EQ(s->get_frame(), 60);
    s->reset();
    // Even at normal speed 200 updates are 100 frames, well past the end at 60. The count covers
    // the whole test, so the jump to the end and this run together may report completion just
    // once.
    for (int i = 0; i < 200; ++i) s->update();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(s->get_completed());
}

// A screen leaving from the banner's own callbacks disposes the sprite mid-frame.
TEST_F(AnimatedAESpriteTest, ACallbackThatDisposesItsSpriteEndsTheFrame) {
    Game::state().deltatime = 1.0 / 60;
    for (const bool bymarker : {true, false}) {
        auto s = hero();
        s->set_loop(false);
        // The callbacks capture a plain pointer because a shared one would tie the sprite to its
        // own manager in a circle and keep both alive. The local s holds the sprite while a
        // callback runs.
        AnimatedAESprite* raw = s.get();
        if (bymarker)
            s->manager->onMarker = [raw](const dyn::Value&) { raw->dispose(); };
        else
            s->manager->onComplete = [raw] { raw->dispose(); };
        // At half a frame per update this passes the first marker at 20 and the end at 60. The
        // updates left over after the callback has disposed the sprite must do nothing.
        for (int i = 0; i < 200; ++i) s->update();
        EXPECT_EQ(s->manager, nullptr);
        s->seek(3);
    }
}

TEST_F(AnimatedAESpriteTest, ScalePositionAndDrawingFollowTheScreen) {
    auto s = hero();
    EXPECT_EQ(s->set_scale(1), 2) << "the 1080 art set doubles";
    EXPECT_EQ(s->get_scale(), 2);
    EXPECT_EQ(s->get_rawscale(), 1);
    EXPECT_EQ(s->set_rawscale(0.5), 0.5);
    EXPECT_EQ(s->get_scale(), 1);
    s->remove();
    EXPECT_FALSE(s->attached) << "never drawn: nothing to take off";
    // An alignment is a share of the stage added to the position: 0.5 * 3840 + 100 = 2020 across
    // and 0.5 * 2160 = 1080 down.
    s->halign = s->valign = 0.5;
    s->x = 100;
    auto other = hero();
    s->draw();
    other->draw();
    // Drawing again moves the sprite in front of the other without adding it a second time, so its
    // root becomes child 1 of 2.
    s->draw();
    EXPECT_EQ(stage.numChildren(), 2) << "drawn twice, on once";
    EXPECT_EQ(stage.getChildAt(1), s->root.get());
    EXPECT_FLOAT_EQ(s->root->x(), 2020);
    EXPECT_FLOAT_EQ(s->root->y(), 1080);
    s->remove();
    EXPECT_EQ(s->root->parent(), nullptr);
    EXPECT_EQ(s->set_x(7), 7) << "by name only: the next draw places it again";
}

TEST_F(AnimatedAESpriteTest, GlowOnTwiceReplacesTheFilterAndOffDisposesIt) {
    auto s = hero();
    s->set_glowfilter(true);
    // Holding the first filter here allows its tween to be read after another has taken its place.
    // A tween of 0 means that no pulse is running.
    auto first = std::dynamic_pointer_cast<utils::SuperGlowFilter>(s->root->filter());
    ASSERT_TRUE(first);
    s->set_glowfilter(true);
    auto second = std::dynamic_pointer_cast<utils::SuperGlowFilter>(s->root->filter());
    EXPECT_NE(second, first);
    EXPECT_EQ(first->tween, 0u) << "the first one's pulse is stopped";
    EXPECT_NE(second->tween, 0u);
    EXPECT_FALSE(s->set_glowfilter(false));
    EXPECT_EQ(second->tween, 0u);
    EXPECT_EQ(s->root->filter(), second) << "disposed and left assigned";
}

TEST_F(AnimatedAESpriteTest, ForcedLayersIgnoreTheirFrameRange) {
    auto s = hero();
    s->forcelayerhide("picture");
    // Frame 10 lies inside the picture's range of 0 to 60, so only the force can hide it.
    s->seek(10);
    EXPECT_FALSE(display(*s, "picture").visible());
    s->forcelayershow("picture", "ignored");
    // Frame 59 is still within the range, so what this shows is that the later show overrides the
    // earlier hide.
    s->seek(59);
    EXPECT_TRUE(display(*s, "picture").visible());
}

TEST_F(AnimatedAESpriteTest, AWarpedLayerWithoutItsImageIsSkippedAndToldOnce) {
    // The pack holds only "other" while the layer asks for "gone.png", so the warp has no image to
    // bend.
    artfiles::atlas(install, "data/animations/warp/pack.pck", "other");
    file("data/animations/warp/data.json",
         R"({"fr": 30, "ip": 0, "op": 10, "w": 100, "h": 100, "markers": [],
             "assets": [{"id": "img", "p": "gone.png", "w": 8, "h": 8}], "layers": [)" +
             layer(1, "bent", R"("ty": 2, "refId": "img", "ef": [{"en": 1, "mn": "ADBE BEZMESH",
                   "ef": [{"mn": "ADBE BEZMESH-0001", "v": {"k": [0, 0]}}]}])") +
             "]}");
    auto s = AnimatedAESprite::loadFromJSON("data/animations/warp/data.json");
    ASSERT_TRUE(s);
    // Loading already runs ahead through the animation and this visits the layer once more, so a
    // count of 1 shows that the message is not repeated for each frame.
    s->seek(5);
    const auto told = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Bezier warp mesh is null for bent") != std::string::npos;
    });
    EXPECT_EQ(told, 1);
}

} // namespace

namespace {

// A document's last frame is outside input: loading seeks ahead at most MAXWARMUPFRAMES,
// however long the document says it is.
TEST_F(AnimatedAESpriteTest, AHugeLastFrameDoesNotHoldUpLoading) {
    auto manager = utils::AEAnimationManager::loadDocument(
        "long.json", R"({"fr": 30, "ip": 0, "op": 2e7, "w": 60, "h": 40, "assets": [],
            "markers": [{"tm": 10, "cm": "early"}, {"tm": 1201, "cm": "late"}],
            "layers": [)" +
                         layer(1, "body", R"("ty": 3)") + "]}");
    std::vector<std::string> fired;
    // The callback must be set before fromManager, because that call does the seeking ahead and
    // fires the markers it passes.
    manager->onMarker = [&](const dyn::Value& v) { fired.push_back(dyn::Std::string(v)); };
    auto sprite = AnimatedAESprite::fromManager(manager, nullptr);
    // The run ahead gets past frame 10 but not as far as 1201, so only the early marker fires.
    // Afterwards the manager stands at frame 0 again, ready to play from the start.
    EXPECT_EQ(fired, std::vector<std::string>{"early"});
    EXPECT_DOUBLE_EQ(manager->frame, 0);
}

} // namespace
