/*
 * Provides text helpers that count positions and lengths in bytes, and offers them to scripts. The
 * positional helpers all reduce to substring, which settles negative and oversized arguments in
 * one place. Removing and replacing split the text with seperate and put it together again with
 * join. Only splitting by an empty delimiter looks at UTF-8 characters. The script layer at the
 * end adds handling for missing texts and default arguments.
 */
#include "lumenkit/S.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Limits.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace lumenkit {

// A negative pos counts from the end and stops at 0. A negative len has the text size added to it,
// without regard to pos: in "hello", pos 1 and len -2 give length 3 and "ell", while pos 2 and len
// -2 would reach the end and give nothing. Other lengths past the end are shortened to fit.
std::string S::substring(std::string_view text, std::int64_t pos, std::optional<std::int64_t> len) {
    const std::int64_t L = static_cast<std::int64_t>(text.size());
    std::int64_t n = len.value_or(L);
    if (pos < 0) {
        pos += L;
        if (pos < 0) pos = 0;
    }
    if (n < 0) {
        n += L;
        if (pos + n >= L) n = 0;
    }
    if (n <= 0 || pos >= L) return "";
    if (pos + n > L) n = L - pos;
    return std::string(text.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(n)));
}

int S::asciicode(std::string_view text) {
    // The byte is read as signed, so 0xE9 gives -23, not 233. Empty text gives 0, the same as a
    // leading zero byte.
    return text.empty() ? 0 : static_cast<signed char>(text[0]);
}

std::optional<std::string> S::fromascii(int code) {
    if (code < -256 || code > 255) return std::nullopt;
    // Accepts the negative codes asciicode returns: -23 becomes 233, the original byte again.
    if (code < 0) code += 256;
    return std::string(1, static_cast<char>(code));
}

std::string S::join(const std::vector<std::string>& list, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += separator;
        out += list[i];
        // The length is reported after each piece, not once at the end, so the limit sees the text
        // while it grows.
        dyn::Limits::text(out.size());
    }
    return out;
}

// Judges by the lead byte alone and checks nothing after it: 0xC3 gives 2, 0xE2 gives 3. A
// continuation byte (0x80 to 0xBF) met as a lead also counts as 2.
std::size_t S::utf8length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

std::vector<std::string> S::seperate(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        // The byte count is an upper bound for the number of characters, so the limit can be
        // consulted before any piece is made.
        dyn::Limits::items(text.size());
        for (std::size_t i = 0; i < text.size();) {
            std::size_t n = utf8length(static_cast<unsigned char>(text[i]));
            // A character cut off at the end of the text yields a shorter last piece, because
            // substr stops at the end.
            pieces.emplace_back(text.substr(i, n));
            i += n;
        }
        return pieces;
    }
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(delimiter, from)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(from, at - from));
        from = at + delimiter.size();
    }
    // The rest is added even when empty, so n delimiters always give n + 1 pieces: "a,,b" gives
    // "a", "" and "b", and empty text gives one empty piece. With an empty delimiter, empty text
    // gives no pieces.
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::vector<std::string> S::split(std::string_view text, std::string_view delimiter) {
    return seperate(text, delimiter);
}

std::string S::uppercase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Changes the ASCII letters only, independent of locale; the bytes of multi-byte
        // characters pass through unchanged.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Music::play builds its track keys with this, so changing the mapping changes which sounds are
// found.
std::string S::lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Every non-overlapping occurrence is cut out in one pass. For one character this is what
// cutting the first occurrence until none is left gives; an empty sub removes nothing
// (the repeated cut would never end on it).
std::string S::removefromstring(std::string_view text, std::string_view sub) {
    if (sub.empty()) return std::string(text);
    // Text formed by the joining is not searched again: removing "ab" from "aabb" leaves "ab".
    return join(seperate(text, sub), "");
}

bool S::isinstring(std::string_view text, std::string_view sub) {
    // An empty sub counts as present in any text, the empty one included.
    return positioninstring(text, sub, 0) != -1;
}

