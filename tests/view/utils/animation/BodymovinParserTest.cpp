/*
 * Runs animation JSON through the parser and checks the layers, masks, effects, keyframes and
 * markers that come out. Fixture files reach it by two ways: load() calls BodymovinParser directly
 * with a scale, while the fault and limit tests call AEAnimationManager::loadDocument, which turns
 * a bad document into one logged error and an empty animation. Large or deeply nested documents
 * are generated as text instead of stored. The parser's factor and the sprite's debugmode are
 * static, so the tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "support/kit/LogCapture.h"
#include "utils/animation/BodymovinParser.h"
#include "utils/animation/FloatKeyframe.h"
#include "BuildPaths.h"

using utils::AEAnimationManager;
using utils::AnimationLayer;
using utils::BodymovinParser;
using Json = nlohmann::json;
using namespace utils::animation;

namespace {

// A file that can't be opened gives an empty string here, without an error of its own; in load()
// the failure then shows as an exception from Json::parse.
std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(ROLLMIRE_FIXTURES) + "/animation/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Goes round loadDocument, so a fault reaches the test as an exception instead of a logged line,
// and the scale can be chosen.
AEAnimationManager::Ptr load(const std::string& name, double scale = 1) {
    return BodymovinParser::loadFromJSON(Json::parse(fixtureText(name)), scale);
}

// Searches the manager's own list and not the nested animations, and gives the first match when
// names repeat.
AnimationLayer::Ptr layerNamed(const AEAnimationManager& m, const std::string& name) {
    for (const auto& l : m.layers)
        if (l->name == name) return l;
    // The null result is itself used as a check: a layer the parser skipped is not found.
    return nullptr;
}

// Throws std::bad_variant_access when the value holds something other than text, which fails the
// test.
std::string text(const KeyValue& v) { return std::get<std::string>(v); }

TEST(BodymovinParserTest, RemapsBuildImageNamesFromTheirOwnRecord) {
    auto m = load("remaps.json", 0.5);
    EXPECT_EQ(m->width, 500);
    EXPECT_EQ(m->height, 400);
    auto walker = layerNamed(*m, "walker");
    ASSERT_EQ(walker->type, AnimationLayer::SEQUENCE);
    // 30 fps over 60 frames at 15 images a second: 30 names, from the layer's in frame by 2.
    const auto& names = walker->remap_keyframes->keyframes;
    // ASSERT, not EXPECT, because the lines below index up to 29 and a shorter list would be read
    // past its end.
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(text(names[7]->start_value), "walk0007");
    EXPECT_EQ(text(names[29]->start_value), "walk0029");
    EXPECT_EQ(names[0]->start_frame, 4);
    // Each name lasts 30 / 15 = 2 frames, so name 3 starts at 4 + 3 * 2 = 10.
    EXPECT_EQ(names[3]->start_frame, 10);
    EXPECT_FALSE(walker->fixRemapPosition);
    EXPECT_EQ(walker->source_width, 500);
    // The second layer's record says fix_position: it keeps that, not the first record's.
    auto runner = layerNamed(*m, "runner");
    EXPECT_TRUE(runner->fixRemapPosition);
    EXPECT_EQ(runner->remap_keyframes->keyframes.size(), 60u);
    EXPECT_EQ(text(runner->remap_keyframes->keyframes[42]->start_value), "run0042");
    // A record with a parent applies inside that composition only.
    auto face = layerNamed(*m, "face");
    // Stops the test on null, as the nested layers are dereferenced next.
    ASSERT_TRUE(face->subanimation);
    EXPECT_EQ(face->subanimation->layers[0]->type, AnimationLayer::SEQUENCE);
    EXPECT_EQ(text(face->subanimation->layers[0]->remap_keyframes->keyframes[0]->start_value),
              "blink0000");
    // The frame-0 comment is no marker; one without "tm" is, at frame 0.
    ASSERT_EQ(m->markers.size(), 2u);
    // Markers carry their content as a parsed value, so the text is taken out with asString().
    EXPECT_EQ(m->markers[0].value.asString(), "changescene");
    EXPECT_EQ(m->markers[1].frame, 0);
}

TEST(BodymovinParserTest, BuildsNestedCompositionsInDependencyOrder) {
    auto m = load("buildorder.json", 0.5);
    // Reversed assets: Q, P, R, B, A, img; Q pulls P ahead of it, P finds no R yet.
    auto showsA = layerNamed(*m, "showsA");
    // Each step down the nesting is asserted before it is followed: the main layer shows A, whose
    // first layer shows B, whose first layer is the image.
    ASSERT_TRUE(showsA->subanimation);
    auto aUsesB = showsA->subanimation->layers[0];
    ASSERT_TRUE(aUsesB->subanimation);
    auto image = aUsesB->subanimation->layers[0];
    EXPECT_EQ(image->source_name, "hero.arm");
    EXPECT_EQ(image->source_width, 100);
    EXPECT_EQ(image->source_height, 50);
    // The subanimations map is keyed by composition id. B's range starts below 0, so a
    // composition's in frame must not be taken to be 0.
    EXPECT_EQ(m->subanimations.at("B")->in_frame, -10);
    EXPECT_EQ(m->subanimations.at("B")->out_frame, 45);
    EXPECT_EQ(m->subanimations.at("A")->in_frame, 0);
    auto pUsesR = layerNamed(*m, "showsQ")->subanimation->layers[0]->subanimation->layers[0];
    EXPECT_EQ(pUsesR->name, "p_uses_r");
    // P was built before R, so its layer stays in the list but has no nested animation. The debug
    // trace test expects the message for this same case.
    EXPECT_FALSE(pUsesR->subanimation);
    // Two layers showing one composition each own a copy.
    EXPECT_NE(layerNamed(*m, "noty")->subanimation, showsA->subanimation);
    EXPECT_EQ(layerNamed(*m, "noty")->type, AnimationLayer::PRECOMP);
    EXPECT_FALSE(layerNamed(*m, "shape"));
    auto solid = layerNamed(*m, "solid");
    // The colour is held as one integer: 16744448 is 0xFF8000.
    EXPECT_EQ(solid->color, 16744448);
    EXPECT_EQ(solid->source_width, 20);
    EXPECT_EQ(solid->time_stretch, 0);
}

TEST(BodymovinParserTest, ReadsTheFirstMaskWithItsModeAndDropsAnEmptyOne) {
    auto m = load("masks.json", 0.5);
    auto two = layerNamed(*m, "two");
    // Flag and mask object must agree: both are set here, and both are clear for the empty mask
    // below.
    ASSERT_TRUE(two->hasMask && two->mask);
    EXPECT_TRUE(two->mask->invert);
    EXPECT_EQ(*listOf(two->mask->keyframes->value), (std::vector<double>{0, 0, 5, 0, 5, 10}));
    // "s" toggles the inversion; keyframes read in order of "t", the last one only ends the list.
    auto sub = layerNamed(*m, "subtract");
    EXPECT_FALSE(sub->mask->invert);
    EXPECT_TRUE(sub->mask->keyframes->animated);
    // The list is asserted to hold two entries before [0] and [1] are read. The entry at frame 20
    // became end_frame and not a third keyframe.
    ASSERT_EQ(sub->mask->keyframes->keyframes.size(), 2u);
    EXPECT_EQ(sub->mask->keyframes->end_frame, 20);
    EXPECT_EQ(sub->mask->keyframes->keyframes[0]->start_frame, 0);
    EXPECT_TRUE(sub->mask->keyframes->keyframes[1]->hasBezier);
    auto empty = layerNamed(*m, "empty");
    EXPECT_FALSE(empty->hasMask);
    EXPECT_FALSE(empty->mask);
}

TEST(BodymovinParserTest, ReadsBothEffectsAndSkipsTheRest) {
    auto m = load("effects.json");
    auto skewed = layerNamed(*m, "skewed");
    ASSERT_TRUE(skewed->secondTransformEffect);
    EXPECT_FALSE(skewed->bezierWarpEffect);
    auto& st = *skewed->secondTransformEffect;
    // The transform values are read after precompute(), while the warp's values below are read
    // straight from the parse.
    st.precompute();
    EXPECT_EQ(pointOf(st.scale->value)->x, 100);
    EXPECT_EQ(numberOf(st.skew->value), 30);
    EXPECT_EQ(numberOf(st.skew_axis->value), 90);
    EXPECT_EQ(pointOf(st.position->value)->y, 60);
    auto warped = layerNamed(*m, "warped");
    ASSERT_TRUE(warped->bezierWarpEffect);
    auto& w = *warped->bezierWarpEffect;
    EXPECT_EQ(pointOf(w.bottomRight->vertex->value)->y, 80);
    EXPECT_EQ(pointOf(w.topLeft->tangentLeft->value)->x, -5);
    // The handle's list exists even when it holds no keyframes, so it can be read without a null
    // check.
    EXPECT_TRUE(w.topRight->tangentLeft->keyframes.empty());
}

TEST(BodymovinParserTest, PropertyReadingRules) {
    // parsePropValue and parsePropMulti are called without loadFromJSON here, so the static factor
    // they scale by is set by hand.
    BodymovinParser::factor = 0.5;
    Keyframes scaled(10), plain(10), statics(10), handles(10);
    BodymovinParser::parsePropValue(
        Json::parse(R"({"a":1,"k":[{"t":0,"s":[12.7],"e":[-3.7],"h":1.9}]})"), scaled);
    // Keyframe numbers lose their fraction towards zero before scaling: 12.7 becomes 12 and then
    // 6, and -3.7 becomes -3 and then -1.5. Scaling first, or rounding down, would give other
    // results.
    EXPECT_EQ(numberOf(scaled.keyframes[0]->start_value), 6);
    EXPECT_EQ(numberOf(scaled.keyframes[0]->end_value), -1.5);
    EXPECT_TRUE(scaled.keyframes[0]->hold);
    BodymovinParser::parsePropValue(Json::parse(R"({"k":12.7})"), statics);
    // A static number keeps its fraction: 12.7 * 0.5 = 6.35.
    EXPECT_EQ(numberOf(statics.value), 6.35);
    BodymovinParser::parsePropValue(Json::parse(R"({"a":true,"k":[100]})"), plain);
    // Although "a" says animated, a list of bare numbers yields no keyframes and leaves the
    // property static.
    EXPECT_TRUE(plain.keyframes.empty());
    EXPECT_FALSE(plain.animated);
    // Plain-number handles in a one-dimensional property give a linear span.
    BodymovinParser::parsePropValue(
        Json::parse(R"({"a":1,"k":[{"t":0,"s":[0],"o":{"x":0.833,"y":0.1},"i":{"x":0.2,"y":1}}]})"),
        handles);
    EXPECT_FALSE(handles.keyframes[0]->hasBezier);

    Keyframes curve(10), straight(10), point(10);
    BodymovinParser::parsePropMulti(
        Json::parse(
            R"({"a":1,"k":[{"t":0,"s":[0,0],"e":[100,0],"o":{"x":0.3,"y":0},"i":{"x":0.7,"y":1},"to":[40,10],"ti":[0,0]}]})"),
        curve);
    // The move runs along y = 0 and the out tangent [40, 10] leaves that line, so the path bends
    // and the tangents are kept. They are scaled like positions: 40 * 0.5 = 20.
    EXPECT_TRUE(curve.keyframes[0]->bezier->hasTangents);
    EXPECT_EQ(curve.keyframes[0]->bezier->out_tangent->x, 20);
    BodymovinParser::parsePropMulti(
        Json::parse(
            R"({"a":1,"k":[{"t":0,"s":[0,0],"e":[100,0],"o":{"x":[0.3],"y":[0]},"i":{"x":0.7,"y":1},"to":[40,0],"ti":[0,0]}]})"),
        straight);
    // Here the tangent [40, 0] lies on the line from start to end, so it adds no bend and
    // hasTangents stays false. The bezier is still there for the timing.
    EXPECT_FALSE(straight.keyframes[0]->bezier->hasTangents);
    BodymovinParser::parsePropMulti(Json::parse(R"({"k":[100,200,0]})"), point);
    EXPECT_EQ(pointOf(point.value)->y, 100);
    // Back to 1, since the factor is static and would otherwise scale what later tests parse
    // directly.
    BodymovinParser::factor = 1;
}

// The key is the name the error must quote, which need not be a layer property: a bad frame rate
// is reported as "fps".
struct FaultCase {
    const char* file;
    const char* key;
};

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTable, GivesOneErrorNamingFileAndKeyAndAnEmptyAnimation) {
    testsupport::LogCapture log;
    auto m = AEAnimationManager::loadDocument(GetParam().file, fixtureText(GetParam().file));
    // A failed load still returns a manager, never null in these cases, so a caller can tell it by
    // its empty layer list.
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->layers.empty());
    auto errors = log.lines(testsupport::LogCapture::Channel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().file), std::string::npos) << errors[0];
    // The key is searched for with its quotes, so that letters inside another word of the message
    // don't count as a match.
    EXPECT_NE(errors[0].find(std::string("\"") + GetParam().key + "\""), std::string::npos)
        << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTable,
                         ::testing::Values(FaultCase{"fault_nolayers.json", "layers"},
                                           FaultCase{"fault_badcomment.json", "cm"},
                                           FaultCase{"fault_noframerate.json", "fps"},
                                           FaultCase{"fault_hugefps.json", "fps"},
                                           FaultCase{"fault_wrongkind.json", "ks"}));

// A document of solid layers, each of the main list a use of composition "c" when the
// composition has layers of its own.
std::string layered(int main, int nested) {
    // The extra text lands straight after "ty":, so it has to begin with the type number and may
    // go on with more fields, as in 1, "sc": "#ffffff".
    auto solids = [](int n, const char* extra) {
        std::string out;
        for (int i = 1; i <= n; ++i)
            out += std::string(i > 1 ? "," : "") + R"({"ind": )" + std::to_string(i) +
                   R"(, "ty": )" + extra +
                   R"(, "ip": 0, "op": 10, "ks": {"a": {"k": [0, 0]}, "p": {"k": [0, 0]},
                   "s": {"k": [100, 100]}, "r": {"k": 0}, "o": {"k": 100}}})";
        return out;
    };
    // With nested at 0 the asset list stays empty, and the main layers are then solids without a
    // refId.
    const std::string assets =
        nested ? R"({"id": "c", "layers": [)" + solids(nested, R"(1, "sc": "#ffffff")") + "]}" : "";
    return R"({"fr": 30, "ip": 0, "op": 10, "w": 10, "h": 10, "markers": [], "assets": [)" +
           assets + R"(], "layers": [)" +
           solids(main, nested ? R"(0, "refId": "c")" : R"(1, "sc": "#ffffff")") + "]}";
}

TEST(BodymovinParserTest, ADocumentPastItsLimitsOrNotJsonSaysWhyNamingTheFile) {
    // The limit is inclusive: exactly MAXLAYERS layers load, and one more is refused.
    const int most = BodymovinParser::MAXLAYERS;
    EXPECT_EQ(AEAnimationManager::loadDocument("most.json", layered(most, 0))->layers.size(),
              static_cast<std::size_t>(most));
    // The nested case has only 20 layers in its main list, yet 20 + 20 * 30 = 620 in total. The
    // oversized text is all spaces, so the size message shows that length is checked before
    // parsing. The cut-off text is 10 characters long, hence column 11. The last text needs the x
    // delimiter because its )" would end a plain raw string.
    const struct {
        std::string text, why;
    } cases[] = {
        {layered(most + 1, 0), "more than 500 layers"},
        // 20 uses of a composition of 30 layers build 620.
        {layered(20, 30), "more than 500 layers"},
        {std::string(AEAnimationManager::MAXDOCUMENTBYTES + 1, ' '), "larger than 8388608 bytes"},
        {R"({"fr": 30,)", "parse error at line 1, column 11"},
        {"[]", R"x(missing or wrong key "(document)")x"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the count of one error covers that case alone.
        testsupport::LogCapture log;
        auto m = AEAnimationManager::loadDocument("mod/big.json", c.text);
        EXPECT_TRUE(m->layers.empty()) << c.why;
        const auto errors = log.lines(testsupport::LogCapture::Channel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.why;
        EXPECT_NE(errors[0].find("Animation mod/big.json: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
    }
}

// A chain of n compositions, each using the next once; the last holds a solid.
std::string chained(int n) {
    const std::string ks = R"("ks": {"a": {"k": [0, 0]}, "p": {"k": [0, 0]},
        "s": {"k": [100, 100]}, "r": {"k": 0}, "o": {"k": 100}})";
    // Builds a layer that shows composition c followed by the number i.
    auto use = [&](int i) {
        return R"({"ind": 1, "ty": 0, "refId": "c)" + std::to_string(i) +
               R"(", "ip": 0, "op": 10, )" + ks + "}";
    };
    // For n = 2 the main layer uses c0, c0 uses c1 and c1 holds the solid. use(i + 1) is left out
    // for the last composition, as its id would not exist.
    std::string assets;
    for (int i = 0; i < n; ++i)
        assets +=
            std::string(i ? "," : "") + R"({"id": "c)" + std::to_string(i) + R"(", "layers": [)" +
            (i + 1 < n ? use(i + 1)
                       : R"({"ind": 1, "ty": 1, "sc": "#ffffff", "ip": 0, "op": 10, )" + ks + "}") +
            "]}";
    return R"({"fr": 30, "ip": 0, "op": 10, "w": 10, "h": 10, "markers": [], "assets": [)" +
           assets + R"(], "layers": [)" + use(0) + "]}";
}

// Each level of a nesting is copied into the one above: past MAXDEPTH levels the document is
// refused before any is built, at the cost of walking that many, however long the chain.
TEST(BodymovinParserTest, NestingPastItsDepthIsRefusedNamingTheFile) {
    const int most = BodymovinParser::MAXDEPTH;
    auto deepest = AEAnimationManager::loadDocument("deep.json", chained(most));
    // layers holds just the top list, which is one layer however deep the chain goes.
    ASSERT_EQ(deepest->layers.size(), 1u);
    // layercount() takes in the nested layers: one in each of the chain's compositions plus the
    // one in the main list.
    EXPECT_EQ(deepest->layercount(), most + 1);
    // One level over tests the edge of the limit; 20000 tests that a very long chain ends in the
    // same message.
    for (const int levels : {most + 1, 20000}) {
        testsupport::LogCapture log;
        auto m = AEAnimationManager::loadDocument("mod/deep.json", chained(levels));
        EXPECT_TRUE(m->layers.empty()) << levels;
        const auto errors = log.lines(testsupport::LogCapture::Channel::Error);
        ASSERT_EQ(errors.size(), 1u) << levels;
        EXPECT_EQ(errors[0], "Animation mod/deep.json: compositions nested more than " +
                                 std::to_string(most) + " deep");
    }
}

// A precomposition without an id is built under "null", not looked up past the asset list.
TEST(BodymovinParserTest, PrecompositionWithoutIdLoads) {
    auto m =
        AEAnimationManager::loadDocument("precomp_noid.json", fixtureText("precomp_noid.json"));
    ASSERT_TRUE(m);
    // The map's key is the text "null", not an empty string.
    EXPECT_EQ(m->subanimations.count("null"), 1u);
}

TEST(BodymovinParserTest, DebugTraceNamesWhatItSkips) {
    testsupport::LogCapture log;
    load("effects.json");
    load("buildorder.json");
    // With debugmode off, the same two files must log nothing on any channel, so the messages
    // found below come from the trace.
    EXPECT_TRUE(log.lines().empty());
    displayobjects::AnimatedAESprite::debugmode = true;
    load("effects.json");
    load("buildorder.json");
    // Switched off before the checks, as the flag is static and other tests count log lines.
    displayobjects::AnimatedAESprite::debugmode = false;
    std::string all = log.text();
    EXPECT_NE(all.find("Unknown second transform property ADBE Geometry2-0099"), std::string::npos);
    EXPECT_NE(all.find("Unknown bezier warp property ADBE BEZMESH-0013"), std::string::npos);
    // This property is passed over in silence, unlike 0013 above; the "Wiggle" check below works
    // the same way.
    EXPECT_EQ(all.find("ADBE BEZMESH-0014"), std::string::npos);
    EXPECT_NE(all.find("Unknown effect ADBE Glow"), std::string::npos);
    EXPECT_EQ(all.find("Wiggle"), std::string::npos);
    EXPECT_NE(all.find("Unknown layer type 4"), std::string::npos);
    EXPECT_NE(all.find("Subanimation R does not exist"), std::string::npos);
}

} // namespace
