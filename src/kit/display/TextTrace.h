#pragma once

#include <functional>
#include <string>

namespace kit::display {

// The console line sink of the text classes (missing glyphs, bad symbols). Tests swap
// the sink to read what was written.
class TextTrace {
public:
    using Sink = std::function<void(const std::string&)>;
    static void write(const std::string& line);
    // Returns the previous sink; an empty sink restores standard error.
    static Sink setSink(Sink sink);
};

} // namespace kit::display
