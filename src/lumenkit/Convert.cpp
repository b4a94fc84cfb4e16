/*
 * Turns text and dynamic values into whole numbers, reals and text without throwing on malformed
 * digits. Whole numbers are read by the two small parsers here, which stop at the first character
 * that does not fit and saturate instead of overflowing. Dynamic values that are not numbers go
 * through their text form first.
 */
#include "lumenkit/Convert.h"

#include "dyn/ClassBuilder.h"

#include "dyn/Std.h"
#include "dyn/Value.h"
#include "lumenkit/S.h"

#include <cmath>
#include <limits>

namespace lumenkit {

namespace {

bool ishexdigit(char c, std::uint32_t& digit) {
    if (c >= '0' && c <= '9')
        digit = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        digit = static_cast<std::uint32_t>(c - 'A' + 10);
    else
        return false;
    return true;
}

std::int32_t readhex(std::string_view digits) {
    std::uint64_t v = 0;
    std::uint32_t d = 0;
    for (char c : digits) {
        if (!ishexdigit(c, d)) break;
        // Clamping at each digit keeps v * 16 within 64 bits however long the text is. "FFFFFFFF"
        // and anything longer that saturates come out as -1.
        v = std::min<std::uint64_t>(v * 16 + d, 0xFFFFFFFFull);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

bool isspace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::int32_t readdecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The cap is one above the largest int because it is the magnitude of the smallest:
        // "-2147483648" stays exact, while the same digits without the sign are lowered to
        // 2147483647 at the end.
        v = std::min<std::int64_t>(v * 10 + (text[i] - '0'), 2147483648LL);
    }
    if (negative) v = -v;
    return static_cast<std::int32_t>(std::min<std::int64_t>(v, 2147483647LL));
}

} // namespace

std::int32_t Convert::truncate(double x) {
    if (std::isnan(x)) return 0;
    // Casting a double outside the int range is undefined behaviour, so both ends are settled
    // before the cast.
    if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

std::int32_t Convert::toint(std::string_view text) {
    // The prefix must come first: "-0x10" takes the decimal path, stops at the x and gives 0.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return readhex(text.substr(2));
    }
    return readdecimal(text);
}

double Convert::tofloat(std::string_view text) {
    return S::readnumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::string Convert::tostring(double value) { return dyn::Std::formatFloat(value); }

std::string Convert::tostring(const dyn::Value& value) { return dyn::Std::string(value); }

std::int32_t Convert::toint(const dyn::Value& value) {
    if (value.isInt()) return value.asInt();
    // Not read through text, where "1e+20" would stop at the e and give 1.
    if (value.isFloat()) return truncate(value.asFloat());
    return toint(tostring(value));
}

double Convert::tofloat(const dyn::Value& value) { return tofloat(tostring(value)); }

const dyn::Class& Convert::reflection() {
    using V = dyn::Value;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Convert>("lumenkit.Convert")
            .staticMethod("toint", [](const V& v) { return toint(v); })
            .staticMethod("tofloat", [](const V& v) { return tofloat(v); })
            .staticMethod("tostring", [](const V& v) { return tostring(v); })
            .build();
    return cls;
}

} // namespace lumenkit
