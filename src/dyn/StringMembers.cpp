#include "dyn/StringMembers.h"

#include <algorithm>

#include "dyn/Limits.h"
#include "dyn/Std.h"

namespace dyn {

namespace {

using Args = std::span<const Value>;

const std::string& text(const Value& self) { return self.asString(); }
std::int64_t size(const Value& self) { return static_cast<std::int64_t>(text(self).size()); }
Value intValue(std::int64_t i) { return Value(static_cast<std::int32_t>(i)); }

Value length(const Value& self, Args) { return intValue(size(self)); }

Value charAt(const Value& self, Args a) {
    std::int64_t i = Std::toInt(a[0]);
    if (i < 0 || i >= size(self)) return Value("");
    return Value(std::string(1, text(self)[static_cast<std::size_t>(i)]));
}

Value charCodeAt(const Value& self, Args a) {
    std::int64_t i = Std::toInt(a[0]);
    if (i < 0 || i >= size(self)) return Value();
    return intValue(static_cast<unsigned char>(text(self)[static_cast<std::size_t>(i)]));
}

Value indexOf(const Value& self, Args a) {
    std::int64_t from = a[1].isNull() ? 0 : std::max<std::int64_t>(0, Std::toInt(a[1]));
    if (from > size(self)) return intValue(-1);
    std::size_t at = text(self).find(Std::string(a[0]), static_cast<std::size_t>(from));
    return intValue(at == std::string::npos ? -1 : static_cast<std::int64_t>(at));
}

Value lastIndexOf(const Value& self, Args a) {
    std::int64_t from = a[1].isNull() ? size(self) : Std::toInt(a[1]);
    if (from < 0) return intValue(-1);
    std::size_t at = text(self).rfind(Std::string(a[0]), static_cast<std::size_t>(from));
    return intValue(at == std::string::npos ? -1 : static_cast<std::int64_t>(at));
}

Value piece(const Value& self, std::int64_t from, std::int64_t to) {
    if (to <= from) return Value("");
    return Value(
        text(self).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

// substr(pos, ?len): a negative pos counts from the end; a negative len leaves that many
// bytes off the end.
Value substr(const Value& self, Args a) {
    std::int64_t n = size(self);
    std::int64_t pos = Std::toInt(a[0]);
    if (pos < 0) pos = std::max<std::int64_t>(0, n + pos);
    pos = std::min(pos, n);
    std::int64_t len = a[1].isNull() ? n - pos : Std::toInt(a[1]);
    if (len < 0) len = n + len - pos;
    return piece(self, pos, std::min(n, pos + len));
}

// substring(start, ?end): negative bounds count as 0, and the two are swapped when start
// is the larger.
Value substring(const Value& self, Args a) {
    std::int64_t n = size(self);
    auto clamp = [n](std::int64_t v) { return std::clamp<std::int64_t>(v, 0, n); };
    std::int64_t start = clamp(Std::toInt(a[0]));
    std::int64_t end = a[1].isNull() ? n : clamp(Std::toInt(a[1]));
    if (start > end) std::swap(start, end);
    return piece(self, start, end);
}

Value split(const Value& self, Args a) {
    std::string delim = Std::string(a[0]);
    const std::string& s = text(self);
    Array out;
    if (delim.empty()) {
        Limits::items(s.size());
        for (char c : s) out.emplace_back(std::string(1, c));
        return Value::array(std::move(out));
    }
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(delim, start)) != std::string::npos;
         start = at + delim.size())
        out.emplace_back(s.substr(start, at - start));
    out.emplace_back(s.substr(start));
    return Value::array(std::move(out));
}

Value recase(const Value& self, bool upper) {
    std::string s = text(self);
    for (char& c : s) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return Value(std::move(s));
}

Value toLowerCase(const Value& self, Args) { return recase(self, false); }
Value toUpperCase(const Value& self, Args) { return recase(self, true); }
Value toString(const Value& self, Args) { return self; }

} // namespace

const MethodTable& StringMembers::table() {
    static const MethodTable t{
        {"length", -1, length},          {"charAt", 1, charAt},
        {"charCodeAt", 1, charCodeAt},   {"indexOf", 2, indexOf},
        {"lastIndexOf", 2, lastIndexOf}, {"substr", 2, substr},
        {"substring", 2, substring},     {"split", 1, split},
        {"toLowerCase", 0, toLowerCase}, {"toUpperCase", 0, toUpperCase},
        {"toString", 0, toString},
    };
    return t;
}

} // namespace dyn