int S::positioninstring(std::string_view text, std::string_view sub, int start) {
    std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
    // A start equal to the size is still allowed, and an empty sub is found there. The check also
    // keeps a start past the end from being searched.
    if (from > text.size()) return -1;
    std::size_t at = text.find(sub, from);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string S::letterat(std::string_view text, int position) {
    // A negative position counts from the end, so -1 gives the last byte; a position past the end
    // gives empty text.
    return substring(text, position, 1);
}

std::string S::mid(std::string_view text, int start, int length) {
    return substring(text, start, length);
}

// By the rule in substring, a negative length leaves off that many bytes: -2 on "hello" gives
// "hel".
std::string S::left(std::string_view text, int length) { return substring(text, 0, length); }

std::string S::right(std::string_view text, int length) {
    const std::int64_t L = static_cast<std::int64_t>(text.size());
    // For a length from 0 to the text size, the start is that far from the end: 2 on "hello"
    // starts at 3 and gives "lo".
    return substring(text, L - length, length);
}

std::string S::removefromleft(std::string_view text, int length) {
    const std::int64_t L = static_cast<std::int64_t>(text.size());
    // Removing 2 from "hello" takes 3 bytes from position 2, "llo". A length of the whole text or
    // more leaves nothing.
    return substring(text, length, L - length);
}

std::string S::removefromright(std::string_view text, int length) {
    const std::int64_t L = static_cast<std::int64_t>(text.size());
    return substring(text, 0, L - length);
}

std::string S::reversetext(std::string_view text) {
    // Reverses bytes, so the bytes within a multi-byte character change order too.
    return std::string(text.rbegin(), text.rend());
}

std::string S::replacechar(std::string_view text, std::string_view sub,
                           std::string_view replacement) {
    // The sub may be longer than one character, and the replacement may contain it, since inserted
    // text is not searched. An empty sub puts the replacement between the characters: "abc" with
    // "-" becomes "a-b-c".
    return join(seperate(text, sub), replacement);
}

std::string S::getlastbranch(std::string_view text, std::string_view delimiter) {
    // This helper and the next two cut only at a one-byte delimiter; with another length, or when
    // it does not occur, the whole text comes back. For "a/b/c" and "/", getlastbranch gives "c",
    // getroot "a" and getbranch "b/c".
    if (delimiter.size() == 1) {
        std::size_t at = text.rfind(delimiter[0]);
        if (at != std::string_view::npos) return std::string(text.substr(at + 1));
    }
    return std::string(text);
}

std::string S::getroot(std::string_view text, std::string_view delimiter) {
    if (delimiter.size() == 1) {
        std::size_t at = text.find(delimiter[0]);
        if (at != std::string_view::npos) return std::string(text.substr(0, at));
    }
    return std::string(text);
}

std::string S::getbranch(std::string_view text, std::string_view delimiter) {
    if (delimiter.size() == 1) {
        std::size_t at = text.find(delimiter[0]);
        if (at != std::string_view::npos) return std::string(text.substr(at + 1));
    }
    return std::string(text);
}

std::string S::getbetweenbrackets(std::string_view text) {
    // Pairs the first opening bracket with the last closing one, so nested brackets stay inside:
    // "f(a(b)c)" gives "a(b)c".
    std::size_t open = text.find('(');
    std::size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return "";
    }
    return std::string(text.substr(open + 1, close - open - 1));
}

std::string S::trimspaces(std::string_view text) {
    // Spaces are stripped from both ends first, then tabs, once each. A space that lies behind a
    // tab therefore remains: a tab, a space and "x" become a space and "x". Line breaks are kept.
    for (char c : {' ', '\t'}) {
        while (!text.empty() && text.front() == c) text.remove_prefix(1);
        while (!text.empty() && text.back() == c) text.remove_suffix(1);
    }
    return std::string(text);
}

std::optional<double> S::readnumber(std::string_view text) {
    // The fixed "C" locale keeps the decimal point a dot whatever the process locale is. It is
    // created once and kept for later calls.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::string copy(text); // strtod needs the terminating zero
    char* end = nullptr;
    double v = strtod_l(copy.c_str(), &end, c);
    // If strtod consumed nothing, there is no number. Otherwise a numeric start is enough, and the
    // rest is ignored: "12abc" reads as 12.
    if (end == copy.c_str()) return std::nullopt;
    return v;
}

bool S::isnumber(std::string_view text) {
    // Accepts what readnumber accepts, so "12abc" and "inf" pass, but "nan" does not.
    std::optional<double> v = readnumber(text);
    return v.has_value() && !std::isnan(*v);
}

