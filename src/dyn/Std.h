#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "dyn/Value.h"

namespace dyn {

// The rules every dynamic value follows: conversions, truth, text form, the stored form of
// computed floats, addition, equality and ordering, and the number parses. Everything is
// locale-independent.
class Std {
public:
    // Integer conversion: null 0, Bool 1/0, Float truncated (floatToInt), String its
    // leading decimal integer (leadingInt), any other object 0.
    static std::int32_t toInt(const Value& v);
    // Float conversion: null 0, Bool 1/0, String its leading decimal number
    // (leadingFloat), any other object 0.
    static double toFloat(const Value& v);
    // True when not null and the integer conversion is not 0 (so 0.5, "abc" and every
    // array or record are false).
    static bool truth(const Value& v);
    // Text form: "null", "true"/"false", decimal Ints, formatFloat, strings as they are,
    // objects by their own text.
    static std::string string(const Value& v);

    // Truncation toward zero; NaN and values outside the int32 range give INT32_MIN.
    static std::int32_t floatToInt(double f);
    // "%.15g" in the C locale; NaN reads "NaN", infinities "Infinity" and "-Infinity".
    static std::string formatFloat(double f);
    // The text string() gives an Int or a whole Float of fewer than sixteen digits, written
    // into digits; empty for any other value.
    static std::string_view wholeText(const Value& v, std::array<char, 24>& digits);
    // True for the values wholeText writes, their number in n.
    // Inline: a map's methods ask it of every key.
    static bool wholeNumber(const Value& v, long long& n) {
        if (v.isInt()) {
            n = v.asInt();
            return true;
        }
        // The truncating conversion and its way back say whether the float is whole, with
        // no call to the library's rounding; the range test comes first and turns NaN away.
        double f = v.isFloat() ? v.asFloat() : 0;
        if (!(f < 1e15 && f > -1e15)) return false;
        n = static_cast<long long>(f);
        return n != 0 && static_cast<double>(n) == f;
    }
    // The text string() gives a text, where it stands, or a whole number, in digits: no
    // std::string made. False for any other value (out is left alone).
    static bool textAt(const Value& v, std::array<char, 24>& digits, std::string_view& out) {
        if (v.isString()) {
            out = v.asString();
            return true;
        }
        if (long long n; wholeNumber(v, n)) {
            out = wholeDigits(n, digits);
            return true;
        }
        return false;
    }
    // A whole number's digits as wholeText writes them.
    static std::string_view wholeDigits(long long n, std::array<char, 24>& digits);
    // How a computed float is stored: an Int when it is a whole number from -1 to 255,
    // else a Float.
    // Inline: every arithmetic result of scripts passes here. Out is a Value or any type
    // made from an int32 or a double the same way.
    template <class Out = Value>
    [[gnu::always_inline]] static Out floatResult(double f) {
        // In that range the conversion is exact and whole numbers come back unchanged: no
        // call to trunc.
        if (f >= -1.0 && f <= 255.0) {
            auto i = static_cast<std::int32_t>(f);
            if (static_cast<double>(i) == f) return Out(i);
        }
        return Out(f);
    }
    // Two's-complement wrap into 32 bits.
    static std::int32_t wrap(std::int64_t i) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(i));
    }

    // Leading white space, one sign, decimal digits; reading stops at the first other
    // character; 0 when there is no digit. Wraps around 32 bits.
    static std::int32_t leadingInt(std::string_view s);
    // Leading white space, sign, digits, fraction and exponent; 0 when there is no number.
    static double leadingFloat(std::string_view s);
    // Like leadingInt but also reads "0x" hexadecimal; null when there is no digit.
    static Value parseInt(std::string_view s);
    // Like leadingFloat but NaN when there is no number.
    static double parseFloat(std::string_view s);

    // Two numbers (Int or Float) add as doubles under the float-result rule; anything
    // else joins the two text forms.
    static Value add(const Value& a, const Value& b);
    static bool equals(const Value& a, const Value& b);
    static bool less(const Value& a, const Value& b);
    static bool lessEq(const Value& a, const Value& b);
    // How many orderings so far fell back to the identity of two objects: their order
    // is fixed within a run but not from one run to the next. For checks that compare
    // two runs.
    static long identityOrderings() { return identityOrderings_; }

private:
    static int compare(const Value& a, const Value& b);
    static inline long identityOrderings_ = 0;
};

} // namespace dyn
