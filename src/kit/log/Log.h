#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace kit::log {

// The one line sink of every layer: kit, dyn, script language, framework and game.
// Each line travels on a channel: log lines go to standard output, the diagnostic
// channels to standard error, until a callback takes them all (the game's log file,
// a capture in tests). Listeners hear every line besides, whichever callback holds it.
class Log {
public:
    enum class Channel { Log, Trace, Warning, Error };
    using Callback = std::function<void(Channel channel, std::string_view line)>;
    // A callback that does not care for channels receives every line.
    using LineCallback = std::function<void(std::string_view line)>;

    // One line, without its newline.
    static void write(Channel channel, std::string_view line);
    static void write(std::string_view line) { write(Channel::Log, line); }
    static void trace(std::string_view line) { write(Channel::Trace, line); }
    static void warning(std::string_view line) { write(Channel::Warning, line); }
    static void error(std::string_view line) { write(Channel::Error, line); }

    // Where the line goes without a callback, whatever callback is set.
    static void writeDefault(Channel channel, std::string_view line);

    // Returns the previous callback; an empty one restores the default destinations.
    static Callback setCallback(Callback callback);
    static Callback setCallback(LineCallback callback);
    static Callback setCallback(std::nullptr_t) { return setCallback(Callback()); }
    // Back to the default destinations.
    static void reset();

    // A listener hears every line after its destination has, until it is removed; setting
    // or resetting the callback leaves listeners alone.
    using ListenerId = std::uint64_t;
    static ListenerId listen(LineCallback listener);
    static void unlisten(ListenerId id);
};

} // namespace kit::log
