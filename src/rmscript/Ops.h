#pragma once
#include <cstdint>
#include <string_view>

namespace rmscript {

// Operator codes, resolved once by the parser so evaluation never compares texts.
enum class BinOp : uint8_t {
    None,
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    And,
    Or,
    Xor,
    Shl,
    Shr,
    UShr,
    Eq,
    Ne,
    Ge,
    Le,
    Gt,
    Lt,
    LOr,
    LAnd,
    Assign,
    Range,
    AddAssign,
    SubAssign,
    MulAssign,
    DivAssign,
    ModAssign,
    AndAssign,
    OrAssign,
    XorAssign,
    ShlAssign,
    ShrAssign,
    UShrAssign,
};
enum class UnOp : uint8_t { None, Not, Neg, Inc, Dec, BitNot };

BinOp binopCode(std::string_view op);
UnOp unopCode(std::string_view op);
// For a compound assignment, the plain operator it combines with ("+=" -> "+").
BinOp compoundBase(BinOp op);

} // namespace rmscript
