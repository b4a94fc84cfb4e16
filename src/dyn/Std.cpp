#include "dyn/Std.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/EnumValue.h"
#include "dyn/Function.h"
#include "dyn/Limits.h"
#include "dyn/Reflected.h"

namespace dyn {

namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
// Nesting beyond this prints as "..." so a container holding itself cannot recurse forever.
constexpr int kTextDepth = 16;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Position after leading white space and an optional sign; sets negative.
std::size_t skipSign(std::string_view s, bool& negative) {
    std::size_t i = 0;
    while (i < s.size() && isSpace(s[i])) ++i;
    negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    return i;
}

// Reads digits of the given base from i; returns false when there was none.
bool readDigits(std::string_view s, std::size_t i, int base, std::uint32_t& out) {
    bool any = false;
    out = 0;
    for (; i < s.size(); ++i) {
        int d = base == 16 ? hexDigit(s[i]) : (isDigit(s[i]) ? s[i] - '0' : -1);
        if (d < 0) break;
        out = out * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
        any = true;
    }
    return any;
}

std::int32_t signedResult(std::uint32_t magnitude, bool negative) {
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

// The decimal number at the start of s (after white space); false when there is none.
bool readFloat(std::string_view s, double& out) {
    bool negative = false;
    std::size_t i = skipSign(s, negative);
    std::size_t start = i;
    // from_chars also takes "inf" and "nan"; only digits may start a number here.
    if (!(i < s.size() &&
          (isDigit(s[i]) || (s[i] == '.' && i + 1 < s.size() && isDigit(s[i + 1])))))
        return false;
    double v = 0;
    auto [end, ec] =
        std::from_chars(s.data() + start, s.data() + s.size(), v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: strtod gives infinity or zero.
        bool tiny = false;
        for (const char* p = s.data() + start; p < end; ++p)
            if (*p == 'e' || *p == 'E') {
                tiny = p + 1 < end && p[1] == '-';
                break;
            }
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        return false;
    }
    out = negative ? -v : v;
    return true;
}

std::string joinArray(const Array& items, int depth);
std::string joinDict(const Dict& d, bool isMap, int depth);

std::string text(const Value& v, int depth) {
    switch (v.kind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return v.asBool() ? "true" : "false";
    case Kind::Int: return std::to_string(v.asInt());
    case Kind::Float: return Std::formatFloat(v.asFloat());
    case Kind::String: return v.asString();
    case Kind::Array: return depth > kTextDepth ? "[...]" : joinArray(v.asArray(), depth);
    case Kind::Object: return depth > kTextDepth ? "{...}" : joinDict(v.asDict(), false, depth);
    case Kind::Map: return depth > kTextDepth ? "{...}" : joinDict(v.asDict(), true, depth);
    case Kind::Function: return v.asFunction().text();
    case Kind::Instance: return v.asInstance()->toString();
    case Kind::Class: return v.asClass()->name();
    case Kind::Enum: return v.asEnum().toString();
    }
    return "null";
}

std::string joinArray(const Array& items, int depth) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += text(items[i], depth + 1);
        Limits::text(out.size());
    }
    return out + "]";
}

std::string joinDict(const Dict& d, bool isMap, int depth) {
    if (d.empty()) return "{}";
    std::string out = isMap ? "{" : "{ ";
    bool first = true;
    for (const Dict::Entry& e : d.entries()) {
        if (!first) out += ", ";
        first = false;
        out += e.first;
        out += isMap ? " => " : " : ";
        out += text(e.second, depth + 1);
        Limits::text(out.size());
    }
    return out + (isMap ? "}" : " }");
}

bool isNumeric(const Value& v) { return v.isBool() || v.isInt() || v.isFloat(); }

double numeric(const Value& v) { return v.isBool() ? (v.asBool() ? 1.0 : 0.0) : v.asNumber(); }

std::int32_t integral(const Value& v) { return v.isBool() ? (v.asBool() ? 1 : 0) : v.asInt(); }

} // namespace

// The comparison shared by the ordering rules once null has been handled: -1, 0 or 1, or
// 2 when the two are not comparable (NaN, or a String against a number).
int Std::compare(const Value& a, const Value& b) {
    constexpr int kUnordered = 2;
    bool an = isNumeric(a), bn = isNumeric(b);
    auto three = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (an && bn) {
        if (a.isFloat() || b.isFloat()) {
            double x = numeric(a), y = numeric(b);
            if (std::isnan(x) || std::isnan(y)) return kUnordered;
            return three(x, y);
        }
        return three(integral(a), integral(b));
    }
    if (a.isString() && b.isString()) return three(a.asString().compare(b.asString()), 0);
    if ((a.isString() && bn) || (an && b.isString())) return kUnordered;
    if (a.isString() || b.isString()) return three(Std::string(a).compare(Std::string(b)), 0);
    if (an || bn) {
        double x = Std::toFloat(a), y = Std::toFloat(b);
        if (std::isnan(x) || std::isnan(y)) return kUnordered;
        return three(x, y);
    }
    if (a.isEnum() && b.isEnum() && a.asEnum().equals(b.asEnum())) return 0;
    // Two distinct objects: some fixed order, that of their addresses.
    ++identityOrderings_;
    std::less<const void*> before;
    return before(a.identity(), b.identity()) ? -1 : (before(b.identity(), a.identity()) ? 1 : 0);
}

