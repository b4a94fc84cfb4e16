/*
 * Converts between UTF-8 bytes and code points. decode and prefix both step through the text with
 * decodeOne, which reports at least one byte used, so their loops always advance, and malformed
 * input is counted alike in both.
 */
#include "kit/display/Utf8.h"

namespace kit::display {

namespace {

// Length of the sequence a lead byte starts; 0 for a byte that cannot lead.
int sequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of values below 0x80, and leads above 0xF4
    // would pass 0x10FFFF.
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

// Decodes one code point at text[i]; sets used to the bytes consumed.
char32_t decodeOne(std::string_view text, std::size_t i, std::size_t& used) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    const int n = sequenceLength(b0);
    // Stays 1 on every failure, so decoding resumes at the very next byte and a valid character
    // after a broken lead is kept.
    used = 1;
    if (n == 1) return b0;
    if (n == 0 || i + n > text.size()) return 0xFFFD;
    // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82
    // AC starts as 2, becomes 0x82, then 0x20AC.
    char32_t c = b0 & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (b & 0x3F);
    }
    // Two-byte forms need no test here, as their leads start at 0xC2.
    const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    used = n;
    return c;
}

} // namespace

std::vector<char32_t> Utf8::decode(std::string_view text) {
    std::vector<char32_t> out;
    // Enough for any text, since each code point uses at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t used = 1;
        out.push_back(decodeOne(text, i, used));
        i += used;
    }
    return out;
}

// The value's size picks the length: 0xE9 gives C3 A9.
std::string Utf8::encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

std::string Utf8::encode(const std::vector<char32_t>& text) {
    std::string s;
    for (char32_t c : text) s += encode(c);
    return s;
}

std::size_t Utf8::length(std::string_view text) { return decode(text).size(); }

// Copies the original bytes, malformed ones included, and does not cut a valid sequence. An n past
// the end gives the whole text.
std::string Utf8::prefix(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        std::size_t used = 1;
        decodeOne(text, i, used);
        i += used;
    }
    return std::string(text.substr(0, i));
}

} // namespace kit::display
