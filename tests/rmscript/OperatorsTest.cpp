#include "rmscript/Operators.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace rmscript {
namespace {

using dyn::Value;

// The Int shortcuts answer exactly as the general rule: kind and value.
TEST(Operators, IntShortcutsMatchTheGeneralRule) {
    const int32_t values[] = {0, 1, -1, 2, 3, -7, 7, 255, 256, 100000, INT_MAX, INT_MIN};
    for (BinOp op : {BinOp::Add, BinOp::Sub, BinOp::Mul, BinOp::Mod, BinOp::Lt, BinOp::Eq})
        for (int32_t a : values)
            for (int32_t b : values) {
                Value fast, general = Operators::binary(op, Value(a), Value(b));
                Operators::combine(op, Value(a), Value(b), fast);
                EXPECT_EQ(fast.kind(), general.kind()) << a << " op" << int(op) << " " << b;
                EXPECT_EQ(dyn::Std::string(fast), dyn::Std::string(general))
                    << a << " op" << int(op) << " " << b;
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
