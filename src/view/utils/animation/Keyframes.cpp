/*
 * Keeps the keyframes of one property and selects the one that covers a frame. Keyframes are added
 * first, then precompute sorts them and closes their spans, and only then does seek give right
 * results for an animated list. An unanimated list takes its value from the first keyframe and
 * ignores seek.
 */
#include "utils/animation/Keyframes.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"

namespace utils::animation {

void Keyframes::add(Keyframe::Ptr keyframe) {
    // Only the first keyframe sets value, so the list has one before any seek. This must come
    // before the move below, which empties the pointer.
    if (isNone(value)) value = keyframe->value;
    keyframes.push_back(std::move(keyframe));
}

void Keyframes::precompute() {
    if (!animated && !keyframes.empty()) {
        value = keyframes.front()->value;
        return;
    }
    // Equal start frames keep the order they were added in.
    std::stable_sort(
        keyframes.begin(), keyframes.end(),
        [](const Keyframe::Ptr& a, const Keyframe::Ptr& b) { return sortKeyframes(*a, *b) < 0; });
    // Each key ends where the next starts, and the last takes the list's end_frame only if it has
    // none of its own. Starts 0, 10 and 10 with a list end of 40 give the spans 0 to 10, 10 to 10
    // and 10 to 40.
    for (std::size_t i = 0; i < keyframes.size(); ++i) {
        if (i + 1 < keyframes.size())
            keyframes[i]->end_frame = keyframes[i + 1]->start_frame;
        else if (keyframes[i]->end_frame == -1)
            keyframes[i]->end_frame = end_frame;
    }
}

void Keyframes::seek(double frame) {
    if (!animated || keyframes.empty()) return;
    Keyframe& first = *keyframes.front();
    if (frame < first.start_frame) {
        first.seek(frame);
        value = first.value;
        return;
    }
    Keyframe& last = *keyframes.back();
    if (frame >= last.end_frame) {
        last.seek(frame);
        value = last.value;
        return;
    }
    for (const Keyframe::Ptr& k : keyframes) {
        // The end is exclusive, so a frame on a boundary belongs to the later key, and an empty
        // span left by equal start frames never matches.
        if (k->start_frame <= frame && frame < k->end_frame) {
            k->seek(frame);
            value = k->value;
            return;
        }
    }
}

Keyframes::Ptr Keyframes::clone() const {
    auto copy = make(end_frame);
    copy->animated = animated;
    // Because the keyframe objects are shared, a seek or precompute through one list also changes
    // the keyframes that the other sees.
    for (const Keyframe::Ptr& k : keyframes) copy->add(k);
    return copy;
}

const dyn::Class& Keyframes::reflection() {
    using T = Keyframes;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("utils.animation.Keyframes")
                                       .constructor<double>()
                                       .field("value", [](T& k) { return toDyn(k.value); })
                                       .field("animated", &T::animated)
                                       .field("expression", &T::expression)
                                       .field("index", &T::index)
                                       .field("keyframes", &T::keyframes)
                                       .field("end_frame", &T::end_frame)
                                       .method("precompute", &T::precompute)
                                       .method("seek", &T::seek)
                                       .method("clone", &T::clone)
                                       .build();
    return cls;
}

} // namespace utils::animation
