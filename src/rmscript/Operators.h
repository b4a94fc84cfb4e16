#pragma once
#include <cmath>
#include <cstdint>

#include "dyn/Limits.h"
#include "dyn/Std.h"
#include "dyn/Value.h"
#include "rmscript/Ops.h"
#include "rmscript/Scalar.h"

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
#define RM_INLINE_OPTIMISED [[gnu::always_inline]]
#else
#define RM_INLINE_OPTIMISED
#endif

namespace rmscript {

// The value rules of the binary and unary operators (conversions, truth, addition and
// comparisons come from dyn::Std).
class Operators {
public:
    // Texts a script builds stay below this many bytes: a runaway concatenation becomes
    // an error instead of exhausting memory.
    static constexpr size_t kMaxString = dyn::Limits::kMaxText;

    // The addition of values, with the text limit.
    static dyn::Value add(const dyn::Value& a, const dyn::Value& b);
    // The same of an a whose value is not needed after: a text it holds alone is taken and
    // grows where it stands.
    static dyn::Value addTaking(dyn::Value& a, const dyn::Value& b);
    // Every operator that evaluates both operands as they are: arithmetic, bitwise,
    // comparisons and the range.
    static dyn::Value binary(BinOp op, const dyn::Value& a, const dyn::Value& b);
    // The common operators on two Ints, written into out (a dyn::Value or a Scalar); false
    // for the others. Division takes the float rule, as on any two numbers.
    template <class Out>
    [[gnu::always_inline]] static bool intFast(BinOp op, int32_t a, int32_t b, Out& out) {
        switch (op) {
        case BinOp::Add: out = intResult<Out>(int64_t(a) + b); return true;
        case BinOp::Sub:
            out = intResult<Out>(
                int64_t(static_cast<int32_t>(static_cast<uint32_t>(int64_t(a) - b))));
            return true;
        case BinOp::Mul: out = intResult<Out>(dyn::Std::wrap(int64_t(a) * b)); return true;
        case BinOp::Div: out = dyn::Std::floatResult<Out>(double(a) / b); return true;
        // The remainder of two Ints is exact in floating point too, and -0 reads as 0.
        case BinOp::Mod:
            if (b == 0) return false;
            out = intResult<Out>(int64_t(a) % b);
            return true;
        default: return bitwise(op, a, b, out) || compared(op, a, b, out);
        }
    }
    // The bitwise operators on two Ints, always an Int; false for the others. Forced inline
    // only where the build optimises: an unoptimised or address-checked one would give every
    // caller of intFast a frame as large, which deep recursion stacks.
    template <class Out>
    RM_INLINE_OPTIMISED static bool bitwise(BinOp op, int32_t a, int32_t b, Out& out) {
        auto ua = static_cast<uint32_t>(a);
        uint32_t shift = static_cast<uint32_t>(b) & 31;
        switch (op) {
        case BinOp::And: out = Out(a & b); return true;
        case BinOp::Or: out = Out(a | b); return true;
        case BinOp::Xor: out = Out(a ^ b); return true;
        case BinOp::Shl: out = Out(static_cast<int32_t>(ua << shift)); return true;
        case BinOp::Shr: out = Out(a >> shift); return true;
        case BinOp::UShr: out = Out(static_cast<int32_t>(ua >> shift)); return true;
        default: return false;
        }
    }
    // The comparisons of two Ints or two doubles; false for the other operators.
    template <class N>
    [[gnu::always_inline]] static bool compare(BinOp op, N a, N b, bool& out) {
        switch (op) {
        case BinOp::Lt: out = a < b; return true;
        case BinOp::Le: out = a <= b; return true;
        case BinOp::Gt: out = a > b; return true;
        case BinOp::Ge: out = a >= b; return true;
        case BinOp::Eq: out = a == b; return true;
        case BinOp::Ne: out = a != b; return true;
        default: return false;
        }
    }
    // A comparison's truth written into out; false for the other operators.
    template <class N, class Out>
    [[gnu::always_inline]] static bool compared(BinOp op, N a, N b, Out& out) {
        bool yes;
        if (!compare(op, a, b, yes)) return false;
        out = Out(yes);
        return true;
    }
    // The common operators on two numbers of which one is a Float, as doubles.
    template <class Out>
    [[gnu::always_inline]] static bool floatFast(BinOp op, double a, double b, Out& out) {
        switch (op) {
        case BinOp::Add: out = dyn::Std::floatResult<Out>(a + b); return true;
        case BinOp::Sub: out = dyn::Std::floatResult<Out>(a - b); return true;
        case BinOp::Mul: out = dyn::Std::floatResult<Out>(a * b); return true;
        case BinOp::Div: out = dyn::Std::floatResult<Out>(a / b); return true;
        case BinOp::Mod:
            if (b == 0) return false;
            out = remainder<Out>(a, b);
            return true;
        default: return compared(op, a, b, out);
        }
    }
    // An operator that takes both operands as they are, numbers first. Operands and out
    // are dyn::Values or Scalars.
    template <class A, class B, class Out>
    [[gnu::always_inline]] static void combine(BinOp op, const A& a, const B& b, Out& out) {
        if (!fast(op, a, b, out)) out = binary(op, Scalar::value(a), Scalar::value(b));
    }
    // The same with the common answers in s and the others in out, s Null then.
    template <class A, class B>
    [[gnu::always_inline]] static void combine(BinOp op, const A& a, const B& b, dyn::Value& out,
                                               Scalar& s) {
        if (!fast(op, a, b, s)) [[unlikely]] {
            s.kind = dyn::Kind::Null;
            out = binary(op, Scalar::value(a), Scalar::value(b));
        }
    }
    // The common operators on two numbers, as combine answers them; false for the others.
    template <class A, class B, class Out>
    [[gnu::always_inline]] static bool fast(BinOp op, const A& a, const B& b, Out& out) {
        if (a.isInt() && b.isInt()) return intFast(op, a.asInt(), b.asInt(), out);
        return a.isNumber() && b.isNumber() && floatFast(op, a.asNumber(), b.asNumber(), out);
    }
    // fmod's answer under the float-result rule. For whole numbers below 2^53 it is exact in
    // 64-bit integers, and much cheaper, and the rule reads it off the integer (a zero's sign
    // is lost, which the rule drops anyway).
    template <class Out = dyn::Value>
    [[gnu::always_inline]] static Out remainder(double a, double b) {
        constexpr double kWhole = 9007199254740992.0;
        if (std::fabs(a) < kWhole && std::fabs(b) < kWhole) {
            auto ia = static_cast<int64_t>(a), ib = static_cast<int64_t>(b);
            if (ib != 0 && static_cast<double>(ia) == a && static_cast<double>(ib) == b)
                return intResult<Out>(ia % ib);
        }
        return dyn::Std::floatResult<Out>(std::fmod(a, b));
    }
    // The float-result rule for a whole number: an Int from -1 to 255, else a Float.
    template <class Out = dyn::Value>
    [[gnu::always_inline]] static Out intResult(int64_t r) {
        if (r >= -1 && r <= 255) return Out(static_cast<int32_t>(r));
        return Out(static_cast<double>(r));
    }
    // The combining step of a compound assignment ("-=" takes the float path even for
    // two Ints).
    static dyn::Value compound(BinOp op, const dyn::Value& a, const dyn::Value& b);
    // The combining step of a compound assignment to a name: on two numbers the
    // arithmetic ones are worked out in doubles.
    [[gnu::always_inline]] static dyn::Value compoundName(BinOp op, const dyn::Value& a,
                                                          const dyn::Value& b) {
        Scalar r;
        if (a.isNumber() && b.isNumber() && compoundNumber(op, a.asNumber(), b.asNumber(), r))
            return r.value();
        return compound(op, a, b);
    }
    // That step's arithmetic on two numbers into out (a dyn::Value or a Scalar); false for
    // the other operators.
    template <class Out>
    [[gnu::always_inline]] static bool compoundNumber(BinOp op, double x, double y, Out& out) {
        switch (op) {
        case BinOp::AddAssign: out = dyn::Std::floatResult<Out>(x + y); return true;
        case BinOp::SubAssign: out = dyn::Std::floatResult<Out>(x - y); return true;
        case BinOp::MulAssign: out = dyn::Std::floatResult<Out>(x * y); return true;
        case BinOp::DivAssign: out = dyn::Std::floatResult<Out>(x / y); return true;
        case BinOp::ModAssign: out = remainder<Out>(x, y); return true;
        default: return false;
        }
    }
    // A name's value after ++ or --.
    static dyn::Value stepped(const dyn::Value& old, int delta) {
        return old.isNumber() ? dyn::Std::floatResult(old.asNumber() + delta)
                              : add(old, dyn::Value(delta));
    }
    static dyn::Value negate(const dyn::Value& v);
    static dyn::Value complement(const dyn::Value& v);
    // The iterator of a...b: from a (inclusive) to b (exclusive).
    static dyn::Value range(int32_t from, int32_t to);
};

} // namespace rmscript
