#pragma once

#include <string>

namespace utils {

// The diagnostic lines of the animation player and its reader, written only while the
// animated sprite's debug switch is on.
class AnimationTrace {
public:
    static bool on();
    static void line(const std::string& text);
};

} // namespace utils