std::int32_t Std::floatToInt(double f) {
    if (std::isnan(f) || f <= -2147483649.0 || f >= 2147483648.0) return kIntMin;
    return static_cast<std::int32_t>(f);
}

std::string Std::formatFloat(double f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    std::array<char, 24> digits;
    if (std::string_view whole = wholeText(Value(f), digits); !whole.empty())
        return std::string(whole);
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::general, 15);
    return std::string(buf, ec == std::errc() ? end : buf);
}

// A whole number of fewer than sixteen digits reads as its digits in the general form too;
// its integer's are found without the float's search for the shortest digits. Not zero: the
// general form keeps the sign of -0.
std::string_view Std::wholeText(const Value& v, std::array<char, 24>& digits) {
    long long n;
    return wholeNumber(v, n) ? wholeDigits(n, digits) : std::string_view();
}

// Map keys are mostly short numbers: the digits are written from the end, no length worked
// out first.
std::string_view Std::wholeDigits(long long n, std::array<char, 24>& digits) {
    char* end = digits.data() + digits.size();
    char* p = end;
    unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : n;
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0) *--p = '-';
    return {p, static_cast<size_t>(end - p)};
}

std::int32_t Std::toInt(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool: return v.asBool() ? 1 : 0;
    case Kind::Int: return v.asInt();
    case Kind::Float: return floatToInt(v.asFloat());
    case Kind::String: return leadingInt(v.asString());
    default: return 0;
    }
}

double Std::toFloat(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool: return v.asBool() ? 1.0 : 0.0;
    case Kind::Int: return v.asInt();
    case Kind::Float: return v.asFloat();
    case Kind::String: return leadingFloat(v.asString());
    default: return 0.0;
    }
}

bool Std::truth(const Value& v) { return !v.isNull() && toInt(v) != 0; }

std::string Std::string(const Value& v) { return text(v, 0); }

std::int32_t Std::leadingInt(std::string_view s) {
    bool negative = false;
    std::size_t i = skipSign(s, negative);
    std::uint32_t magnitude = 0;
    readDigits(s, i, 10, magnitude);
    return signedResult(magnitude, negative);
}

double Std::leadingFloat(std::string_view s) {
    double v = 0.0;
    return readFloat(s, v) ? v : 0.0;
}

Value Std::parseInt(std::string_view s) {
    bool negative = false;
    std::size_t i = skipSign(s, negative);
    std::uint32_t magnitude = 0;
    bool hex = i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') &&
               hexDigit(s[i + 2]) >= 0;
    if (!readDigits(s, hex ? i + 2 : i, hex ? 16 : 10, magnitude)) return Value();
    return Value(signedResult(magnitude, negative));
}

double Std::parseFloat(std::string_view s) {
    double v = 0.0;
    return readFloat(s, v) ? v : std::numeric_limits<double>::quiet_NaN();
}

Value Std::add(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return floatResult(a.asNumber() + b.asNumber());
    // Texts and whole numbers join where they stand (a map's key built as x + ',' + y):
    // only another kind's text form is made first.
    std::array<char, 24> digitsA, digitsB;
    std::string_view left, right;
    std::string formA, formB;
    if (!textAt(a, digitsA, left)) left = formA = string(a);
    if (!textAt(b, digitsB, right)) right = formB = string(b);
    Limits::text(left.size() + right.size());
    return Value::joinedText(left, right);
}

bool Std::equals(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    bool an = isNumeric(a), bn = isNumeric(b);
    if (an && bn) {
        if (a.isFloat() || b.isFloat()) return numeric(a) == numeric(b);
        return integral(a) == integral(b);
    }
    if (a.isString() && b.isString()) return a.asString() == b.asString();
    if ((a.isString() && bn) || (an && b.isString())) return false;
    if (a.isString() || b.isString()) return string(a) == string(b);
    if (an || bn) return toFloat(a) == toFloat(b);
    if (a.isEnum() && b.isEnum()) return a.asEnum().equals(b.asEnum());
    return a.same(b);
}

bool Std::less(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return false;
    return compare(a, b) == -1;
}

bool Std::lessEq(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    int c = compare(a, b);
    return c == -1 || c == 0;
}

} // namespace dyn
