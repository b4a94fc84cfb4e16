/*
 * Trims, splits, joins and cuts strings and tidies paths, without shared state: results depend on
 * the arguments alone. The path functions rest on uSplit, uJoin and uSplitReplace. Positions and
 * lengths count bytes, not characters, so a cut can fall within a multi-byte UTF-8 character.
 * Positions out of range are clamped or give an empty text or -1 instead of throwing.
 */
#include "modkit/util/Util.h"

#include <algorithm>
#include <cctype>

namespace modkit::util {

namespace {

// The whitespace of the trimming operations, in the order they are removed.
constexpr char WHITESPACE[] = {'\r', '\n', ' ', '\t'};

} // namespace

std::string Util::trimLeadingWhiteSpace(std::string text) {
    // One pass for each kind of character, in the array's order, with no second round: "\r\n\tx"
    // becomes "x", but " \nx" becomes "\nx".
    for (char c : WHITESPACE) {
        std::size_t n = 0;
        while (n < text.size() && text[n] == c) ++n;
        text.erase(0, n);
    }
    return text;
}

std::string Util::trimTrailingWhiteSpace(std::string text) {
    for (char c : WHITESPACE)
        while (!text.empty() && text.back() == c) text.pop_back();
    return text;
}

std::string Util::pathJoin(const std::string& first, const std::string& second) {
    // An empty first part counts as ending in a slash, so that joining it with "a" gives "a" and
    // not the absolute "/a".
    const bool firstends = first.empty() || first.back() == '/' || first.back() == '\\';
    const bool secondstarts = !second.empty() && (second[0] == '/' || second[0] == '\\');
    return cleanSlashes(firstends || secondstarts ? first + second : first + "/" + second);
}

std::string Util::cleanSlashes(const std::string& path) {
    // Backslashes go first, so that a doubled or mixed pair becomes "//" and is then reduced to
    // one slash.
    return uSplitReplace(uSplitReplace(path, "\\", "/"), "//", "/");
}

std::string Util::stripAssetsPrefix(const std::string& id) {
    // 7 is the length of "assets/".
    return id.starts_with("assets/") ? id.substr(7) : id;
}

std::string Util::uPathPop(const std::string& path) {
    std::vector<std::string> pieces = uSplit(path, "/");
    // uSplit returns at least one piece for a separator that is not empty, so there is one to
    // remove: "a/b/c" gives "a/b", and "a" gives an empty text.
    pieces.pop_back();
    return uJoin(pieces, "/");
}

std::string Util::uExtension(const std::string& path, bool lower) {
    const std::size_t dot = path.rfind('.');
    // Without a dot the whole text is returned; "a.tar.gz" gives "gz".
    std::string ext = dot == std::string::npos ? path : path.substr(dot + 1);
    if (lower)
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::string Util::uCharAt(const std::string& text, int position) {
    if (position < 0 || position >= uLength(text)) return "";
    return text.substr(static_cast<std::size_t>(position), 1);
}

std::string Util::uCombine(const std::vector<std::string>& items) { return uJoin(items, ""); }

int Util::uIndexOf(const std::string& text, const std::string& sought, int start) {
    const std::size_t from = static_cast<std::size_t>(std::max(start, 0));
    if (from > text.size()) return -1;
    const std::size_t at = text.find(sought, from);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

std::string Util::uJoin(const std::vector<std::string>& items, const std::string& sep) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += sep;
        out += items[i];
    }
    return out;
}

int Util::uLastIndexOf(const std::string& text, const std::string& sought,
                       std::optional<int> start) {
    // Cast to size_t, a negative start would become a huge one and search the whole text.
    if (start && *start < 0) return -1;
    const std::size_t from = start ? static_cast<std::size_t>(*start) : std::string::npos;
    const std::size_t at = text.rfind(sought, from);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// The separator yields a piece on both sides even when nothing stands there: "a,,b" gives "a", ""
// and "b", and joining with the same separator restores the text. An empty separator splits into
// single bytes, and an empty text then gives no pieces.
std::vector<std::string> Util::uSplit(const std::string& text, const std::string& sep) {
    std::vector<std::string> pieces;
    if (sep.empty()) {
        for (char c : text) pieces.emplace_back(1, c);
        return pieces;
    }
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + sep.size())
        pieces.push_back(text.substr(from, at - from));
    pieces.push_back(text.substr(from));
    return pieces;
}

std::string Util::uSplitReplace(const std::string& text, const std::string& sought,
                                const std::string& replacement) {
    // An empty sought text would make uSplit cut between all bytes, and the replacement would land
    // in each gap.
    if (sought.empty() || text.find(sought) == std::string::npos) return text;
    return uJoin(uSplit(text, sought), replacement);
}

// A negative position counts from the end, and a negative length leaves that many bytes off the
// end. For "abcdef", position -3 with length 2 gives "de"; position 1 with length -2 has count 6 -
// 2 - 1 = 3 and gives "bcd".
std::string Util::uSubstr(const std::string& text, int position, std::optional<int> length) {
    const int size = uLength(text);
    if (position < 0) position = std::max(size + position, 0);
    if (position >= size) return "";
    int count = length.value_or(size - position);
    if (count < 0) count = size + count - position;
    if (count <= 0) return "";
    return text.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(count));
}

// Bounds are clamped, then swapped when reversed: "abcdef" from 4 to 1 gives "bcd". Unlike in
// uSubstr, a negative bound means 0.
std::string Util::uSubstring(const std::string& text, int start, std::optional<int> end) {
    const int size = uLength(text);
    int a = std::clamp(start, 0, size);
    int b = std::clamp(end.value_or(size), 0, size);
    if (a > b) std::swap(a, b);
    return text.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
}

std::string Util::uTrimFinalCharIf(const std::string& text, const std::string& c) {
    return !c.empty() && text.ends_with(c.substr(0, 1)) ? text.substr(0, text.size() - 1) : text;
}

std::string Util::uTrimFirstCharIf(const std::string& text, const std::string& c) {
    return !c.empty() && text.starts_with(c) ? text.substr(1) : text;
}

std::string Util::uTrimFinalEndlines(std::string text) {
    // Starting from npos, which no size equals, makes the first pass run; the loop ends after a
    // pass that removes nothing.
    for (std::size_t before = std::string::npos; before != text.size();) {
        before = text.size();
        if (text.ends_with('\n')) text.pop_back();
        if (text.ends_with('\r')) text.pop_back();
    }
    return text;
}

std::string Util::uTrimFirstEndlines(std::string text) {
    for (std::size_t before = std::string::npos; before != text.size();) {
        before = text.size();
        // For "\r\nx" the first pass removes only "\r", as "\n" is tested before it; the next pass
        // takes the "\n".
        if (text.starts_with('\n')) text.erase(0, 1);
        if (text.starts_with('\r')) text.erase(0, 1);
    }
    return text;
}

} // namespace modkit::util