namespace {

using V = dyn::Value;
using Text = std::string;

// The cutting helpers hand a missing text back as it came.
template <class F>
V cut(const V& text, const Text& delimiter, F f) {
    return text.isNull() ? V() : V(f(dyn::Convert<Text>::from(text), delimiter));
}

std::vector<Text> texts(const dyn::ArrayPtr& list) {
    std::vector<Text> out;
    // A missing list is treated as an empty one, so the script's join returns empty text for it.
    if (list) {
        for (const V& v : *list) out.push_back(v.toString());
    }
    return out;
}

} // namespace

const dyn::Class& S::reflection() {
    using I = std::int32_t;
    static const dyn::Class& cls =
        dyn::ClassBuilder<S>("lumenkit.S")
            .staticMethod("asciicode", [](const Text& t) { return asciicode(t); })
            .staticMethod("fromascii",
                          [](I c) {
                              auto t = fromascii(c);
                              return t ? V(*t) : V();
                          })
            .staticMethod(
                "join", [](const dyn::ArrayPtr& l, const Text& sep) { return join(texts(l), sep); })
            .staticMethod("seperate", [](const Text& t, const Text& d) { return seperate(t, d); })
            .staticMethod("uppercase", [](const Text& t) { return uppercase(t); })
            .staticMethod("lowercase", [](const Text& t) { return lowercase(t); })
            .staticMethod("split", [](const Text& t, const Text& d) { return split(t, d); })
            // A missing text holds nothing to remove, so it comes back missing.
            .staticMethod("removefromstring",
                          [](const V& t, const Text& sub) {
                              return cut(t, sub, [](const Text& x, const Text& d) {
                                  return removefromstring(x, d);
                              });
                          })
            .staticMethod("isinstring",
                          [](const V& t, const Text& sub) {
                              // A missing text contains nothing, not even the empty sub that
                              // isinstring finds everywhere.
                              return !t.isNull() && isinstring(dyn::Convert<Text>::from(t), sub);
                          })
            .staticMethod("positioninstring",
                          [](const V& t, const Text& sub, I start) {
                              return t.isNull() ? -1
                                                : positioninstring(dyn::Convert<Text>::from(t), sub,
                                                                   start);
                          })
            .staticMethod("letterat", [](const Text& t, I p) { return letterat(t, p); })
            .defaults({V(), V(0)})
            .staticMethod("mid", [](const Text& t, I p, I n) { return mid(t, p, n); })
            .defaults({V(), V(0), V(1)})
            .staticMethod("left", [](const Text& t, I n) { return left(t, n); })
            .defaults({V(), V(1)})
            .staticMethod("right", [](const Text& t, I n) { return right(t, n); })
            .defaults({V(), V(1)})
            .staticMethod("removefromleft", [](const Text& t, I n) { return removefromleft(t, n); })
            .defaults({V(), V(1)})
            .staticMethod("removefromright",
                          [](const Text& t, I n) { return removefromright(t, n); })
            .defaults({V(), V(1)})
            .staticMethod("reversetext", [](const Text& t) { return reversetext(t); })
            .staticMethod("replacechar", [](const Text& t, const Text& sub,
                                            const Text& r) { return replacechar(t, sub, r); })
            .defaults({V(), V("|"), V("")})
            .staticMethod("getlastbranch",
                          [](const V& t, const Text& d) {
                              return cut(t, d, [](const Text& a, const Text& b) {
                                  return getlastbranch(a, b);
                              });
                          })
            .staticMethod("getroot",
                          [](const V& t, const Text& d) {
                              return cut(
                                  t, d, [](const Text& a, const Text& b) { return getroot(a, b); });
                          })
            .staticMethod("getbranch",
                          [](const V& t, const Text& d) {
                              return cut(t, d, [](const Text& a, const Text& b) {
                                  return getbranch(a, b);
                              });
                          })
            .staticMethod("getbetweenbrackets", [](const Text& t) { return getbetweenbrackets(t); })
            .staticMethod("trimspaces", [](const Text& t) { return trimspaces(t); })
            .staticMethod("isnumber", [](const Text& t) { return isnumber(t); })
            .build();
    return cls;
}

} // namespace lumenkit
