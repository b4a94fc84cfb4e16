/*
 * Implements copying, comparing and printing of tokens: a copy duplicates text the token owns,
 * while borrowed text stays shared with its source.
 */
#include "rmscript/Token.h"

namespace rmscript {

Token Token::constant(Const c) {
    Token t(TConst);
    t.constKind_ = c.kind;
    t.i_ = c.i;
    t.f_ = c.f;
    if (c.kind == Const::CString) t.own_ = std::make_unique<std::string>(std::move(c.s));
    return t;
}

Const Token::constant() const {
    return {constKind_, i_, f_, constKind_ == Const::CString ? std::string(text()) : std::string()};
}

Const Token::takeConstant() {
    // Moves an owned string out, so the token's text is not to be relied on afterwards.
    return {constKind_, i_, f_, constKind_ == Const::CString ? takeText() : std::string()};
}

Token::Token(const Token& o)
    : kind(o.kind), constKind_(o.constKind_), i_(o.i_), f_(o.f_), data_(o.data_), size_(o.size_),
      own_(o.own_ ? std::make_unique<std::string>(*o.own_) : nullptr) {}

Token& Token::operator=(const Token& o) {
    // The copy is complete before it is moved in, so a failed allocation leaves this token
    // unchanged.
    if (this != &o) *this = Token(o);
    return *this;
}

bool Token::operator==(const Token& o) const {
    if (kind != o.kind) return false;
    // Compares characters, so a borrowed name equals an owned one.
    if (kind == TId || kind == TOp) return text() == o.text();
    if (kind == TConst) return constant() == o.constant();
    return true;
}

std::string Token::toString() const {
    // Indexed by Kind: TPOpen is 4 and gives "(". Entries 1 to 3 are blank because the switch
    // handles those kinds.
    static constexpr const char* kFixed[] = {"<eof>", "",  "",  "",  "(", ")", "{", "}",
                                             ".",     ",", ";", "[", "]", "?", ":"};
    switch (kind) {
    case TConst: return constant().toString();
    case TId:
    case TOp: return std::string(text());
    default: return kFixed[kind];
    }
}

} // namespace rmscript
