/*
 * Turns the JSON of animated numbers, points, mask paths and two layer effects into Keyframes
 * lists. The property readers take the list's flags first and then look at "k": a plain value
 * becomes a single keyframe, while keyframe objects are sorted, given values, a start frame, a
 * hold flag and easing, and then added. End frames of the single keyframes stay unset until
 * Keyframes::precompute derives them. The effect readers pick a target list by property name and
 * hand the JSON to the property readers. The static factor is read during parsing, so it must be
 * set beforehand.
 */
#include <algorithm>
#include <cmath>

#include "utils/animation/AnimationTrace.h"
#include "utils/animation/BodymovinParser.h"
#include "utils/animation/FloatArrayKeyframe.h"
#include "utils/animation/FloatKeyframe.h"
#include "utils/animation/PointKeyframe.h"

// The readers of animated properties, mask paths and the two layer effects.
namespace utils {

using J = JsonRead;
using Json = nlohmann::json;

namespace {

// A handle coordinate: element 0 of an array, or for points also a plain number.
double handle(const Json& keyframe, const char* which, const char* axis, bool plainToo) {
    const Json* h = J::find(keyframe, which);
    const Json* v = h ? J::find(*h, axis) : nullptr;
    if (plainToo && v && v->is_number()) return J::number(v);
    return J::number(J::element(v, 0));
}

// Handles of a mask keyframe are plain numbers; arrays read as 0.
double plainHandle(const Json& keyframe, const char* which, const char* axis) {
    const Json* h = J::find(keyframe, which);
    const Json* v = h ? J::find(*h, axis) : nullptr;
    return v && v->is_number() ? J::number(v) : 0;
}

// A handle that is present but null counts as missing, so a key needs real values under both "i"
// and "o" to be eased.
bool bothHandles(const Json& keyframe) {
    const Json* i = J::find(keyframe, "i");
    const Json* o = J::find(keyframe, "o");
    return i && o && !i->is_null() && !o->is_null();
}

template <class Handle>
void readEasing(const Json& keyframe, animation::Keyframe& k, Handle coord) {
    double ox = coord("o", "x"), oy = coord("o", "y"), ix = coord("i", "x"), iy = coord("i", "y");
    // Handles with x equal to y on both sides describe a straight line, so no curve is built: o
    // (0.3, 0.3) with i (0.7, 0.7) stays linear, while o (0.3, 0) with i (0.7, 1) is eased.
    // Keyframe::seek uses bezier without a null check once hasBezier is set, so the two must be
    // set together.
    k.hasBezier = bothHandles(keyframe) && (ox != oy || ix != iy);
    if (k.hasBezier)
        k.bezier = std::make_shared<animation::Bezier>(J::text(keyframe, "n").value_or("null"),
                                                       utils::Point(ox, oy), utils::Point(ix, iy));
}

// Leaves end_frame at -1, the mark by which Keyframes::precompute knows that the last key still
// needs an end. Only an "h" of 1 makes a hold.
void readSpan(const Json& keyframe, animation::Keyframe& k) {
    k.start_frame = J::number(keyframe, "t");
    k.hold = J::has(keyframe, "h") && J::whole(keyframe, "h") == 1;
}

// A keyframe object without "s" may only give the list its end frame.
bool endOnly(const Json& keyframe, animation::Keyframes& target) {
    // With keys at t 0 and 30 that have "s" and a closing one at t 60 that has none, the list's
    // end_frame becomes 60 and precompute later gives the spans 0 to 30 and 30 to 60.
    if (J::has(keyframe, "s")) return false;
    if (J::has(keyframe, "t")) target.end_frame = J::number(keyframe, "t");
    return true;
}

void readListHeader(const Json& prop, animation::Keyframes& target) {
    target.index = J::text(prop, "ix");
    const Json* a = J::find(prop, "a");
    // An unanimated list ignores seek and shows its first keyframe's value, however many keys it
    // holds. Only the number 1 counts here, whereas parseMask also accepts true.
    target.animated = a && a->is_number() && a->get<double>() == 1;
    target.expression = J::text(prop, "x");
}

// The coordinates are made whole before m is applied, so the result can still be fractional: 7 at
// 1.5 gives 10.5.
animation::PointPtr wholePoint(const Json* pair, double m) {
    return utils::Point::make(J::whole(J::element(pair, 0)) * m, J::whole(J::element(pair, 1)) * m);
}

bool nonZeroPair(const Json& pair) {
    return J::whole(J::element(&pair, 0)) != 0 && J::whole(J::element(&pair, 1)) != 0;
}

// Unless "to" and "ti" are both arrays, the curve is left as it was. Tangents take the same m as
// the key's points, so the motion path keeps its shape at any scale.
void readTangents(const Json& keyframe, animation::Bezier& bezier, double m) {
    const Json* to = J::find(keyframe, "to");
    const Json* ti = J::find(keyframe, "ti");
    if (!to || !ti || !to->is_array() || !ti->is_array()) return;
    bezier.hasTangents = nonZeroPair(*to) || nonZeroPair(*ti);
    if (!bezier.hasTangents) return;
    bezier.out_tangent = wholePoint(to, m);
    bezier.in_tangent = wholePoint(ti, m);
}

} // namespace

std::vector<const Json*> BodymovinParser::sortedKeyframes(const Json& k) {
    // The pointers lead into k itself, so the result is valid only while the document lives and is
    // not modified. The stable sort keeps document order for keys that share a whole start frame.
    std::vector<const Json*> out;
    for (const Json& e : k) out.push_back(&e);
    std::stable_sort(out.begin(), out.end(), [](const Json* a, const Json* b) {
        return J::whole(*a, "t") < J::whole(*b, "t");
    });
    return out;
}

void BodymovinParser::parsePropValue(const Json& prop, List& target, bool scaled) {
    readListHeader(prop, target);
    double m = scaled ? factor : 1;
    const Json* k = J::find(prop, "k");
    // A "k" that is no array is the constant value itself and becomes one keyframe without an end.
    if (!k || !k->is_array()) {
        target.add(std::make_shared<animation::FloatKeyframe>(J::number(k) * m));
        return;
    }
    for (const Json* kf : sortedKeyframes(*k)) {
        if (!kf->is_object() || endOnly(*kf, target)) continue;
        std::optional<double> end;
        // Without "e" the end stays empty and the Keyframe constructor repeats the start value, so
        // the span is constant. With a factor of 2, an "s" of [50] and an "e" of [80] run from 100
        // to 160.
        if (J::has(*kf, "e")) end = J::whole(J::element(J::find(*kf, "e"), 0)) * m;
        auto key = std::make_shared<animation::FloatKeyframe>(
            J::whole(J::element(J::find(*kf, "s"), 0)) * m, end);
        readSpan(*kf, *key);
        readEasing(*kf, *key,
                   [&](const char* w, const char* a) { return handle(*kf, w, a, false); });
        target.add(key);
    }
}

void BodymovinParser::parsePropMulti(const Json& prop, List& target, bool scaled) {
    readListHeader(prop, target);
    double m = scaled ? factor : 1;
    const Json& k = J::require(prop, "k");
    const Json* first = J::element(&k, 0);
    // The first element tells the two forms apart: in [100, 40] it is a number, so "k" is one
    // constant point, (200, 80) at a factor of 2. An object there means a list of keyframes.
    if (!first || !(first->is_object() || first->is_array() || first->is_string())) {
        target.add(std::make_shared<animation::PointKeyframe>(utils::Point::make(
            J::number(J::element(&k, 0)) * m, J::number(J::element(&k, 1)) * m)));
        return;
    }
    for (const Json* kf : sortedKeyframes(k)) {
        if (!kf->is_object() || endOnly(*kf, target)) continue;
        animation::PointPtr end = J::has(*kf, "e") ? wholePoint(J::find(*kf, "e"), m) : nullptr;
        auto key =
            std::make_shared<animation::PointKeyframe>(wholePoint(J::find(*kf, "s"), m), end);
        readSpan(*kf, *key);
        readEasing(*kf, *key,
                   [&](const char* w, const char* a) { return handle(*kf, w, a, true); });
        // Tangents are stored on the curve, which exists only when hasBezier is set; without this
        // check a linear key would dereference a null pointer.
        if (key->hasBezier) readTangents(*kf, *key->bezier, m);
        target.add(key);
    }
}

// Vertices [[1, 2], [3, 4]] at a factor of 2 give 2, 4, 6, 8, so vertex n starts at index 2n. A
// vertex that is not an array throws, since skipping it would shift the later ones against the
// other shapes of the path.
std::vector<double> BodymovinParser::vertexList(const Json& shape) {
    std::vector<double> out;
    for (const Json& vertex : J::requireArray(shape, "v")) {
        if (!vertex.is_array()) throw AnimationFormatError("v");
        out.push_back(J::number(J::element(&vertex, 0)) * factor);
        out.push_back(J::number(J::element(&vertex, 1)) * factor);
    }
    return out;
}

namespace {

// A mask key wraps its shape in an array, of which only element 0 is used. The error names the key
// that had no shape. The returned reference points into the document.
const Json& firstShape(const Json& keyframe, const char* key) {
    const Json* shapes = J::find(keyframe, key);
    const Json* shape = J::element(shapes, 0);
    if (!shape) throw AnimationFormatError(key);
    return *shape;
}

} // namespace

LayerMask::Ptr BodymovinParser::parseMask(const Json& json, const Layer& layer) {
    auto mask = std::make_shared<LayerMask>(layer);
    List& path = *mask->keyframes;
    const Json& pt = J::requireObject(json, "pt");
    path.index = J::text(pt, "ix");
    const Json* a = J::find(pt, "a");
    path.animated =
        a && ((a->is_number() && a->get<double>() == 1) || (a->is_boolean() && a->get<bool>()));
    mask->invert = J::whole(json, "inv") != 0;
    const Json& k = J::require(pt, "k");
    // An unanimated path gives its shape directly under "k", without the array around it that
    // keyframes have.
    if (!k.is_array()) {
        path.add(std::make_shared<animation::FloatArrayKeyframe>(vertexList(k)));
        return mask;
    }
    for (const Json* kf : sortedKeyframes(k)) {
        if (!kf->is_object() || endOnly(*kf, path)) continue;
        std::optional<std::vector<double>> end;
        if (J::has(*kf, "e")) end = vertexList(firstShape(*kf, "e"));
        auto key =
            std::make_shared<animation::FloatArrayKeyframe>(vertexList(firstShape(*kf, "s")), end);
        readSpan(*kf, *key);
        // The lambda binds this key, and readEasing calls it at once, so the captured reference
        // cannot outlive the loop step.
        readEasing(*kf, *key,
                   [&](const char* w, const char* ax) { return plainHandle(*kf, w, ax); });
        path.add(key);
    }
    return mask;
}

animation::BezierWarpEffect::Ptr BodymovinParser::parseBezierWarpEffect(const Json& params,
                                                                        const Layer& layer) {
    auto effect = std::make_shared<animation::BezierWarpEffect>(layer);
    using animation::BezierPoint;
    // Entry n - 1 belongs to the property numbered n, so the order of the rows is the mapping and
    // must not change. It walks around the outline from the top left vertex through the right and
    // bottom corners and back. The raw pointers stay valid because effect owns the corners.
    const std::pair<BezierPoint*, animation::Keyframes::Ptr BezierPoint::*> targets[] = {
        {effect->topLeft.get(), &BezierPoint::vertex},
        {effect->topLeft.get(), &BezierPoint::tangentRight},
        {effect->topRight.get(), &BezierPoint::tangentLeft},
        {effect->topRight.get(), &BezierPoint::vertex},
        {effect->topRight.get(), &BezierPoint::tangentRight},
        {effect->bottomRight.get(), &BezierPoint::tangentRight},
        {effect->bottomRight.get(), &BezierPoint::vertex},
        {effect->bottomRight.get(), &BezierPoint::tangentLeft},
        {effect->bottomLeft.get(), &BezierPoint::tangentRight},
        {effect->bottomLeft.get(), &BezierPoint::vertex},
        {effect->bottomLeft.get(), &BezierPoint::tangentLeft},
        {effect->topLeft.get(), &BezierPoint::tangentLeft},
    };
    for (const Json& p : params) {
        std::string mn = J::text(p, "mn").value_or("null");
        // The prefix has 15 characters and the whole name 17, so exactly two more follow; atoi
        // starts at offset 13 and reads all four digits. "ADBE BEZMESH-0007" gives 7 and so
        // targets[6], the bottom right vertex. Other names give 0, which matches no target.
        int n =
            mn.rfind("ADBE BEZMESH-00", 0) == 0 && mn.size() == 17 ? std::atoi(mn.c_str() + 13) : 0;
        if (n >= 1 && n <= 12) {
            auto [corner, list] = targets[n - 1];
            parsePropMulti(J::requireObject(p, "v"), *(corner->*list));
        } else if (mn != "ADBE BEZMESH-0014") {
            // An unknown property is only logged, so the rest of the effect is still read; number
            // 14 is passed over silently.
            AnimationTrace::line("Unknown bezier warp property " + mn);
        }
    }
    return effect;
}

std::shared_ptr<animation::SecondTransformEffect>
BodymovinParser::parseSecondTransformEffect(const Json& params, const Layer& layer) {
    auto effect = std::make_shared<animation::SecondTransformEffect>(layer);
    // Properties may come in any order, as each is matched by name. 0004 and 0011 are skipped
    // silently, and other unlisted names are logged without stopping the parse.
    for (const Json& p : params) {
        std::string mn = J::text(p, "mn").value_or("null");
        if (mn == "ADBE Geometry2-0001")
            parsePropMulti(J::requireObject(p, "v"), *effect->anchor);
        else if (mn == "ADBE Geometry2-0002")
            parsePropMulti(J::requireObject(p, "v"), *effect->position);
        else if (mn == "ADBE Geometry2-0003")
            parsePropMulti(Json{{"k", {100, 100}}, {"a", 0}}, *effect->scale);
        else if (mn == "ADBE Geometry2-0005")
            parsePropValue(J::requireObject(p, "v"), *effect->skew);
        else if (mn == "ADBE Geometry2-0006")
            parsePropValue(J::requireObject(p, "v"), *effect->skew_axis);
        else if (mn == "ADBE Geometry2-0007")
            parsePropValue(J::requireObject(p, "v"), *effect->rotation);
        else if (mn == "ADBE Geometry2-0008")
            parsePropValue(J::requireObject(p, "v"), *effect->opacity);
        else if (mn != "ADBE Geometry2-0004" && mn != "ADBE Geometry2-0011")
            AnimationTrace::line("Unknown second transform property " + mn);
    }
    return effect;
}

} // namespace utils
