/*
 * Reads the sprite's debugmode afresh for each line, so a line sent while it's off is dropped.
 */
#include "utils/animation/AnimationTrace.h"

#include "displayobjects/AnimatedAESprite.h"
#include "kit/log/Log.h"

namespace utils {

bool AnimationTrace::on() { return displayobjects::AnimatedAESprite::debugmode; }

void AnimationTrace::line(const std::string& text) {
    if (on()) kit::log::Log::trace(text);
}

} // namespace utils
