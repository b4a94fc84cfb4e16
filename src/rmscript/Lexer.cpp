/*
 * Cuts script text into tokens, reading byte by byte and choosing the token from its first byte.
 * begin() loads the text and the byte tables, scan() finds one token, and scanned() wraps it to
 * record the range the token covers. A byte read too far waits in ch and is taken first by the
 * next scan, while whole tokens put back wait in a stack together with their ranges. Byte 0 stands
 * for the end of the text, and errors leave as exceptions.
 */
#include "rmscript/Lexer.h"

#include <array>

namespace rmscript {

void Lexer::begin(std::string_view text) {
    readPos = 0;
    tokenMin = tokenMax = oldTokenMin = oldTokenMax = 0;
    tokens.clear();
    ch = -1;
    rangeEnd_ = -1;
    // Borrowed tokens point into text_, so tokens from an earlier text must not be used after this
    // line.
    text_.assign(text);
    prepared_ = true;
    ops.fill(false);
    idents.fill(false);
    // The tables are filled only here, so a change to opChars or identChars takes effect at the
    // next begin(). Reading as unsigned char keeps bytes above 127 from becoming negative indexes.
    for (unsigned char c : opChars) ops[c] = true;
    for (unsigned char c : identChars) idents[c] = true;
    // The end of the text reads as byte 0: as part of a run it would never end.
    ops[0] = idents[0] = false;
}

void Lexer::error(ErrorDef e, int pmin, int pmax) { throw Error(std::move(e), pmin, pmax); }

void Lexer::invalidChar(int c) { error(ErrorDef::invalidChar(c), readPos, readPos); }

// At the end of the text it returns false and leaves c as it was. The wide position lets callers
// add to it without overflow.
bool Lexer::byteAt(int64_t pos, int& c) const {
    if (pos < 0 || static_cast<uint64_t>(pos) >= text_.size()) return false;
    c = static_cast<unsigned char>(text_[static_cast<size_t>(pos)]);
    return true;
}

Token Lexer::popped() {
    // p refers into the stack, so the range and token are taken out before pop_back() destroys the
    // entry.
    Pushed& p = tokens.back();
    tokenMin = p.min;
    tokenMax = p.max;
    Token t = std::move(p.t);
    tokens.pop_back();
    return t;
}

Token Lexer::scanned() {
    oldTokenMin = tokenMin;
    oldTokenMax = tokenMax;
    // With a byte waiting in ch, readPos already stands one past it, so the token starts at
    // readPos - 1.
    tokenMin = ch >= 0 ? readPos - 1 : readPos;
    Token t = scan();
    // A scan that read beyond its own token leaves the true end in rangeEnd_, which serves once.
    if (rangeEnd_ >= 0) {
        tokenMax = rangeEnd_;
        rangeEnd_ = -1;
    } else {
        // For "ab+", the scan stops with readPos at 3 and '+' waiting, which gives 3 - 1 - 1 = 1,
        // the position of 'b'.
        tokenMax = readPos - 1 - (ch >= 0 ? 1 : 0);
    }
    return t;
}

// Puts a token back with its range and returns to the range before it. Only one earlier range is
// remembered.
void Lexer::push(Token&& t) {
    tokens.emplace_back(std::move(t), tokenMin, tokenMax);
    tokenMin = oldTokenMin;
    tokenMax = oldTokenMax;
}

namespace {

// The kind of each one-byte punctuation token; TEof for every other byte.
constexpr std::array<Token::Kind, 128> kPunctuation = [] {
    // Unset entries are zero, so this relies on TEof being the enumerator with value 0.
    std::array<Token::Kind, 128> kinds{};
    kinds[';'] = Token::TSemicolon;
    kinds['('] = Token::TPOpen;
    kinds[')'] = Token::TPClose;
    kinds[','] = Token::TComma;
    kinds['{'] = Token::TBrOpen;
    kinds['}'] = Token::TBrClose;
    kinds['['] = Token::TBkOpen;
    kinds[']'] = Token::TBkClose;
    kinds['?'] = Token::TQuestion;
    kinds[':'] = Token::TDoubleDot;
    return kinds;
}();

} // namespace

Token Lexer::scan() {
    int c;
    if (ch >= 0) {
        c = ch;
        ch = -1;
    } else {
        c = readChar();
    }
    // Most bytes are past the space: one comparison tells them from blanks and the end.
    while (c <= 32) {
        if (c == 0) return Token::of(Token::TEof);
        if (c != 9 && c != 10 && c != 13 && c != 32) break;
        // The start moves along with each blank, so the range begins at the token's first byte.
        ++tokenMin;
        if (c == 10) ++line;
        c = readChar();
    }
    // Handles all bytes from 126 up, which keeps the index into the 128-entry punctuation table
    // below in range.
    if (c >= 126) {
        if (c < 256 && idents[c]) return identifier(c);
        invalidChar(c);
    }
    // Digits are tested before idents, so a leading digit starts a number even if identChars lists
    // digits.
    if (c >= '0' && c <= '9') return number(c);
    if (c == '.') return dot();
    if (c == '"' || c == '\'') return Token::constant(Const::ofString(readString(c)));
    if (Token::Kind k = kPunctuation[static_cast<size_t>(c)]; k != Token::TEof) return Token::of(k);
    if (ops[c]) return opRun(c);
    if (idents[c]) return identifier(c);
    invalidChar(c);
}

Token Lexer::number(int first) {
    // For "1.25", n collects 125 while exp goes from 1 at the dot to 1000 at the byte after the 5.
    // The result is 125 * 10 / 1000 = 1.25. Until a dot is seen, exp stays 0.
    double n = first - '0';
    double exp = 0;
    for (;;) {
        int c = readChar();
        exp *= 10;
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
        } else if (c == '.') {
            if (exp == 0) {
                exp = 1;
                continue;
            }
            // Here exp is 10 only if the second dot directly follows the first. In "1.2.3" it is
            // 100, and the dot is an error.
            if (exp == 10) {
                int c2 = readChar();
                if (c2 == '.') {
                    // "1...5": the number ends before the dots, which are the range operator.
                    int numEnd = readPos - 4;
                    tokens.push_back(
                        {Token::borrowed(Token::TOp, "..."), readPos - 3, readPos - 1});
                    rangeEnd_ = numEnd;
                    return wholeNumber(n);
                }
            }
            invalidChar('.');
        } else if (c == 'x') {
            // Only a zero without a dot may come before x, so "1x" and "0.x" are errors.
            if (n > 0 || exp > 0) invalidChar('x');
            return hex();
        } else {
            ch = c;
            if (exp > 0) return Token::constant(Const::ofFloat(n * 10 / exp));
            return wholeNumber(n);
        }
    }
}

