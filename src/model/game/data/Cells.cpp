/*
 * Turns the text of table cells into flags, numbers, lists, points and script text for the table
 * loaders. The functions are static, hold no state and build on each other: trimmed(), split() and
 * replaceall() do the groundwork and the others combine them. Two ways of failing exist side by
 * side: number() and boundedlist() throw CellRefused, while integer(), offset() and the flags fall
 * back to a default.
 */
#include "game/data/Cells.h"

#include <charconv>

#include "dyn/Std.h"
#include "game/data/CellRefused.h"
#include "lumenkit/S.h"

std::string Cells::trimmed(std::string_view cell) { return lumenkit::S::trimspaces(cell); }

std::string Cells::fullytrimmed(std::string_view cell) {
    constexpr std::string_view space = " \t\n\r\v\f";
    std::size_t a = cell.find_first_not_of(space);
    // A blank cell has no first character to keep; without this return, substr would be asked to
    // start at npos and throw.
    if (a == std::string_view::npos) return "";
    std::size_t b = cell.find_last_not_of(space);
    return std::string(cell.substr(a, b - a + 1));
}

bool Cells::flag(std::string_view cell) { return trimmed(cell) == "YES"; }

// "Yes" passes here but not in flag(), which wants capitals.
bool Cells::lowerflag(std::string_view cell) { return lower(trimmed(cell)) == "yes"; }

std::int32_t Cells::integer(std::string_view cell) {
    dyn::Value v = dyn::Std::parseInt(cell);
    return v.isNull() ? 0 : v.toInt();
}

// The empty check comes before the range check, so an empty cell gives 0 even where low is 1.
std::int32_t Cells::number(std::string_view cell, std::int32_t low, std::int32_t high) {
    const std::string text = trimmed(cell);
    if (text.empty()) return 0;
    // Parsed in 64 bits so that a number too large for 32 bits still reaches the range check; low
    // and high are 32-bit, which makes the final cast exact.
    std::int64_t n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    // from_chars stops at the first character that is no digit, so "12x" ends early and is
    // refused; it takes no leading plus sign, so "+5" is refused too.
    if (error != std::errc() || stop != end || n < low || n > high)
        throw CellRefused("\"" + text + "\" is not a whole number from " + std::to_string(low) +
                          " to " + std::to_string(high) + ".");
    return static_cast<std::int32_t>(n);
}

std::vector<std::string> Cells::boundedlist(std::string_view cell, std::size_t most) {
    std::vector<std::string> out = list(cell);
    if (out.size() > most)
        throw CellRefused("the list has " + std::to_string(out.size()) + " entries, at most " +
                          std::to_string(most) + " fit.");
    return out;
}

// "12" gives (12, 0), as a missing second piece counts as 0, and "3|4|5" gives (3, 4).
void Cells::offset(std::string_view cell, utils::Point& point) {
    std::string text = fullytrimmed(cell);
    if (text.empty()) return;
    std::vector<std::string> pieces = split(text, "|");
    auto number = [&](std::size_t i) {
        return i < pieces.size() ? dyn::Std::parseFloat(fullytrimmed(pieces[i])) : 0.0;
    };
    point.setTo(number(0), number(1));
}

// The order matters: "#" becomes "||" last, because bars made earlier would be turned into commas.
// For example a[;]b|c#d becomes a,b,c||d.
std::string Cells::sanitisescript(std::string_view cell) {
    std::string s = trimmed(cell);
    s = replaceall(std::move(s), "[;]", ",");
    s = replaceall(std::move(s), "|", ",");
    s = replaceall(std::move(s), "~", "\"");
    return replaceall(std::move(s), "#", "||");
}

std::vector<std::string> Cells::list(std::string_view cell) {
    std::vector<std::string> pieces = split(trimmed(cell), "|");
    // split() gives at least one piece, so a single empty piece means an empty cell. Empty pieces
    // between bars stay: "a||b" gives three entries.
    if (pieces.size() == 1 && pieces[0].empty()) return {};
    for (std::string& p : pieces) p = trimmed(p);
    return pieces;
}

std::vector<std::string> Cells::lines(std::string_view cell) {
    std::vector<std::string> pieces = split(cell, "|");
    for (std::string& p : pieces) p = trimmed(p);
    return pieces;
}

std::vector<std::string> Cells::names(std::string_view cell) {
    std::string t = trimmed(cell);
    if (t.empty()) return {};
    return split(t, "|");
}

// Unlike sanitisescript(), this leaves "|" and "#" as they are.
std::string Cells::words(std::string_view cell) {
    return replaceall(replaceall(trimmed(cell), "[;]", ","), "~", "\"");
}

// Only A to Z change; other bytes, such as those of accented UTF-8 letters, pass through.
std::string Cells::lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool Cells::samelower(std::string_view a, std::string_view b) {
    // Lowering keeps the length, so different lengths settle the answer at once.
    if (a.size() != b.size()) return false;
    auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (low(a[i]) != low(b[i])) return false;
    return true;
}

std::string Cells::replaceall(std::string text, std::string_view from, std::string_view to) {
    // An empty text is found at every position without moving on, so the loop below would not end.
    if (from.empty()) return text;
    std::string out;
    std::size_t start = 0, at;
    while ((at = text.find(from, start)) != std::string::npos) {
        out.append(text, start, at - start);
        out.append(to);
        // The search goes on after the match in the source text, so inserted text is not searched
        // again.
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// Gives one piece more than there are separators; the separator must not be empty, or start would
// stand still.
std::vector<std::string> Cells::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        // After the last separator, at is npos and the huge count is cut to what remains.
        out.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return out;
        start = at + separator.size();
    }
}
