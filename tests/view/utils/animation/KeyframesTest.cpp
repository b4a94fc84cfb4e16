/*
 * Checks how keyframes turn a frame into a value, both one at a time and as a list. A list is
 * filled with add(), put in order and given its end frames by precompute(), and then asked with
 * seek(), which leaves the result in value. The number, point, float array and text kinds are
 * covered, with easing, tangents, holds and cloning.
 */
#include <gtest/gtest.h>

#include "utils/animation/Bezier.h"
#include "utils/animation/FloatArrayKeyframe.h"
#include "utils/animation/FloatKeyframe.h"
#include "utils/animation/Keyframes.h"
#include "utils/animation/PointKeyframe.h"
#include "utils/animation/StringKeyframe.h"

using namespace utils::animation;

namespace {

// Leaves end_frame alone: in a list precompute() fills it in, while a test that uses the keyframe
// by itself sets it.
std::shared_ptr<FloatKeyframe> number(double start, double end, double at) {
    auto k = std::make_shared<FloatKeyframe>(start, end);
    k->start_frame = at;
    return k;
}

// 0 -> 10 over frames 0..10, 10 -> 30 from 10 to 20, a hold of 7 from 20 to the list's end 30.
Keyframes::Ptr threeSpans() {
    // The argument is the list's end frame, which becomes the end of the last keyframe.
    auto list = Keyframes::make(30);
    list->animated = true;
    // Added out of order on purpose, so the seek cases also depend on precompute() sorting them.
    list->add(number(10, 30, 10));
    list->add(number(0, 10, 0));
    // Start 7 and end 99 differ so that a hold, which must give 7, can be told from reaching the
    // end, which gives 99.
    auto held = number(7, 99, 20);
    held->hold = true;
    list->add(held);
    list->precompute();
    return list;
}

struct KeyframeSeekCase {
    double frame, expected;
};

class KeyframesSeekTable : public ::testing::TestWithParam<KeyframeSeekCase> {};

TEST_P(KeyframesSeekTable, GivesTheValueOfTheSpanAtTheFrame) {
    auto list = threeSpans();
    list->seek(GetParam().frame);
    EXPECT_DOUBLE_EQ(numberOf(list->value), GetParam().expected);
}

// Frame 15 is halfway through the second span: 10 + (30 - 10) * 0.5 = 20. Frame -5 lies before the
// first span and takes its start value. From frame 30 on even the held keyframe gives its end
// value.
INSTANTIATE_TEST_SUITE_P(Frames, KeyframesSeekTable,
                         ::testing::Values(KeyframeSeekCase{-5, 0}, KeyframeSeekCase{0, 0},
                                           KeyframeSeekCase{5, 5},
                                           // Between two spans the next one's start wins.
                                           KeyframeSeekCase{10, 10}, KeyframeSeekCase{15, 20},
                                           KeyframeSeekCase{20, 7}, KeyframeSeekCase{29.9, 7},
                                           // At or past the last end: its end value.
                                           KeyframeSeekCase{30, 99}, KeyframeSeekCase{400, 99}));

TEST(KeyframesTest, PrecomputeSortsStablyAndCompletesEndFrames) {
    auto list = Keyframes::make(48);
    list->animated = true;
    auto a = number(1, 1, 5), b = number(2, 2, 5), c = number(3, 3, 0);
    list->add(a);
    list->add(b);
    list->add(c);
    list->precompute();
    ASSERT_EQ(list->keyframes.size(), 3u);
    EXPECT_EQ(list->keyframes[0], c);
    EXPECT_EQ(list->keyframes[1], a);
    EXPECT_EQ(list->keyframes[2], b);
    // An end frame is the next keyframe's start, or the list's end for the last one.
    EXPECT_EQ(c->end_frame, 5);
    // The first of two equal starts is empty and never matched; the second covers the span.
    EXPECT_EQ(a->end_frame, 5);
    EXPECT_EQ(b->end_frame, 48);
    list->seek(6);
    EXPECT_DOUBLE_EQ(numberOf(list->value), 2);
}

// animated is never set here, so seek(9) ignores the keyframe at 5 and the value stays 4.
TEST(KeyframesTest, StaticListKeepsItsFirstValue) {
    auto list = Keyframes::make(10);
    list->add(number(4, 8, 0));
    list->add(number(100, 100, 5));
    list->precompute();
    list->seek(9);
    EXPECT_DOUBLE_EQ(numberOf(list->value), 4);
}

TEST(KeyframesTest, NumbersAreCutAtTheirEndsWhilePointsOvershoot) {
    // At 0.6 this curve eases to about 1.08. The number would be 10.8 and is cut to 10, while the
    // point keeps its x beyond 10.5.
    auto overshoot = std::make_shared<Bezier>("over", utils::Point(0.3, 1.5), utils::Point(0.7, 1));
    auto n = number(0, 10, 0);
    n->end_frame = 10;
    n->hasBezier = true;
    n->bezier = overshoot;
    n->seek(6);
    EXPECT_DOUBLE_EQ(numberOf(n->value), 10);
    n->hasBezier = false;
    n->seek(5);
    EXPECT_DOUBLE_EQ(numberOf(n->value), 5);

    auto p = std::make_shared<PointKeyframe>(utils::Point::make(0, 0), utils::Point::make(10, 0));
    p->end_frame = 10;
    p->hasBezier = true;
    p->bezier = overshoot;
    p->seek(6);
    EXPECT_GT(pointOf(p->value)->x, 10.5);
}

TEST(KeyframesTest, PointFollowsItsTangents) {
    auto p = std::make_shared<PointKeyframe>(utils::Point::make(0, 0), utils::Point::make(10, 0));
    p->hasBezier = true;
    p->bezier = std::make_shared<Bezier>("lin", utils::Point(0.5, 0.5), utils::Point(0.5, 0.5));
    p->bezier->hasTangents = true;
    // Tangents are offsets from their own ends: the control points are (0, 10) and (10, 10).
    // Halfway, x is (3 * 10 + 10) / 8 = 5 and y is (3 * 10 + 3 * 10) / 8 = 7.5.
    p->bezier->out_tangent = utils::Point::make(0, 10);
    p->bezier->in_tangent = utils::Point::make(0, 10);
    p->interpolate(0.5);
    EXPECT_DOUBLE_EQ(pointOf(p->value)->x, 5);
    EXPECT_DOUBLE_EQ(pointOf(p->value)->y, 7.5);
}

TEST(KeyframesTest, FloatArrayWritesItsOwnListAndLeavesItsStart) {
    // The end list is shorter than the start list, and the third number, which has no end, comes
    // out as its start, 0.
    FloatArrayKeyframe k({0, 0, 0}, std::vector<double>{2, 4});
    k.interpolate(0.5);
    EXPECT_EQ(*listOf(k.value), (std::vector<double>{1, 2, 0}));
    EXPECT_EQ(*listOf(k.start_value), (std::vector<double>{0, 0, 0}));
    FloatList written = listOf(k.value);
    k.interpolate(1);
    // The same list object is written again, so whoever keeps a pointer to it sees the new
    // numbers.
    EXPECT_EQ(listOf(k.value), written);
    k.copy_start_value();
    // Start and value must stay separate lists, or the next interpolate would overwrite the start
    // it works from.
    EXPECT_NE(listOf(k.value), listOf(k.start_value));
}

TEST(KeyframesTest, TextAndCloneAndForm) {
    StringKeyframe s("walk0003");
    s.end_frame = 4;
    s.seek(2);
    EXPECT_EQ(std::get<std::string>(s.value), "walk0003");

    auto n = number(1, 2, 3);
    n->bezier = std::make_shared<Bezier>("ease", utils::Point(0.25, 0.1), utils::Point(0.25, 1));
    n->hasBezier = true;
    n->end_frame = 9;
    auto copy = n->clone();
    // The clone gets its own Bezier, yet both point to one easing curve.
    EXPECT_NE(copy->bezier, n->bezier);
    EXPECT_EQ(copy->bezier->easing, n->bezier->easing);
    EXPECT_EQ(copy->end_frame, 9);
    EXPECT_EQ(n->toString(), "Keyframe start/end 3, 9 Value start/end 1, 2 Bezier? ease");

    auto list = threeSpans();
    auto shared = list->clone();
    // Cloning a list is shallower than cloning a keyframe: the keyframe objects are shared, so a
    // change to one shows in both lists.
    EXPECT_EQ(shared->keyframes[0], list->keyframes[0]);
    EXPECT_TRUE(shared->animated);
}

} // namespace
