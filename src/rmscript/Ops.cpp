/*
 * Turns operator texts into codes, and the codes of compound assignments into those of plain
 * operators. Binary and unary operators are looked up apart because "-" belongs to both sets. None
 * is the answer for a text a lookup does not know, so callers may pass any text, even an empty
 * one.
 */
#include "rmscript/Ops.h"

#include <array>
#include <utility>

namespace rmscript {

namespace {
// The size is written out, so a new operator needs 32 raised as well. A size too large would pad
// the table with empty texts, which have no text[0] for binopCode to read.
constexpr std::array<std::pair<std::string_view, BinOp>, 32> kBinops{{
    {"+", BinOp::Add},         {"-", BinOp::Sub},
    {"*", BinOp::Mul},         {"/", BinOp::Div},
    {"%", BinOp::Mod},         {"&", BinOp::And},
    {"|", BinOp::Or},          {"^", BinOp::Xor},
    {"<<", BinOp::Shl},        {">>", BinOp::Shr},
    {">>>", BinOp::UShr},      {"==", BinOp::Eq},
    {"!=", BinOp::Ne},         {">=", BinOp::Ge},
    {"<=", BinOp::Le},         {">", BinOp::Gt},
    {"<", BinOp::Lt},          {"||", BinOp::LOr},
    {"&&", BinOp::LAnd},       {"=", BinOp::Assign},
    {"...", BinOp::Range},     {"+=", BinOp::AddAssign},
    {"-=", BinOp::SubAssign},  {"*=", BinOp::MulAssign},
    {"/=", BinOp::DivAssign},  {"%=", BinOp::ModAssign},
    {"&=", BinOp::AndAssign},  {"|=", BinOp::OrAssign},
    {"^=", BinOp::XorAssign},  {"<<=", BinOp::ShlAssign},
    {">>=", BinOp::ShrAssign}, {">>>=", BinOp::UShrAssign},
}};
} // namespace

BinOp binopCode(std::string_view op) {
    // The first byte tells most operators apart without a comparison of texts.
    for (auto& [text, code] : kBinops)
        if (!op.empty() && text[0] == op[0] && text == op) return code;
    return BinOp::None;
}

UnOp unopCode(std::string_view op) {
    if (op == "!") return UnOp::Not;
    if (op == "-") return UnOp::Neg;
    if (op == "++") return UnOp::Inc;
    if (op == "--") return UnOp::Dec;
    if (op == "~") return UnOp::BitNot;
    return UnOp::None;
}

// Given ">>>=" it answers UShr; a plain operator, or "=" itself, has no base and gives None.
BinOp compoundBase(BinOp op) {
    switch (op) {
    case BinOp::AddAssign: return BinOp::Add;
    case BinOp::SubAssign: return BinOp::Sub;
    case BinOp::MulAssign: return BinOp::Mul;
    case BinOp::DivAssign: return BinOp::Div;
    case BinOp::ModAssign: return BinOp::Mod;
    case BinOp::AndAssign: return BinOp::And;
    case BinOp::OrAssign: return BinOp::Or;
    case BinOp::XorAssign: return BinOp::Xor;
    case BinOp::ShlAssign: return BinOp::Shl;
    case BinOp::ShrAssign: return BinOp::Shr;
    case BinOp::UShrAssign: return BinOp::UShr;
    default: return BinOp::None;
    }
}

} // namespace rmscript
