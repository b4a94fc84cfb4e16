/*
 * Passes diagnostic text to the log while one process-wide switch is on.
 */
#include "utils/animation/AnimationTrace.h"

#include "kit/log/Log.h"

namespace utils {

bool AnimationTrace::enabled = false;

bool AnimationTrace::on() { return enabled; }

void AnimationTrace::line(const std::string& text) {
    if (on()) kit::log::Log::trace(text);
}

} // namespace utils
