/*
 * Sends a line to the trace log while AnimatedAESpriteStandin's debugmode is on, and drops it
 * otherwise.
 */
#include "utils/AnimationTrace.h"

#include "kit/log/Log.h"
#include "standins/AnimatedAESpriteStandin.h"

namespace utils {

bool AnimationTrace::on() { return displayobjects::AnimatedAESpriteStandin::debugmode; }

void AnimationTrace::line(const std::string& text) {
    if (on()) kit::log::Log::trace(text);
}

} // namespace utils