// 2147483647 is still an int, while 2147483648 becomes a float. The sum was kept in a double, so
// long digit runs do not overflow.
Token Lexer::wholeNumber(double n) {
    if (n <= 2147483647.0) return Token::constant(Const::ofInt(static_cast<int32_t>(n)));
    return Token::constant(Const::ofFloat(n));
}

Token Lexer::hex() {
    // Unsigned, so digits beyond eight push the top bits out without undefined behaviour.
    // 0xFFFFFFFF gives -1, and 0x without digits gives 0.
    uint32_t h = 0;
    for (;;) {
        int c = readChar();
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else {
            ch = c;
            return Token::constant(Const::ofInt(static_cast<int32_t>(h)));
        }
        h = (h << 4) + static_cast<uint32_t>(d);
    }
}

Token Lexer::dot() {
    int c = readChar();
    if (c >= '0' && c <= '9') {
        // For ".25", n becomes 25 and exp 100, which gives 0.25.
        double n = c - '0', exp = 10;
        for (;;) {
            c = readChar();
            if (c < '0' || c > '9') break;
            n = n * 10 + (c - '0');
            exp *= 10;
        }
        ch = c;
        return Token::constant(Const::ofFloat(n / exp));
    }
    if (c == '.') {
        c = readChar();
        if (c != '.') invalidChar(c);
        return Token::borrowed(Token::TOp, "...");
    }
    ch = c;
    return Token::of(Token::TDot);
}

// The token of first and the bytes from readPos on that the table takes; readPos then stands
// past the byte that ended the run, which goes to end, as readChar() leaves them. The text is
// the script's own bytes when first is the byte before readPos, as it is unless a host moved
// the reading place by name.
Token Lexer::run(Token::Kind kind, const std::array<bool, 256>& table, int first, int& end) {
    int64_t start = readPos, stop = start, size = static_cast<int64_t>(text_.size());
    if (start >= 0)
        while (stop < size && table[static_cast<unsigned char>(text_[static_cast<size_t>(stop)])])
            ++stop;
    // The borrowed view must begin with first, so the byte before start is compared. If it
    // differs, the token gets a string of its own below.
    if (start > 0 && start <= size &&
        static_cast<unsigned char>(text_[static_cast<size_t>(start - 1)]) == first) {
        // For "foo+", stop is 3, and readChar() then takes the '+' and leaves readPos at 4.
        readPos = static_cast<int>(stop);
        end = readChar();
        return Token::borrowed(
            kind, std::string_view(text_).substr(static_cast<size_t>(start - 1),
                                                 static_cast<size_t>(stop - start + 1)));
    }
    std::string own(1, static_cast<char>(first));
    if (start >= 0)
        own.append(text_, static_cast<size_t>(start), static_cast<size_t>(stop - start));
    readPos = static_cast<int>(stop);
    end = readChar();
    return kind == Token::TId ? Token::id(std::move(own)) : Token::op(std::move(own));
}

