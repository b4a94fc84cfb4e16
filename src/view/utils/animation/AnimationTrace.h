#pragma once

#include <string>

namespace utils {

// The diagnostic lines of the animation player and its reader, written only while the
// switch is on (scripts reach it as the animated sprite's debugmode).
class AnimationTrace {
public:
    static bool enabled;
    static bool on();
    static void line(const std::string& text);
};

} // namespace utils
