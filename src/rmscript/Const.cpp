/*
 * Compares two constants and turns one into text, reading only the member that kind selects.
 */
#include "rmscript/Const.h"

#include <charconv>
#include <cmath>

namespace rmscript {

bool Const::operator==(const Const& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
    case CInt: return i == o.i;
    // NaN is unequal to itself in IEEE arithmetic, so two NaN constants need this second test to
    // match.
    case CFloat: return f == o.f || (std::isnan(f) && std::isnan(o.f));
    case CString: return s == o.s;
    }
    return false;
}

std::string Const::toString() const {
    switch (kind) {
    case CInt: return std::to_string(i);
    case CFloat: {
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::general, 15);
        return std::string(buf, r.ptr);
    }
    case CString: return s;
    }
    return {};
}

} // namespace rmscript
