#pragma once
#include "dyn/Value.h"
#include "rmscript/Ops.h"

namespace rmscript {

// The value rules of the binary and unary operators (conversions, truth, addition and
// comparisons come from dyn::Std).
class Operators {
 public:
  // Every operator that evaluates both operands as they are: arithmetic, bitwise,
  // comparisons and the range.
  static dyn::Value binary(BinOp op, const dyn::Value& a, const dyn::Value& b);
  // The combining step of a compound assignment ("-=" takes the float path even for
  // two Ints).
  static dyn::Value compound(BinOp op, const dyn::Value& a, const dyn::Value& b);
  static dyn::Value negate(const dyn::Value& v);
  static dyn::Value complement(const dyn::Value& v);
  // The iterator of a...b: from a (inclusive) to b (exclusive).
  static dyn::Value range(int32_t from, int32_t to);
};

}  // namespace rmscript
