/*
 * Turns a time fraction x into an eased value y along a cubic curve given in parametric form.
 * Since x is itself a cubic in t, ease first has getTForX find the t that belongs to x, from a
 * table of eleven samples refined by Newton steps or bisection, and then evaluates y at that t.
 * getBezier hands out shared curves from a process-wide cache, so a curve must not be altered once
 * built.
 */
#include "utils/animation/BezierEasing.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "dyn/ClassBuilder.h"
#include "dyn/Std.h"
#include "kit/log/Log.h"
#include "utils/animation/AnimationTrace.h"

namespace utils {

namespace {

// Coefficients of A*t^3 + B*t^2 + C*t for one axis with its ends fixed at 0 and 1; they add up to
// 1, which puts t = 1 at 1.
double polyA(double a1, double a2) { return 1.0 - 3.0 * a2 + 3.0 * a1; }
double polyB(double a1, double a2) { return 3.0 * a2 - 6.0 * a1; }
double polyC(double a1) { return 3.0 * a1; }

std::map<std::string, std::shared_ptr<BezierEasing>>& cache() {
    static std::map<std::string, std::shared_ptr<BezierEasing>> curves;
    return curves;
}

// False for NaN too, as both comparisons fail.
bool inUnitRange(double v) { return v >= 0 && v <= 1; }

} // namespace

double BezierEasing::calcBezier(double t, double a1, double a2) {
    return ((polyA(a1, a2) * t + polyB(a1, a2)) * t + polyC(a1)) * t;
}

double BezierEasing::getSlope(double t, double a1, double a2) {
    return 3.0 * polyA(a1, a2) * t * t + 2.0 * polyB(a1, a2) * t + polyC(a1);
}

BezierEasing::BezierEasing(double x1, double y1, double x2, double y2)
    : mX1(x1), mY1(y1), mX2(x2), mY2(y2) {
    // The documents only hold x values in [0, 1]; others keep their table from a clamped
    // first value so the table stays monotonic enough to search.
    double tableX1 = x1;
    if (!inUnitRange(x1) || !inUnitRange(x2)) {
        if (AnimationTrace::on())
            AnimationTrace::line("bezier x values must be in [0, 1] range " +
                                 dyn::Std::formatFloat(x1) + " " + dyn::Std::formatFloat(x2));
        tableX1 = std::isnan(x2) ? x2 : std::clamp(x2, 0.0, 1.0001);
    }
    // With x values in range this is the straight line that ease answers without a search, so ease
    // does not read the table left at zero.
    if (tableX1 == y1 && x2 == y2) return;
    for (int i = 0; i < 11; ++i)
        sampleValues[i] = calcBezier(static_cast<double>(i) * 0.1, tableX1, x2);
}

// The values 0.25, 0.1, 0.25, 1 give "bez_0p25_0p1_0p25_1". Numbers that print alike share one
// curve.
std::string BezierEasing::cacheKey(double x1, double y1, double x2, double y2) {
    std::string key = "bez_" + dyn::Std::formatFloat(x1) + "_" + dyn::Std::formatFloat(y1) + "_" +
                      dyn::Std::formatFloat(x2) + "_" + dyn::Std::formatFloat(y2);
    std::replace(key.begin(), key.end(), '.', 'p');
    return key;
}

std::shared_ptr<BezierEasing> BezierEasing::getBezier(double x1, double y1, double x2, double y2) {
    // Indexing inserts an empty slot for a new key, which the next line fills; the cache's own
    // pointer then keeps the curve alive.
    auto& slot = cache()[cacheKey(x1, y1, x2, y2)];
    if (!slot) slot = std::make_shared<BezierEasing>(x1, y1, x2, y2);
    return slot;
}

double BezierEasing::ease(double x) const {
    if (mX1 == mY1 && mX2 == mY2) return x;
    // The ends are answered exactly, free of the rounding a search would bring.
    if (x == 0) return 0;
    if (x == 1) return 1;
    return calcBezier(getTForX(x), mY1, mY2);
}

double BezierEasing::getTForX(double x) const {
    double intervalStart = 0;
    int i = 1;
    // Stopping at 10 keeps both i - 1 and i inside the table. With mX1 = 0.42, mX2 = 0.58 and x =
    // 0.3, the samples 0.225 and 0.322 enclose x, so i is 3, intervalStart 0.2 and the guess about
    // 0.277.
    for (; i != 10 && x >= sampleValues[i]; ++i) intervalStart += 0.1;
    double dist = (x - sampleValues[i - 1]) / (sampleValues[i] - sampleValues[i - 1]);
    double guessT = intervalStart + dist * 0.1;
    double slope = getSlope(guessT, mX1, mX2);
    // Newton divides by the slope, so a nearly flat stretch would throw the guess far off; there
    // the interval is halved instead.
    if (slope >= 0.001) return newtonRaphsonIterate(x, guessT, mX1, mX2);
    if (slope == 0) return guessT;
    return binarySubdivide(x, intervalStart, intervalStart + 0.1, mX1, mX2);
}

double BezierEasing::newtonRaphsonIterate(double x, double guessT, double x1, double x2) {
    for (int i = 0; i < 4; ++i) {
        double slope = getSlope(guessT, x1, x2);
        if (slope == 0) return guessT;
        guessT -= (calcBezier(guessT, x1, x2) - x) / slope;
    }
    return guessT;
}

double BezierEasing::binarySubdivide(double x, double a, double b, double x1, double x2) {
    double t = 0, cx = 0;
    int passes = 0;
    // At most ten halvings: an interval of 0.1 narrows t to about 0.0001, unless x is met within
    // 1e-7 sooner. Raising a when the curve lies below x presumes that x rises with t.
    do {
        t = (b - a) * 0.5 + a;
        cx = calcBezier(t, x1, x2) - x;
        if (cx > 0)
            b = t;
        else
            a = t;
    } while (std::fabs(cx) > 1e-7 && ++passes < 10);
    return t;
}

const dyn::Class& BezierEasing::reflection() {
    using T = BezierEasing;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("utils.BezierEasing")
            .field("mX1", &T::mX1)
            .field("mY1", &T::mY1)
            .field("mX2", &T::mX2)
            .field("mY2", &T::mY2)
            .field("sampleValues",
                   [](T& e) {
                       // Scripts get a copy, so changing it leaves the shared curve alone.
                       return std::vector<double>(e.sampleValues.begin(), e.sampleValues.end());
                   })
            .method("ease", &T::ease)
            .method("getTForX", &T::getTForX)
            .staticMethod("getBezier", &T::getBezier)
            .build();
    return cls;
}

} // namespace utils
