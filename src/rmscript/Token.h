#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "rmscript/Const.h"

namespace rmscript {

// A lexer token; the kind order is fixed (the index is part of the interface).
// Tokens move on at nearly every step of a parse: a token is a few words, and text of its
// own (a string constant's, or a name kept past its script) lives on the heap, so moving
// one copies no string.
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

    static Token of(Kind k) { return Token(k); }
    static Token id(std::string t) { return owning(TId, std::move(t)); }
    static Token op(std::string t) { return owning(TOp, std::move(t)); }
    static Token constant(Const c);
    // A TId or TOp whose text stays where it is (the lexer's copy of the script, a literal):
    // moving it on copies no text.
    static Token borrowed(Kind k, std::string_view text) {
        Token t(k);
        t.data_ = text.data();
        t.size_ = text.size();
        return t;
    }

    // TConst: the constant, and the one taken away with its string.
    Const::Kind constKind() const { return constKind_; }
    Const constant() const;
    Const takeConstant();
    // TId, TOp; a string constant's text for TConst.
    std::string_view text() const { return own_ ? std::string_view(*own_) : view(); }
    std::string takeText() { return own_ ? std::move(*own_) : std::string(view()); }
    // The same token holding its own text.
    Token& own() {
        if (!own_ && size_) own_ = std::make_unique<std::string>(data_, size_);
        return *this;
    }

    bool is(Kind k) const { return kind == k; }
    bool isId(std::string_view word) const { return kind == TId && text() == word; }
    bool isOp(std::string_view o) const { return kind == TOp && text() == o; }
    bool operator==(const Token& o) const;
    // The token's text in messages ("<eof>", "(", the identifier, ...).
    std::string toString() const;

    Token() = default;
    Token(const Token& o);
    Token& operator=(const Token& o);
    Token(Token&&) noexcept = default;
    Token& operator=(Token&&) noexcept = default;
    ~Token() = default;

private:
    explicit Token(Kind k) : kind(k) {}
    static Token owning(Kind k, std::string text) {
        Token t(k);
        t.own_ = std::make_unique<std::string>(std::move(text));
        return t;
    }
    std::string_view view() const { return {data_, size_}; }

    Const::Kind constKind_ = Const::CInt;
    int32_t i_ = 0;
    double f_ = 0;
    const char* data_ = nullptr;
    size_t size_ = 0;
    std::unique_ptr<std::string> own_;
};

} // namespace rmscript
