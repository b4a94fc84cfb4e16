#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

// What the content tools read alike from their command lines.
class ToolOptions {
public:
    // A whole decimal number, nothing after it.
    static bool number(std::string_view text, std::int32_t& out) {
        const char* end = text.data() + text.size();
        auto [at, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && at == end;
    }
    // Any number but 0, which would draw a fresh seed from the system: no run could be
    // repeated.
    static bool seed(std::string_view text, std::int32_t& out) {
        return number(text, out) && out != 0;
    }
};
