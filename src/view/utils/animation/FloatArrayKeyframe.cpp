/*
 * Interpolates lists of numbers entry by entry. The base class would let value share the start
 * list, so this class gives value a copy wherever it is set from an end of the span; interpolate
 * can then write into it without changing the endpoints.
 */
#include "utils/animation/FloatArrayKeyframe.h"

#include "dyn/ClassBuilder.h"

namespace utils::animation {

namespace {

FloatList copyOf(const KeyValue& v) {
    FloatList l = listOf(v);
    return std::make_shared<std::vector<double>>(l ? *l : std::vector<double>{});
}

// A null list or an index past the end reads as 0, so lists of different lengths can be blended.
double entry(const FloatList& l, std::size_t i) { return l && i < l->size() ? (*l)[i] : 0.0; }

} // namespace

FloatArrayKeyframe::FloatArrayKeyframe(std::vector<double> start,
                                       std::optional<std::vector<double>> end)
    : Keyframe(std::make_shared<std::vector<double>>(start),
               std::make_shared<std::vector<double>>(end ? std::move(*end) : start)) {
    // Replaces the pointer that the base constructor shared with start_value; without this the
    // first interpolate would overwrite the start list.
    value = copyOf(start_value);
}

Keyframe::Ptr FloatArrayKeyframe::clone() const {
    return withSpanOf(
        std::make_shared<FloatArrayKeyframe>(*copyOf(start_value), *copyOf(end_value)));
}

void FloatArrayKeyframe::copy_start_value() { value = copyOf(start_value); }
void FloatArrayKeyframe::copy_end_value() { value = copyOf(end_value); }

void FloatArrayKeyframe::interpolate(double progress) {
    FloatList s = listOf(start_value), e = listOf(end_value), out = listOf(value);
    if (!out) value = out = std::make_shared<std::vector<double>>();
    std::size_t n = s ? s->size() : 0;
    if (out->size() < n) out->resize(n);
    double c = clampProgress(progress);
    // The start list sets how many entries are written. From [0, 10] to [10, 30] at 0.25 this
    // gives [2.5, 15].
    for (std::size_t i = 0; i < n; ++i) (*out)[i] = (entry(e, i) - entry(s, i)) * c + entry(s, i);
}

const dyn::Class& FloatArrayKeyframe::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<FloatArrayKeyframe>("utils.animation.FloatArrayKeyframe",
                                              &Keyframe::reflection())
            .build();
    return cls;
}

} // namespace utils::animation
