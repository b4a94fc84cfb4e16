#include "rmscript/Operators.h"

#include <gtest/gtest.h>

#include <climits>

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

} // namespace
} // namespace rmscript
