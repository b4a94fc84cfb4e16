#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "utils/animation/Keyframe.h"

namespace utils::animation {

// One animated property: its spans in start-frame order and the value at the last seek.
// Copies share the keyframe objects.
class Keyframes : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<Keyframes>;
    explicit Keyframes(double end_frame = 0) : end_frame(end_frame) {}
    static Ptr make(double end_frame) { return std::make_shared<Keyframes>(end_frame); }

    void add(Keyframe::Ptr keyframe);
    static int sortKeyframes(const Keyframe& a, const Keyframe& b) {
        return a.start_frame < b.start_frame ? -1 : 1;
    }
    void precompute();
    void seek(double frame);
    Ptr clone() const;

    static const dyn::Class& reflection();

    KeyValue value;
    bool animated = false;
    std::optional<std::string> expression;
    std::optional<std::string> index;
    std::vector<Keyframe::Ptr> keyframes;
    double end_frame;
};

} // namespace utils::animation
