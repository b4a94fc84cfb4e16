#include "rmscript/Lexer.h"

#include <gtest/gtest.h>

namespace rmscript {
namespace {

// Tokens of a text as "kind:text" joined by spaces; stops after the first TEof.
std::string lex(const std::string& text, bool json = false) {
    Lexer l;
    l.allowJSON = json;
    l.begin(text);
    std::string out;
    for (;;) {
        Token t = l.token();
        if (!out.empty()) out += ' ';
        if (t.is(Token::TEof)) return out + "<eof>";
        if (t.is(Token::TConst)) {
            const char* k[] = {"int:", "float:", "str:"};
            out += k[t.constKind()] + t.constant().toString();
        } else if (t.is(Token::TId)) {
            out += "id:" + std::string(t.text());
        } else if (t.is(Token::TOp)) {
            out += "op:" + std::string(t.text());
        } else {
            out += t.toString();
        }
    }
}

struct LexCase {
    const char* text;
    const char* tokens;
};

TEST(Lexer, Tokens) {
    const LexCase cases[] = {
        {"a=-1", "id:a op:=- int:1 <eof>"},
        {"a = -1", "id:a op:= op:- int:1 <eof>"},
        {"x>=-1", "id:x op:>=- int:1 <eof>"},
        {"1...5", "int:1 op:... int:5 <eof>"},
        {"a...b", "id:a op:... id:b <eof>"},
        {"9999999999...5", "float:9999999999 op:... int:5 <eof>"},
        {"1.5 1. .5", "float:1.5 float:1 float:0.5 <eof>"},
        {"1.foo", "float:1 id:foo <eof>"},
        {"2147483647 2147483648", "int:2147483647 float:2147483648 <eof>"},
        {"0x1F 0xFFFFFFFF 0xg", "int:31 int:-1 int:0 id:g <eof>"},
        {"1e5", "int:1 id:e5 <eof>"},
        {"'a\"b' \"c'd\"", "str:a\"b str:c'd <eof>"},
        {"\"a\\n\\t\\\\\"", "str:a\n\t\\ <eof>"},
        {"\"two\nlines\"", "str:two\nlines <eof>"},
        {"a // c", "id:a <eof>"},
        {"a /* x */ b", "id:a id:b <eof>"},
        {"if trysteps", "id:if id:trysteps <eof>"},
        {"(){}[],;?:.", "( ) { } [ ] , ; ? : . <eof>"},
        {"a / b", "id:a op:/ id:b <eof>"},
        {"x=/*c*/1", "id:x op:=/* id:c op:*/ int:1 <eof>"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(lex(c.text), c.tokens) << c.text;
    }
    EXPECT_EQ(lex(std::string("a\0b", 3)), "id:a <eof>");
    EXPECT_EQ(lex("\"\\u00e9\"", true), "str:\xc3\xa9 <eof>");
}

struct ErrCase {
    const char* text;
    ErrorKind kind;
    int code;
    int pos;
    int lineAfter;
};

TEST(Lexer, Errors) {
    const ErrCase cases[] = {
        {"1..5", ErrorKind::InvalidChar, '.', 4, 1},
        {"a..b", ErrorKind::InvalidChar, 'b', 4, 1},
        {"1.2.3", ErrorKind::InvalidChar, '.', 4, 1},
        {"1x2", ErrorKind::InvalidChar, 'x', 2, 1},
        {"#", ErrorKind::InvalidChar, '#', 1, 1},
        {"\xc3\xa9", ErrorKind::InvalidChar, 0xc3, 1, 1},
        {"~x", ErrorKind::InvalidChar, '~', 1, 1},
        {"'\\q'", ErrorKind::InvalidChar, 'q', 3, 1},
        {"'\\u0041'", ErrorKind::InvalidChar, 'u', 3, 1},
        {"'\\/'", ErrorKind::InvalidChar, '/', 3, 1},
        {"a\n'b\nc", ErrorKind::UnterminatedString, 0, 2, 2},
        {"x /**/ y", ErrorKind::UnterminatedComment, 0, 2, 1},
    };
    for (auto& c : cases) {
        Lexer l;
        l.begin(c.text);
        try {
            for (int i = 0; i < 10; ++i) l.token();
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const Error& e) {
            EXPECT_EQ(e.def().kind, c.kind) << c.text;
            if (c.kind == ErrorKind::InvalidChar) {
                EXPECT_EQ(e.def().code, c.code) << c.text;
            }
            EXPECT_EQ(e.pmin(), c.pos) << c.text;
            EXPECT_EQ(e.pmax(), c.pos) << c.text;
            EXPECT_EQ(l.line, c.lineAfter) << c.text;
        }
    }
}

TEST(Lexer, PositionsAndPushBack) {
    Lexer l;
    l.begin("/* a */ x  yy\n// tail");
    Token x = l.token();
    EXPECT_EQ(x.text(), "x");
    EXPECT_EQ(l.tokenMin, 8);
    EXPECT_EQ(l.tokenMax, 8);
    Token y = l.token();
    EXPECT_EQ(l.tokenMin, 11);
    EXPECT_EQ(l.tokenMax, 12);
    l.push(y);
    l.push(x);
    EXPECT_EQ(l.token().text(), "x");
    EXPECT_EQ(l.tokenMin, 8);
    EXPECT_EQ(l.token().text(), "yy");
    EXPECT_EQ(l.tokenMax, 12);
    EXPECT_TRUE(l.token().is(Token::TEof));
    EXPECT_TRUE(l.token().is(Token::TEof));
    EXPECT_EQ(l.line, 2);
}

TEST(Lexer, RangeKeepsBothPositions) {
    Lexer l;
    l.begin("10...5");
    l.token();
    EXPECT_EQ(l.tokenMin, 0);
    EXPECT_EQ(l.tokenMax, 1);
    EXPECT_EQ(l.token().text(), "...");
    EXPECT_EQ(l.tokenMin, 2);
    EXPECT_EQ(l.tokenMax, 4);
}

// The text is the lexer's own: the caller's buffer may be gone before the tokens are
// read, and reads past either end of it are the end of input.
TEST(Lexer, KeepsItsOwnText) {
    Lexer l;
    EXPECT_FALSE(l.prepared());
    l.begin(std::string("ab \"cd"));
    EXPECT_EQ(l.token().text(), "ab");
    EXPECT_EQ(l.text(), "ab \"cd");
    struct Case {
        int readPos;
        int ch;
        const char* token;
    };
    const Case cases[] = {
        {0, -1, "ab"},   {6, -1, "<eof>"}, {99, -1, "<eof>"}, {-4, -1, "<eof>"}, {1, 'x', "xb"},
        {2, 0, "<eof>"}, {2, 'b', "b"},    {1, 'a', "ab"},    {6, 'q', "q"},     {3, 'x', "x"},
    };
    for (auto& c : cases) {
        l.readPos = c.readPos;
        l.ch = c.ch;
        EXPECT_EQ(l.token().toString(), c.token) << c.readPos << " " << c.ch;
    }
    l.readPos = 0;
    l.ch = 300;
    EXPECT_THROW(l.token(), Error);
    l.readPos = 4;
    l.ch = -1;
    EXPECT_THROW(l.readString('"'), Error); // "cd" has no closing quote
}

// Tokens read in place refer to the lexer's text: given back and read again among tokens
// that hold their own, they keep it, and one made to hold its own outlives the text.
TEST(Lexer, TokensReadInPlaceKeepTheirText) {
    Lexer l;
    l.begin(std::string("alpha += beta"));
    Token a = l.read();
    Token op = l.read();
    l.push(Token::id("given"));
    l.push(std::move(op));
    const char* expected[] = {"+=", "given", "beta", "<eof>"};
    for (const char* t : expected) EXPECT_EQ(l.read().toString(), t);
    Token kept = a;
    kept.own();
    l.begin("zzzzz zz zzzz");
    EXPECT_EQ(kept.text(), "alpha");
    EXPECT_TRUE(kept == Token::id("alpha"));
    EXPECT_EQ(kept.takeText(), "alpha");
}

// A copied or moved lexer keeps the names and operators given back to it, whatever becomes
// of the lexer it came from; a short text and a long one (kept apart from the lexer).
TEST(Lexer, CopiesAndMovesKeepTheTokensGivenBack) {
    for (std::string text : {"ab += cd", "a_long_name_past_any_inline_buffer += cd"}) {
        std::string first = text.substr(0, text.find(' '));
        auto made = [&] {
            Lexer l;
            l.begin(text);
            Token a = l.read();
            Token op = l.read();
            l.push(std::move(op));
            l.push(std::move(a));
            return l;
        };
        Lexer copy;
        {
            Lexer source = made();
            copy = source;
            source.begin("zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz zzzz");
        }
        Lexer away = made();
        Lexer moved(std::move(away));
        away.begin("zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz zzzz");
        for (Lexer* l : {&copy, &moved})
            for (const char* t : {first.c_str(), "+=", "cd", "<eof>"})
                EXPECT_EQ(l->read().toString(), t) << text;
    }
}

// The end of the text reads as byte 0; with 0 among the character sets a run of
// identifier or operator characters at the end still ends.
TEST(Lexer, ZeroByteInCharacterSets) {
    Lexer l;
    l.identChars += '\0';
    l.opChars += '\0';
    l.begin("ab +");
    for (const char* t : {"ab", "+", "<eof>"}) EXPECT_EQ(l.token().toString(), t);
}

} // namespace
} // namespace rmscript
