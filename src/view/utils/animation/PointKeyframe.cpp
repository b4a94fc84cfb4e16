/*
 * Moves a point from a start to an end value, on a straight line or, when the bezier has both
 * tangents, along a cubic curve. Both routes rest on pointInLine, which the curve applies six
 * times.
 */
#include "utils/animation/PointKeyframe.h"

#include "dyn/ClassBuilder.h"

namespace utils::animation {

// A null end is stored as an empty KeyValue, and interpolate then leaves value as it was.
PointKeyframe::PointKeyframe(PointPtr start, PointPtr end)
    : Keyframe(start, end ? KeyValue(end) : KeyValue()) {}

Keyframe::Ptr PointKeyframe::clone() const {
    return withSpanOf(std::make_shared<PointKeyframe>(pointOf(start_value), pointOf(end_value)));
}

// t is not clamped: from x 10 to x 20, a t of 1.2 gives 22.
PointPtr PointKeyframe::pointInLine(const utils::Point& a, const utils::Point& b, double t) {
    return utils::Point::make(a.x - (a.x - b.x) * t, a.y - (a.y - b.y) * t);
}

PointPtr PointKeyframe::pointInCubicCurve(const utils::Point& p0, const utils::Point& p1,
                                          const utils::Point& p2, const utils::Point& p3,
                                          double t) {
    // De Casteljau's scheme: three lines, then two, then one. For x values 0, 0, 10, 10 and t 0.5
    // the steps are 0, 5, 10, then 2.5, 7.5, then 5.
    PointPtr q0 = pointInLine(p0, p1, t), q1 = pointInLine(p1, p2, t), q2 = pointInLine(p2, p3, t);
    PointPtr r0 = pointInLine(*q0, *q1, t), r1 = pointInLine(*q1, *q2, t);
    return pointInLine(*r0, *r1, t);
}

void PointKeyframe::interpolate(double progress) {
    PointPtr s = pointOf(start_value), e = pointOf(end_value);
    if (!s || !e) return;
    if (hasBezier && bezier->hasTangents && bezier->out_tangent && bezier->in_tangent) {
        // Each tangent is an offset from its own end point: a start x of 10 and an out tangent x
        // of 5 put the control point at 15.
        utils::Point c1(s->x + bezier->out_tangent->x, s->y + bezier->out_tangent->y);
        utils::Point c2(e->x + bezier->in_tangent->x, e->y + bezier->in_tangent->y);
        value = pointInCubicCurve(*s, c1, c2, *e, progress);
    } else {
        value = pointInLine(*s, *e, progress);
    }
}

const dyn::Class& PointKeyframe::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<PointKeyframe>("utils.animation.PointKeyframe", &Keyframe::reflection())
            .build();
    return cls;
}

} // namespace utils::animation
