#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "rmscript/Const.h"

namespace rmscript {

// A lexer token; the kind order is fixed (the index is part of the interface).
struct Token {
    enum Kind : uint8_t {
        TEof,
        TConst,
        TId,
        TOp,
        TPOpen,
        TPClose,
        TBrOpen,
        TBrClose,
        TDot,
        TComma,
        TSemicolon,
        TBkOpen,
        TBkClose,
        TQuestion,
        TDoubleDot,
    };
    Kind kind = TEof;
    std::string text; // TId, TOp
    Const c;          // TConst

    static Token of(Kind k) { return {k, {}, {}}; }
    static Token id(std::string t) { return {TId, std::move(t), {}}; }
    static Token op(std::string t) { return {TOp, std::move(t), {}}; }
    static Token constant(Const c) { return {TConst, {}, std::move(c)}; }

    bool is(Kind k) const { return kind == k; }
    bool isId(std::string_view word) const { return kind == TId && text == word; }
    bool isOp(std::string_view o) const { return kind == TOp && text == o; }
    bool operator==(const Token& o) const;
    // The token's text in messages ("<eof>", "(", the identifier, ...).
    std::string toString() const;
};

} // namespace rmscript