Token Lexer::opRun(int first) {
    int c;
    Token t = run(Token::TOp, ops, first, c);
    // Only a run that starts with '/' can open a comment. The byte after the run stays in c, not
    // ch, because the comment readers go on from it.
    if (first == '/') return tokenComment(t.text(), c);
    ch = c;
    return t;
}

Token Lexer::identifier(int first) { return run(Token::TId, idents, first, ch); }

std::string Lexer::readString(int until) {
    int startLine = line;
    // Both places belong to the opening quote, so an unterminated string is reported where it
    // began and not at the end of the text.
    int quotePos = readPos - 1;
    std::string buf;
    bool esc = false;
    for (;;) {
        int c;
        if (!next(c)) {
            line = startLine;
            error(ErrorDef::of(ErrorKind::UnterminatedString), quotePos, quotePos);
        }
        // The byte after a backslash goes to escape() whatever it is, so an escaped quote does not
        // close the string.
        if (esc) {
            esc = false;
            escape(c, buf, quotePos, startLine);
        } else if (c == '\\') {
            esc = true;
        } else if (c == until) {
            return buf;
        } else {
            if (c == 10) ++line;
            buf += static_cast<char>(c);
        }
    }
}

void Lexer::escape(int c, std::string& out, int quotePos, int startLine) {
    switch (c) {
    case '"':
    case '\'':
    case '\\': out += static_cast<char>(c); return;
    case 'n': out += '\n'; return;
    case 'r': out += '\r'; return;
    case 't': out += '\t'; return;
    case '/':
        if (!allowJSON) invalidChar(c);
        out += '/';
        return;
    case 'u': {
        if (!allowJSON) invalidChar(c);
        int64_t at = readPos;
        readPos += 4;
        int d = 0;
        // If the first and the last of the four digits exist, so do the two between, and the loop
        // below need not check.
        if (!byteAt(at, d) || !byteAt(at + 3, d)) {
            line = startLine;
            error(ErrorDef::of(ErrorKind::UnterminatedString), quotePos, quotePos);
        }
        int k = 0;
        for (int i = 0; i < 4; ++i) {
            byteAt(at + i, d);
            int v;
            if (d >= '0' && d <= '9')
                v = d - '0';
            else if (d >= 'A' && d <= 'F')
                v = d - 'A' + 10;
            else if (d >= 'a' && d <= 'f')
                v = d - 'a' + 10;
            else
                invalidChar(d);
            // The digits 0041 give 4 * 16 + 1 = 65, the letter A.
            k = k * 16 + v;
        }
        appendUtf8(out, k);
        return;
    }
    default: invalidChar(c);
    }
}

// Expects k from 0 to 65535, the range of four hex digits, so three bytes are enough. 233 becomes
// 195, 169, and 8364 becomes 226, 130, 172.
void Lexer::appendUtf8(std::string& out, int k) {
    if (k <= 127) {
        out += static_cast<char>(k);
    } else if (k <= 2047) {
        out += static_cast<char>(192 + k / 64);
        out += static_cast<char>(128 + k % 64);
    } else {
        out += static_cast<char>(224 + k / 4096);
        out += static_cast<char>(128 + (k / 64) % 64);
        out += static_cast<char>(128 + k % 64);
    }
}

Token Lexer::tokenComment(std::string_view op, int c) {
    if (op.size() > 1 && op[1] == '/') {
        lineComment(c);
        // The comment yields no token: the next one is read and returned in its place.
        return read();
    }
    if (op.size() > 1 && op[1] == '*') {
        blockComment(c);
        return read();
    }
    ch = c;
    // Copied, because op may view the text of a token that the caller is about to drop.
    return Token::op(std::string(op));
}

void Lexer::lineComment(int c) {
    while (c != 10 && c != 13) {
        if (!next(c)) return;
    }
    // The line end is put back so that scan() counts the line. At the end of the text nothing is
    // put back.
    ch = c;
}

void Lexer::blockComment(int c) {
    int startLine = line;
    auto advance = [&] {
        if (!next(c)) {
            // An unclosed comment is reported on the line where it opened.
            line = startLine;
            error(ErrorDef::of(ErrorKind::UnterminatedComment), tokenMin, tokenMin);
        }
    };
    for (;;) {
        while (c != '*') {
            if (c == 10) ++line;
            advance();
        }
        advance();
        if (c == '/') return;
    }
}

} // namespace rmscript
