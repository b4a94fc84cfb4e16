/*
 * Carries out the operators' general paths: operands of any kind are brought to numbers or texts
 * through dyn::Std, then combined. binary serves plain expressions and compound the assigning
 * forms, both handing converted operands to floatOp and intOp. The header's inline functions
 * answer pairs of numbers first and come here with the rest.
 */
#include "rmscript/Operators.h"

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "dyn/Error.h"
#include "dyn/Iterator.h"
#include "dyn/Std.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

namespace {

Value intOp(BinOp op, int32_t a, int32_t b) {
    Value r;
    Operators::bitwise(op, a, b, r);
    return r;
}

Value floatOp(BinOp op, double a, double b) {
    switch (op) {
    case BinOp::Sub: return Std::floatResult(a - b);
    case BinOp::Mul: return Std::floatResult(a * b);
    case BinOp::Div: return Std::floatResult(a / b);
    case BinOp::Mod: return Operators::remainder(a, b);
    default: return Value();
    }
}

} // namespace

Value Operators::add(const Value& a, const Value& b) {
    Value r = Std::add(a, b);
    if (r.isString() && r.asString().size() > kMaxString) throw dyn::Error("String too long");
    return r;
}

Value Operators::addTaking(Value& a, const Value& b) {
    // x + x must not take this path: the text would be appended to itself and then moved out of b
    // too.
    std::string* text = &a == &b ? nullptr : a.ownText();
    if (!text) return add(a, b);
    std::array<char, 24> digits;
    std::string_view tail;
    std::string form;
    if (!Std::textAt(b, digits, tail)) tail = form = Std::string(b);
    // Checked before the append, so that a still holds its old text if the limit throws.
    dyn::Limits::text(text->size() + tail.size());
    text->append(tail);
    Value joined = std::move(a);
    a = Value();
    return joined;
}

Value Operators::binary(BinOp op, const Value& a, const Value& b) {
    switch (op) {
    case BinOp::Add: return add(a, b);
    case BinOp::Sub:
    case BinOp::Mul:
        if (a.isInt() && b.isInt()) {
            // In 64 bits neither step can overflow: 100000 * 100000 is 10000000000 before the
            // wrap.
            int64_t r =
                op == BinOp::Sub ? int64_t(a.asInt()) - b.asInt() : int64_t(a.asInt()) * b.asInt();
            return Std::floatResult(double(Std::wrap(r)));
        }
        return floatOp(op, Std::toFloat(a), Std::toFloat(b));
    case BinOp::Div:
        if (a.isNumber() && b.isNumber()) return Std::floatResult(a.asNumber() / b.asNumber());
        return floatOp(op, Std::toFloat(a), Std::toFloat(b));
    case BinOp::Mod: return floatOp(op, Std::toFloat(a), Std::toFloat(b));
    case BinOp::And:
    case BinOp::Or:
    case BinOp::Xor:
    case BinOp::Shl:
    case BinOp::Shr:
    case BinOp::UShr: return intOp(op, Std::toInt(a), Std::toInt(b));
    case BinOp::Eq: return Value(Std::equals(a, b));
    case BinOp::Ne: return Value(!Std::equals(a, b));
    case BinOp::Lt: return Value(Std::less(a, b));
    case BinOp::Le: return Value(Std::lessEq(a, b));
    // Asked as b < a and not as the negation of a <= b, which would hold for an unordered pair
    // such as one with NaN.
    case BinOp::Gt: return Value(Std::less(b, a));
    case BinOp::Ge: return Value(Std::lessEq(b, a));
    case BinOp::Range: return range(Std::toInt(a), Std::toInt(b));
    default: return Value();
    }
}

Value Operators::compound(BinOp op, const Value& a, const Value& b) {
    BinOp base = compoundBase(op);
    Value r;
    switch (base) {
    case BinOp::Add: return add(a, b);
    case BinOp::Mod:
        // A zero divisor makes intFast answer false, so 7 %= 0 goes on to fmod.
        if (a.isInt() && b.isInt() && intFast(base, a.asInt(), b.asInt(), r)) return r;
        [[fallthrough]];
    // Two Ints do not wrap here: -2147483648 -= 1 is worked out in doubles, while binary wraps it.
    case BinOp::Sub:
    case BinOp::Mul:
    case BinOp::Div: return floatOp(base, Std::toFloat(a), Std::toFloat(b));
    default: return intOp(base, Std::toInt(a), Std::toInt(b));
    }
}

Value Operators::negate(const Value& v) { return Std::floatResult(-Std::toFloat(v)); }

Value Operators::complement(const Value& v) { return Value(~Std::toInt(v)); }

Value Operators::range(int32_t from, int32_t to) {
    // Both closures share one counter and only the second moves it: 0...3 gives 0, 1, 2, and from
    // >= to gives nothing. The second does not test the end, so the first must be asked before it.
    auto cur = std::make_shared<int32_t>(from);
    return dyn::Iterator::make([cur, to] { return *cur < to; }, [cur] { return Value((*cur)++); });
}

} // namespace rmscript
