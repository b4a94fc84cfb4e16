#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dyn {
class Class;
class Value;
}

namespace lumenkit {

// Conversions of values to whole numbers, reals and text.
class Convert {
public:
    // Truncation toward zero with every double defined: NaN gives 0, values beyond the
    // 32-bit range saturate at its ends.
    static std::int32_t truncate(double x);

    static std::int32_t toint(std::int32_t value) { return value; }
    static std::int32_t toint(double value) { return truncate(value); }
    // "0x"/"0X" then hexadecimal digits as unsigned 32 bits (saturating) whose bits become
    // the result; else white space, sign and decimal digits, saturating; else 0.
    static std::int32_t toint(std::string_view text);
    static std::int32_t toint(const char* text) { return toint(std::string_view(text)); }
    static std::int32_t toint(const std::string& text) { return toint(std::string_view(text)); }
    static std::int32_t toint(bool value) { return toint(tostring(value)); }
    static std::int32_t toint(std::nullptr_t) { return 0; }
    static std::int32_t toint(const dyn::Value& value);

    // Read from the value's text by the strtod rules; NaN when no number starts it.
    static double tofloat(std::string_view text);
    static double tofloat(const char* text) { return tofloat(std::string_view(text)); }
    static double tofloat(const std::string& text) { return tofloat(std::string_view(text)); }
    static double tofloat(std::int32_t value) { return tofloat(tostring(value)); }
    static double tofloat(double value) { return tofloat(tostring(value)); }
    static double tofloat(bool value) { return tofloat(tostring(value)); }
    static double tofloat(std::nullptr_t) { return tofloat(tostring(nullptr)); }
    static double tofloat(const dyn::Value& value);

    static std::string tostring(std::int32_t value) { return std::to_string(value); }
    // As printf "%.15g" in the C locale ("NaN", "Infinity" and "-Infinity" aside).
    static std::string tostring(double value);
    static std::string tostring(std::string_view text) { return std::string(text); }
    static std::string tostring(const char* text) { return text; }
    static std::string tostring(const std::string& text) { return text; }
    static std::string tostring(bool value) { return value ? "true" : "false"; }
    static std::string tostring(std::nullptr_t) { return "null"; }
    // Null "null", numbers and texts as above, anything else its own text form.
    static std::string tostring(const dyn::Value& value);

    // "lumenkit.Convert": toint, tofloat and tostring of any value.
    static const dyn::Class& reflection();
};

} // namespace lumenkit
