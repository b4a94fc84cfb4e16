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

// Bitwise operators work on 32 bits: shifts count modulo 32, >> keeps the sign, >>> does not,
// and the answer is an Int whatever its size; a Float operand is taken as its Int.
TEST(Operators, BitwiseOperatorsWorkOnThirtyTwoBits) {
    struct Case {
        BinOp op;
        Value a, b;
        int32_t want;
    } cases[] = {
        {BinOp::And, Value(12), Value(10), 8},        {BinOp::Or, Value(12), Value(3), 15},
        {BinOp::Xor, Value(-1), Value(5), -6},        {BinOp::Shl, Value(1), Value(31), INT_MIN},
        {BinOp::Shl, Value(3), Value(33), 6},         {BinOp::Shl, Value(1), Value(-1), INT_MIN},
        {BinOp::Shr, Value(-8), Value(1), -4},        {BinOp::Shr, Value(256), Value(36), 16},
        {BinOp::UShr, Value(-8), Value(28), 15},      {BinOp::And, Value(7.9), Value(3), 3},
        {BinOp::Shr, Value(1000.5), Value(2.0), 250},
    };
    for (const Case& c : cases) {
        Value fast;
        Operators::combine(c.op, c.a, c.b, fast);
        for (const Value& v : {fast, Operators::binary(c.op, c.a, c.b)}) {
            ASSERT_TRUE(v.isInt()) << int(c.op);
            EXPECT_EQ(v.asInt(), c.want) << dyn::Std::string(c.a) << " op" << int(c.op);
        }
    }
}

} // namespace
} // namespace rmscript
