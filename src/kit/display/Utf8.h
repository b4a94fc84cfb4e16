#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit::display {

// UTF-8 text to code points and back. Malformed bytes decode as U+FFFD, one per byte.
class Utf8 {
public:
    static std::vector<char32_t> decode(std::string_view text);
    static std::string encode(char32_t c);
    static std::string encode(const std::vector<char32_t>& text);
    // Number of code points.
    static std::size_t length(std::string_view text);
    // The first n code points.
    static std::string prefix(std::string_view text, std::size_t n);
};

} // namespace kit::display
