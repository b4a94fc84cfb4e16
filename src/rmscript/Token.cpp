#include "rmscript/Token.h"

namespace rmscript {

bool Token::operator==(const Token& o) const {
    if (kind != o.kind) return false;
    if (kind == TId || kind == TOp) return text() == o.text();
    if (kind == TConst) return c == o.c;
    return true;
}

std::string Token::toString() const {
    static constexpr const char* kFixed[] = {"<eof>", "",  "",  "",  "(", ")", "{", "}",
                                             ".",     ",", ";", "[", "]", "?", ":"};
    switch (kind) {
    case TConst: return c.toString();
    case TId:
    case TOp: return std::string(text());
    default: return kFixed[kind];
    }
}

} // namespace rmscript
