#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace utils {

// RFC 4648 Base64 with the standard alphabet and "=" padding.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Trailing "=" dropped first; empty when any other character is outside the alphabet
    // or a last group holds a single character.
    static std::optional<std::string> decode(std::string_view text);
};

} // namespace utils
