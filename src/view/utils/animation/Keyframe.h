#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "utils/animation/Bezier.h"
#include "utils/animation/KeyValue.h"

namespace utils::animation {

// One span of an animated property: from start_value at start_frame to end_value at
// end_frame, held, linear or eased through its bezier. The kinds say what a value is.
class Keyframe : public dyn::Reflected {
public:
    Keyframe(KeyValue start, KeyValue end);
    using Ptr = std::shared_ptr<Keyframe>;

    void seek(double frame);
    virtual Ptr clone() const = 0;
    virtual void copy_start_value() { value = start_value; }
    virtual void copy_end_value() { value = end_value; }
    virtual void interpolate(double progress) = 0;
    std::string toString() const override;

    static const dyn::Class& reflection();

    KeyValue value, start_value, end_value;
    double start_frame = 0;
    // -1 until the list's precompute knows it.
    double end_frame = -1;
    std::shared_ptr<Bezier> bezier;
    bool hasBezier = false;
    bool hold = false;

protected:
    // Frames, flags and a copy of the curve onto a fresh keyframe of the same kind.
    Ptr withSpanOf(Ptr copy) const;
};

// A progress kept within [0, 1]; a NaN passes.
inline double clampProgress(double p) { return p < 0 ? 0 : (p > 1 ? 1 : p); }

} // namespace utils::animation
