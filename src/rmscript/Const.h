#pragma once
#include <cstdint>
#include <string>

namespace rmscript {

// A literal constant of a script: CInt, CFloat or CString (index order fixed).
struct Const {
    enum Kind : uint8_t { CInt, CFloat, CString };
    Kind kind = CInt;
    int32_t i = 0;
    double f = 0;
    std::string s;

    static Const ofInt(int32_t v) { return {CInt, v, 0, {}}; }
    static Const ofFloat(double v) { return {CFloat, 0, v, {}}; }
    static Const ofString(std::string v) { return {CString, 0, 0, std::move(v)}; }
    bool operator==(const Const& o) const;
    // Text for messages: decimal, "%.15g", or the string itself.
    std::string toString() const;
};

} // namespace rmscript
