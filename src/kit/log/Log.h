#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kit::log {

// The one line sink of every layer: kit, dyn, script language, framework and game.
// Standard output by default; the game points it at its log file, tests capture it.
class Log {
public:
    using Callback = std::function<void(std::string_view line)>;

    // One line, without its newline.
    static void write(std::string_view line);
    // Returns the previous callback; an empty one restores standard output.
    static Callback setCallback(Callback callback);
    // Back to standard output.
    static void reset();
};

} // namespace kit::log
