#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rmscript/Error.h"
#include "rmscript/Token.h"

namespace rmscript {

// Turns script bytes into tokens with byte positions. One byte of look-ahead and a
// stack of pushed-back tokens; keywords are plain identifiers here.
class Lexer {
public:
    static constexpr const char* kOpChars = "+*/-=!><&|^%~";
    static constexpr const char* kIdentChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

    bool allowJSON = false;
    std::string opChars = kOpChars;
    std::string identChars = kIdentChars;

    struct Pushed {
        Pushed(Token&& token, int from, int to) : t(std::move(token)), min(from), max(to) {}
        Token t;
        int min, max;
    };
    // The push-back stack. Names and operators on it may refer to the lexer's text, which a
    // copied or moved lexer does not share: there they hold their own.
    struct PushedStack : std::vector<Pushed> {
        PushedStack() = default;
        PushedStack(const PushedStack& o) : std::vector<Pushed>(o) { ownAll(); }
        PushedStack(PushedStack&& o) : std::vector<Pushed>(std::move(o)) { ownAll(); }
        PushedStack& operator=(const PushedStack& o) { return take(std::vector<Pushed>(o)); }
        PushedStack& operator=(PushedStack&& o) { return take(std::move(o)); }
        PushedStack& operator=(std::vector<Pushed>&& list) { return take(std::move(list)); }

    private:
        PushedStack& take(std::vector<Pushed>&& list) {
            std::vector<Pushed>::operator=(std::move(list));
            ownAll();
            return *this;
        }
        void ownAll() {
            for (auto& p : *this) p.t.own();
        }
    };

    // Prepares the state for a new text. The lexer keeps its own copy, which stays
    // readable until the next begin(): hosts may look at it between and after parses.
    void begin(std::string_view text);
    // False until the first begin(): no text, tables or push-back stack yet.
    bool prepared() const { return prepared_; }
    const std::string& text() const { return text_; }

    // The next token, holding its own text.
    Token token() { return std::move(read().own()); }
    // The next token; a name or operator read from the text refers to the lexer's copy of
    // it (Token::borrowed), valid until the next begin().
    Token read() { return tokens.empty() ? scanned() : popped(); }
    void push(Token&& t);
    void push(const Token& t) { push(Token(t)); }
    // One token from the input, without push-back and without position bookkeeping; its text
    // may refer to the lexer's, as read() gives it.
    Token scan();
    // The byte at readPos, then readPos moves on by one; 0 past either end of the text.
    int readChar() {
        auto at = static_cast<size_t>(static_cast<int64_t>(readPos++));
        return at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0;
    }
    void incPos() { ++readPos; }
    // The body of a string literal up to the quote until; the opening quote is read.
    std::string readString(int until);
    // After an operator run that begins with "/" and the byte c that ended it: skips a
    // comment and gives the token after it, or gives the operator.
    Token tokenComment(std::string_view op, int c);

    int line = 1;
    int tokenMin = 0, tokenMax = 0, oldTokenMin = 0, oldTokenMax = 0;
    // Offset of the next byte to read; it runs on past the end by one per failed read.
    int readPos = 0;
    // The saved look-ahead byte, or a negative value for none. Any value is safe: one
    // that is no byte is an invalid character.
    int ch = 0;
    PushedStack tokens; // top last
    std::array<bool, 256> ops{}, idents{};

    [[noreturn]] void error(ErrorDef e, int pmin, int pmax);
    [[noreturn]] void invalidChar(int c);

private:
    // One byte of the text, false outside it.
    bool byteAt(int64_t pos, int& c) const;
    bool next(int& c) { return byteAt(readPos++, c); } // one byte, no look-ahead
    Token popped();
    Token scanned();
    Token number(int first);
    Token dot();
    Token hex();
    static Token wholeNumber(double n);
    Token opRun(int first);
    Token identifier(int first);
    void escape(int c, std::string& out, int quotePos, int startLine);
    void lineComment(int c);
    void blockComment(int c);
    Token run(Token::Kind kind, const std::array<bool, 256>& table, int first, int& end);
    static void appendUtf8(std::string& out, int k);

    std::string text_;
    bool prepared_ = false;
    int rangeEnd_ = -1; // set when a number ended at "...": its last byte
};

} // namespace rmscript
