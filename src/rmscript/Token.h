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
    Const c; // TConst

    static Token of(Kind k) { return Token(k); }
    static Token id(std::string t) { return owning(TId, std::move(t)); }
    static Token op(std::string t) { return owning(TOp, std::move(t)); }
    static Token constant(Const c) {
        Token t(TConst);
        t.c = std::move(c);
        return t;
    }
    // A TId or TOp whose text stays where it is (the lexer's copy of the script): moving it
    // on copies no text.
    static Token borrowed(Kind k, std::string_view text) {
        Token t(k);
        t.data_ = text.data();
        t.size_ = text.size();
        return t;
    }

    // TId, TOp
    std::string_view text() const { return owned_ ? std::string_view(own_) : view(); }
    std::string takeText() { return owned_ ? std::move(own_) : std::string(view()); }
    // The same token holding its own text.
    Token& own() {
        if (!owned_ && size_) {
            own_.assign(data_, size_);
            owned_ = true;
        }
        return *this;
    }

    bool is(Kind k) const { return kind == k; }
    bool isId(std::string_view word) const { return kind == TId && text() == word; }
    bool isOp(std::string_view o) const { return kind == TOp && text() == o; }
    bool operator==(const Token& o) const;
    // The token's text in messages ("<eof>", "(", the identifier, ...).
    std::string toString() const;

    Token() = default;
    Token(const Token&) = default;
    Token& operator=(const Token&) = default;
    // Tokens move on at nearly every step of a parse; most hold no string of their own, and
    // an empty string is left where it is.
    Token(Token&& o) noexcept : kind(o.kind), data_(o.data_), size_(o.size_), owned_(o.owned_) {
        c.kind = o.c.kind;
        c.i = o.c.i;
        c.f = o.c.f;
        if (!o.c.s.empty()) c.s = std::move(o.c.s);
        if (!o.own_.empty()) own_ = std::move(o.own_);
    }
    Token& operator=(Token&& o) noexcept {
        kind = o.kind;
        c.kind = o.c.kind;
        c.i = o.c.i;
        c.f = o.c.f;
        if (!o.c.s.empty() || !c.s.empty()) c.s = std::move(o.c.s);
        data_ = o.data_;
        size_ = o.size_;
        owned_ = o.owned_;
        if (!o.own_.empty() || !own_.empty()) own_ = std::move(o.own_);
        return *this;
    }
    ~Token() = default;

private:
    explicit Token(Kind k) : kind(k) {}
    static Token owning(Kind k, std::string text) {
        Token t(k);
        t.own_ = std::move(text);
        t.owned_ = true;
        return t;
    }
    std::string_view view() const { return {data_, size_}; }

    const char* data_ = nullptr;
    size_t size_ = 0;
    bool owned_ = false;
    std::string own_;
};

} // namespace rmscript
