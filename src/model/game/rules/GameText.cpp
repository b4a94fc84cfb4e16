/*
 * Splits die values into smaller ones and works on lists of text: cutting, trimming, translating,
 * sorting, copying, and pulling quoted strings out of a script. A die split looks up the possible
 * rows and picks one at random, with fixed answers where the table has none. alphabeticalsort
 * reorders the caller's own array, while clonetextarray hands back a separate one.
 */
#include "game/state/Game.h"

#include <algorithm>

#include "dyn/Std.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace {

using Row = std::vector<std::int32_t>;
using Rows = std::vector<Row>;

// Every way to split a die, by parts and value, for the values with more than one way or
// one exact way; the order of the rows is part of the seeded result.
const Rows* splits(int parts, std::int32_t value) {
    static const Rows five6{
        {1, 1, 1, 1, 2}, {1, 1, 1, 2, 1}, {1, 1, 2, 1, 1}, {1, 2, 1, 1, 1}, {2, 1, 1, 1, 1}};
    static const Rows four6{{1, 1, 1, 3}, {1, 1, 2, 2}, {1, 1, 3, 1}, {1, 2, 1, 2}, {1, 2, 2, 1},
                            {2, 1, 1, 2}, {2, 1, 2, 1}, {2, 2, 1, 1}, {3, 1, 1, 1}};
    static const Rows four5{{2, 1, 1, 1}, {1, 2, 1, 1}, {1, 1, 2, 1}, {1, 1, 1, 2}};
    static const Rows three6{{1, 1, 4}, {1, 2, 3}, {1, 3, 2}, {1, 4, 1}, {2, 1, 3},
                             {2, 2, 2}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}, {4, 1, 1}};
    static const Rows three5{{1, 1, 3}, {1, 2, 2}, {1, 3, 1}, {2, 1, 2}, {2, 2, 1}, {3, 1, 1}};
    static const Rows three4{{1, 1, 2}, {1, 2, 1}, {2, 1, 1}};
    static const Rows two6{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}};
    static const Rows two5{{1, 4}, {2, 3}, {3, 2}, {4, 1}};
    static const Rows two4{{1, 3}, {2, 2}, {3, 1}};
    static const Rows two3{{2, 1}, {1, 2}};
    struct Entry {
        int parts;
        std::int32_t value;
        const Rows* rows;
    };
    static const Entry table[] = {{5, 6, &five6},  {4, 6, &four6},  {4, 5, &four5}, {3, 6, &three6},
                                  {3, 5, &three5}, {3, 4, &three4}, {2, 6, &two6},  {2, 5, &two5},
                                  {2, 4, &two4},   {2, 3, &two3}};
    for (const auto& e : table)
        if (e.parts == parts && e.value == value) return e.rows;
    // Null sends the caller on to its fixed answers.
    return nullptr;
}

Row ones(std::int32_t n) { return Row(static_cast<std::size_t>(n), 1); }

// Too small a die: as many 1s as asked with the fill flag, else as many as its value.
Row split(int parts, std::int32_t value, bool fill) {
    // Each row is equally likely: a 4 in two parts is 1+3, 2+2 or 3+1, so the even split comes up
    // one time in three.
    if (const Rows* rows = splits(parts, value)) return *lumenkit::Random::pick(*rows);
    if (value == parts) return ones(parts);
    // A 2 in four parts gives four 1s with the flag and two 1s without it.
    if (fill) return ones(parts);
    if (value >= 1 && value < parts) return ones(value);
    // Only values below 1 or above 6 get here, as the table and the tests above cover the rest.
    return parts == 2 ? Row{1} : Row{value};
}

} // namespace

// The number of parts has to equal a whole number from 2 to 6; anything else, such as 1 or 2.5,
// returns the die unsplit. The leading :: reaches the free function, as the plain name would find
// this method.
std::vector<std::int32_t> Game::split(std::int32_t value, double parts, bool fill) {
    for (int n = 6; n >= 2; --n)
        if (parts == n) return ::split(n, value, fill);
    return {value};
}

std::vector<std::string> Game::splitandtrim(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator has to be caught here: find would match it at the same position forever
    // and the loop would not end.
    if (separator.empty() || !lumenkit::S::isinstring(text, separator))
        return {lumenkit::S::trimspaces(text)};
    std::size_t from = 0;
    // Empty pieces are kept, so "a,,b" cut at commas gives three entries, the middle one empty.
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size())
        pieces.push_back(lumenkit::S::trimspaces(text.substr(from, at - from)));
    pieces.push_back(lumenkit::S::trimspaces(text.substr(from)));
    return pieces;
}

std::vector<std::string> Game::splittrimandtranslate(const std::string& text,
                                                     const std::string& separator) {
    // The text is translated whole and cut afterwards, so a translation has to contain the same
    // separator.
    return splitandtrim(MyLocale::translate(lumenkit::S::trimspaces(text)), separator);
}

dyn::ArrayPtr Game::alphabeticalsort(const dyn::ArrayPtr& names) {
    if (!names) return names;
    // By raw character code; a prefix counts as equal, so it keeps its place.
    auto before = [](const dyn::Value& a, const dyn::Value& b) {
        const std::string x = dyn::Std::string(a), y = dyn::Std::string(b);
        const auto n = std::min(x.size(), y.size());
        for (std::size_t i = 0; i < n; ++i)
            if (x[i] != y[i])
                return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]);
        return false;
    };
    // The stable sort is what lets names that compare equal keep their order.
    std::stable_sort(names->begin(), names->end(), before);
    return names;
}

// A null list gives a new empty array, so the result can be used without a test.
dyn::ArrayPtr Game::clonetextarray(const dyn::ArrayPtr& names) {
    return std::make_shared<dyn::Array>(names ? *names : dyn::Array());
}

std::vector<std::string> Game::getstringsfromscript(const std::string& script) {
    std::vector<std::string> found;
    std::string rest = script;
    // Each pass drops everything through an opening quote, takes the text up to the closing one
    // and goes on behind it: f("a", "b") yields a and b.
    while (!rest.empty() && lumenkit::S::isinstring(rest, "\"")) {
        rest = lumenkit::S::getbranch(rest, "\"");
        found.push_back(lumenkit::S::getroot(rest, "\""));
        rest = lumenkit::S::getbranch(rest, "\"");
    }
    return found;
}
