#include "rmscript/Operators.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace rmscript {
namespace {

using dyn::Value;

const BinOp kShortcutOps[] = {BinOp::Add,  BinOp::Sub, BinOp::Mul, BinOp::Div, BinOp::Mod,
                              BinOp::And,  BinOp::Or,  BinOp::Xor, BinOp::Shl, BinOp::Shr,
                              BinOp::UShr, BinOp::Lt,  BinOp::Eq};

// combine() of a and b answers exactly as the general rule, by a shortcut or not: kind and
// value.
void expectShortcutOf(BinOp op, const Value& a, const Value& b) {
    Value fast, general = Operators::binary(op, a, b);
    Operators::combine(op, a, b, fast);
    std::string what =
        dyn::Std::string(a) + " op" + std::to_string(int(op)) + " " + dyn::Std::string(b);
    EXPECT_EQ(fast.kind(), general.kind()) << what;
    EXPECT_EQ(dyn::Std::string(fast), dyn::Std::string(general)) << what;
}

TEST(Operators, IntShortcutsMatchTheGeneralRule) {
    const int32_t values[] = {0, 1, -1, 2, 3, -7, 7, 31, 32, 255, 256, 100000, INT_MAX, INT_MIN};
    for (BinOp op : kShortcutOps)
        for (int32_t a : values)
            for (int32_t b : values) expectShortcutOf(op, Value(a), Value(b));
}

// Any Float among the operands takes the Float shortcuts, which answer as the rule too.
TEST(Operators, FloatShortcutsMatchTheGeneralRule) {
    const double values[] = {0, -0.0, 1, -1, 2.5, 256, 1e9, -65537, INFINITY, NAN};
    const int32_t ints[] = {0, 1, -1, 3, 300};
    for (BinOp op : kShortcutOps)
        for (double a : values) {
            for (double b : values) expectShortcutOf(op, Value(a), Value(b));
            for (int32_t b : ints) {
                expectShortcutOf(op, Value(a), Value(b));
                expectShortcutOf(op, Value(b), Value(a));
            }
        }
}

// The remainder of Floats is fmod's, whole or not, near the edge of exact doubles, by
// zero and on infinities.
TEST(Operators, FloatRemainderIsFmods) {
    const double values[] = {0,
                             -0.0,
                             1,
                             -1,
                             3,
                             -7,
                             256,
                             1e9,
                             -65537,
                             2.5,
                             -0.75,
                             1e300,
                             9007199254740991.0,
                             9007199254740992.0,
                             -9007199254740993.0,
                             INFINITY,
                             NAN};
    for (double a : values)
        for (double b : values) {
            Value fast, general = dyn::Std::floatResult(std::fmod(a, b));
            Operators::combine(BinOp::Mod, Value(a), Value(b), fast);
            EXPECT_EQ(fast.kind(), general.kind()) << a << " % " << b;
            EXPECT_EQ(dyn::Std::string(fast), dyn::Std::string(general)) << a << " % " << b;
            EXPECT_EQ(dyn::Std::string(Operators::binary(BinOp::Mod, Value(a), Value(b))),
                      dyn::Std::string(general))
                << a << " % " << b;
        }
}

} // namespace
} // namespace rmscript
