/*
 * Builds small animation documents as JSON, loads them, wires their layers to display objects and
 * checks what each layer shows at a given frame. play() is the common path: it sets the art scale,
 * loads the document, and wires the manager to a sprite tree that the fixture holds. The tests
 * then seek to a frame and read visibility, matrices, nested frames, skews and masks from the
 * layers. The last test uses a mask alone, without a manager.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kit/display/Mesh.h"
#include "view/utils/animation/AnimationWiring.h"
#include "utils/animation/BodymovinParser.h"
#include "utils/animation/FloatArrayKeyframe.h"

using utils::AEAnimationManager;
using utils::AnimationLayer;
using Json = nlohmann::json;

namespace {

constexpr double PI = 3.141592653589793;

// A document of one composition; each layer gets the transform given, or a neutral one.
Json withTransforms(Json layers) {
    // Neutral means anchor and position at 0, no rotation, and scale and opacity at 100, as both
    // are percentages. Layers that bring their own transform are left as they are.
    for (Json& l : layers)
        if (!l.contains("ks"))
            l["ks"] = {{"a", {{"k", {0, 0}}}},
                       {"p", {{"k", {0, 0}}}},
                       {"s", {{"k", {100, 100}}}},
                       {"r", {{"k", 0}}},
                       {"o", {{"k", 100}}}};
    return layers;
}

// Nested compositions have layers of their own inside the assets, which need the same filling in.
// The result runs at 30 frames a second from frame 0 to 60.
Json document(Json layers, Json assets = Json::array()) {
    layers = withTransforms(layers);
    for (Json& a : assets) a["layers"] = withTransforms(a["layers"]);
    return {{"fr", 30},         {"ip", 0},         {"op", 60},
            {"w", 100},         {"h", 100},        {"markers", Json::array()},
            {"assets", assets}, {"layers", layers}};
}

class AnimationLayerTest : public ::testing::Test {
protected:
    // Wiring works with the static screen state, so it must not carry over into the next test.
    void TearDown() override { Screen::state().reset(); }
    AEAnimationManager::Ptr play(const Json& doc, bool use4k) {
        // The scale has to be chosen before loading, because position values are stored already
        // scaled.
        AnimationWiring::use4k(use4k);
        manager = AEAnimationManager::loadFromJSON(doc);
        root = AnimationWiring::wire(*manager);
        return manager;
    }
    AEAnimationManager::Ptr manager;
    // Held so that the wired tree lives as long as the test uses it.
    std::shared_ptr<kit::display::Sprite> root;
};

TEST_F(AnimationLayerTest, WindowIncludesBothEndsAndForcingWins) {
    // Lists are written as Json::array because the library turns a brace list made up of pairs
    // that start with a string into an object.
    play(document(Json::array({{{"ind", 1}, {"ty", 3}, {"nm", "a"}, {"ip", 10}, {"op", 20}},
                               {{"ind", 2}, {"ty", 3}, {"nm", "a"}, {"ip", 10}, {"op", 20}}})),
         true);
    auto& layer = *manager->layers[0];
    for (auto [frame, shown] :
         {std::pair{10.0, true}, {20.0, true}, {9.99, false}, {20.0001, false}}) {
        // Visibility is worked out during the seek, so each frame has to be sought before it is
        // read.
        manager->seek(frame);
        EXPECT_EQ(layer.spriteDisplay->visible(), shown) << frame;
    }
    // Two layers share this name; just the first is forced. Frame 5 lies outside the window of
    // both, so the second shows what happens without forcing.
    manager->forceLayerShow("a");
    manager->seek(5);
    EXPECT_TRUE(layer.spriteDisplay->visible());
    EXPECT_FALSE(manager->layers[1]->spriteDisplay->visible());
    manager->forceLayerHide("a");
    // Frame 15 is inside the window, yet the forced hiding wins.
    manager->seek(15);
    EXPECT_FALSE(layer.spriteDisplay->visible());
    // An unknown name must be tolerated without effect.
    manager->forceLayerShow("nobody");
}

TEST_F(AnimationLayerTest, TransformValuesComeBackWhateverTheArtSet) {
    Json ks = {{"a", {{"k", {10, 20}}}},
               {"p", {{"k", {300, 400}}}},
               {"s", {{"k", {100, 50}}}},
               {"r", {{"k", 90}}},
               {"o", {{"k", 50}}}};
    for (bool use4k : {true, false}) {
        play(document(Json::array(
                 {{{"ind", 1}, {"ty", 3}, {"nm", "t"}, {"ip", 0}, {"op", 60}, {"ks", ks}}})),
             use4k);
        manager->seek(0);
        auto& layer = *manager->layers[0];
        // Half-size art halves lengths: the position of 300 is 150. Angles, scales and opacity
        // stay the same, with 90 degrees read as pi / 2 and 50 percent as 0.5.
        double k = use4k ? 1 : 0.5;
        EXPECT_FLOAT_EQ(layer.spriteTransform->rotation(), PI / 2);
        EXPECT_FLOAT_EQ(layer.spriteTransform->scaleX(), 1);
        EXPECT_FLOAT_EQ(layer.spriteTransform->scaleY(), 0.5);
        EXPECT_FLOAT_EQ(layer.spriteTransform->x(), 300 * k);
        EXPECT_FLOAT_EQ(layer.spriteDisplay->alpha(), 0.5);
        // The display carries the bone's whole matrix: the anchor lands on the position.
        EXPECT_NEAR(layer.spriteDisplay->transformationMatrix().transformX(10 * k, 20 * k), 300 * k,
                    1e-3);
    }
}

TEST_F(AnimationLayerTest, ChildFollowsItsParentButKeepsItsOpacity) {
    // Position runs from 0 to 100 and opacity from 100 to 0 over frames 0 to 10; the closing
    // keyframe has a time and no values, as the one before it holds the end values.
    Json parentKs = {
        {"a", {{"k", {0, 0}}}},
        {"p",
         {{"a", 1}, {"k", Json::array({{{"t", 0}, {"s", {0, 0}}, {"e", {100, 0}}}, {{"t", 10}}})}}},
        {"s", {{"k", {100, 100}}}},
        {"r", {{"k", 0}}},
        {"o", {{"a", 1}, {"k", Json::array({{{"t", 0}, {"s", {100}}, {"e", {0}}}, {{"t", 10}}})}}}};
    play(document(Json::array(
             {{{"ind", 1}, {"ty", 3}, {"nm", "parent"}, {"ip", 0}, {"op", 60}, {"ks", parentKs}},
              {{"ind", 2}, {"ty", 3}, {"nm", "child"}, {"parent", 1}, {"ip", 0}, {"op", 60}}})),
         true);
    // Half way, the parent stands at 50 with alpha 0.5. The child, tied by the parent's ind, takes
    // over the place but not the fading.
    manager->seek(5);
    auto& child = *manager->layers[1];
    EXPECT_FLOAT_EQ(child.spriteDisplay->x(), 50);
    EXPECT_FLOAT_EQ(child.spriteDisplay->alpha(), 1);
    EXPECT_FLOAT_EQ(manager->layers[0]->spriteDisplay->alpha(), 0.5);
}

TEST_F(AnimationLayerTest, NestedAnimationFollowsStartFrameAndTimeRemap) {
    Json inner = Json::array(
        {{{"id", "inner"},
          {"layers", Json::array({{{"ind", 1}, {"ty", 3}, {"nm", "n"}, {"ip", 0}, {"op", 60}}})}}});
    // Keyframed values are whole numbers; a static one keeps its fraction.
    Json remap = {{"k", 0.5}};
    play(document(Json::array({{{"ind", 1},
                                {"ty", 0},
                                {"nm", "plain"},
                                {"refId", "inner"},
                                {"st", 5},
                                {"ip", 0},
                                {"op", 60}},
                               {{"ind", 2},
                                {"ty", 0},
                                {"nm", "remapped"},
                                {"refId", "inner"},
                                {"st", 5},
                                {"ip", 30},
                                {"op", 60},
                                {"tm", remap}}}),
                  inner),
         true);
    manager->seek(12);
    // The plain copy runs at the outer frame less its own start: 12 - 5 = 7.
    EXPECT_NEAR(manager->layers[0]->subanimation->frame, 7, 1e-9);
    // Outside its window, the remapped copy still moves: 0.5 s at 30 fps minus the start.
    EXPECT_NEAR(manager->layers[1]->subanimation->frame, 15 - 5, 1e-9);
}

// The skew and its axis are in degrees, the expected results in radians.
struct SkewCase {
    double skew, axis;
    bool use4k;
    double skewX, skewY;
};

// Takes the fixture as its base for play() and adds the parameter interface on the side, since
// TestWithParam would bring a second test base class.
class SkewTable : public AnimationLayerTest, public ::testing::WithParamInterface<SkewCase> {};

TEST_P(SkewTable, SkewsAboutItsAxis) {
    const SkewCase& c = GetParam();
    Json params = Json::array({{{"mn", "ADBE Geometry2-0005"}, {"v", {{"k", c.skew}}}},
                               {{"mn", "ADBE Geometry2-0006"}, {"v", {{"k", c.axis}}}},
                               {{"mn", "ADBE Geometry2-0003"}, {"v", {{"k", 1}}}}});
    Json layer = {
        {"ind", 1},  {"ty", 3},
        {"nm", "s"}, {"ip", 0},
        {"op", 60},  {"ef", Json::array({{{"en", 1}, {"mn", "ADBE Geometry2"}, {"ef", params}}})}};
    play(document(Json::array({layer})), c.use4k);
    auto& effect = *manager->layers[0]->secondTransformEffect;
    // Stored values are the document's at the art scale; the 1080 case stores them halved.
    effect.skew->keyframes[0]->value = c.skew * (c.use4k ? 1 : 0.5);
    // No seek is made, so the current values are set by hand as well as the keyframe, and the
    // sprite is updated directly.
    effect.skew->value = effect.skew->keyframes[0]->value;
    effect.skew_axis->value = c.axis;
    effect.updateSpriteTransform();
    EXPECT_NEAR(effect.sprite->skewX(), c.skewX, 1e-6);
    EXPECT_NEAR(effect.sprite->skewY(), c.skewY, 1e-6);
    EXPECT_FLOAT_EQ(effect.sprite->scaleX(), 1);
}

// An axis of 90 puts the whole angle into skewX. At 45 it is split: 20 degrees is 0.349066, times
// 0.707107 gives 0.246827, with opposite signs. An axis of 0 gives no skew. In the last case the
// stored 15 must come out as 30 degrees, 0.523599 * 0.707107 = 0.370240, so the art scale is
// undone for angles.
INSTANTIATE_TEST_SUITE_P(Skews, SkewTable,
                         ::testing::Values(SkewCase{30, 90, true, 0.5235987755982988, 0},
                                           SkewCase{20, 45, true, 0.246827, -0.246827},
                                           SkewCase{30, 0, true, 0, 0}, SkewCase{0, 60, true, 0, 0},
                                           SkewCase{30, 45, false, 0.370240, -0.370240}));

TEST_F(AnimationLayerTest, DisplayTakesTheEffectSpritesMatrix) {
    // The layer's own transform is neutral, so the 40 found on the display can come only from the
    // effect.
    Json params = Json::array({{{"mn", "ADBE Geometry2-0002"}, {"v", {{"k", {40, 0}}}}}});
    play(document(Json::array(
             {{{"ind", 1},
               {"ty", 3},
               {"nm", "s"},
               {"ip", 0},
               {"op", 60},
               {"ef", Json::array({{{"en", 1}, {"mn", "ADBE Geometry2"}, {"ef", params}}})}}})),
         true);
    manager->seek(0);
    EXPECT_FLOAT_EQ(manager->layers[0]->spriteDisplay->x(), 40);
}

TEST_F(AnimationLayerTest, MaskRebuildsOnlyOnChangeAndFreesTheMeshItReplaces) {
    Json square = {{"v", {{0, 0}, {20, 0}, {20, 20}, {0, 20}}}};
    Json wide = {{"v", {{0, 0}, {40, 0}, {40, 20}, {0, 20}}}};
    // The path stays a square from frame 0 to 10 and widens from 10 to 20, which gives one stretch
    // without change and one with it.
    Json pt = {{"a", 1},
               {"k", Json::array({{{"t", 0}, {"s", {square}}, {"e", {square}}},
                                  {{"t", 10}, {"s", {square}}, {"e", {wide}}},
                                  {{"t", 20}}})}};
    play(document(Json::array({{{"ind", 1},
                                {"ty", 3},
                                {"nm", "m"},
                                {"ip", 0},
                                {"op", 60},
                                {"hasMask", true},
                                {"masksProperties", Json::array({{{"inv", 1}, {"pt", pt}}})}}})),
         true);
    auto& shown = *manager->layers[0]->spriteDisplay;
    manager->seek(1);
    // Holding the mask keeps it alive after it is replaced, so that its disposal can be checked.
    std::shared_ptr<kit::display::DisplayObject> first = shown.mask();
    ASSERT_TRUE(first);
    EXPECT_TRUE(shown.maskInverted());
    manager->seek(5);
    // Frames 1 and 5 give the same points, so the same mesh object must still be in place, not an
    // equal new one.
    EXPECT_EQ(shown.mask(), first);
    manager->seek(15);
    EXPECT_NE(shown.mask(), first);
    // The replaced mesh has to be disposed by the layer, or each change of shape would leave one
    // behind.
    EXPECT_TRUE(first->disposed());
    auto mesh = std::dynamic_pointer_cast<kit::display::Mesh>(shown.mask());
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->evenOddFill());
    // Half way between the two shapes the second corner is at (20 + 40) / 2 = 30. Four points make
    // two triangles, hence six indices.
    EXPECT_FLOAT_EQ(mesh->vertexX(1), 30);
    EXPECT_EQ(mesh->numIndices(), 6);
}

TEST(LayerMaskTest, PointsReversedAndTooFewPointsCoverNothing) {
    auto mask = std::make_shared<utils::LayerMask>(nullptr);
    // Points are stored flat, as x and y in turn.
    mask->keyframes->add(std::make_shared<utils::animation::FloatArrayKeyframe>(
        std::vector<double>{0, 0, 10, 0, 10, 10}));
    mask->precompute();
    // The points change order but each keeps its x before its y: (0, 0), (10, 0), (10, 10) becomes
    // (10, 10), (10, 0), (0, 0).
    EXPECT_EQ(*mask->pointsReversed(), (std::vector<double>{10, 10, 10, 0, 0, 0}));
    // Two points enclose no area; the result is still a mesh, just without triangles.
    EXPECT_EQ(utils::LayerMask::meshFromPath({0, 0, 10, 0})->numIndices(), 0);
    auto clone = mask->clone();
    // A copy starts dirty and without a last value, so it cannot mistake the source's shape for
    // one it has already built.
    EXPECT_TRUE(clone->dirty);
    EXPECT_FALSE(clone->last_value);
}

} // namespace
