/*
 * Checks the text functions of S, mostly from a table file rather than from code. CaseTable reads
 * the rows, looks up the first field in operations(), calls the function found with the middle
 * fields and compares its result, as text, with the last field. Small helpers turn fields into
 * numbers or optional arguments, and turn lists and booleans back into text. Two further tests
 * hold cases written out here, for substring and for removal of an empty part.
 */
#include "lumenkit/S.h"

#include "support/lumenkit/CaseTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using lumenkit::S;

namespace {

using Args = std::vector<std::string>;

// An argument is absent when the row ends before it or holds "~", so a row can skip a middle
// argument and still give a later one.
bool given(const Args& a, std::size_t i) { return i < a.size() && a[i] != "~"; }
int number(const Args& a, std::size_t i, int otherwise) {
    return given(a, i) ? std::stoi(a[i]) : otherwise;
}
std::string text(const Args& a, std::size_t i, const std::string& otherwise) {
    return given(a, i) ? a[i] : otherwise;
}
// The brackets keep empty pieces visible: {"a", ""} becomes "<a><>", while an empty list becomes
// "".
std::string pieces(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& p : list) out += "<" + p + ">";
    return out;
}
std::string yes(bool b) { return b ? "true" : "false"; }

// Each operation of the case table, with its arguments as texts.
const std::map<std::string, std::function<std::string(const Args&)>>& operations() {
    static const std::map<std::string, std::function<std::string(const Args&)>> ops = {
        {"getroot", [](const Args& a) { return S::getroot(a[0], a[1]); }},
        {"getbranch", [](const Args& a) { return S::getbranch(a[0], a[1]); }},
        {"getlastbranch", [](const Args& a) { return S::getlastbranch(a[0], a[1]); }},
        {"removefromstring", [](const Args& a) { return S::removefromstring(a[0], a[1]); }},
        {"getbetweenbrackets", [](const Args& a) { return S::getbetweenbrackets(a[0]); }},
        {"trimspaces", [](const Args& a) { return S::trimspaces(a[0]); }},
        {"right", [](const Args& a) { return S::right(a[0], number(a, 1, 1)); }},
        {"left", [](const Args& a) { return S::left(a[0], number(a, 1, 1)); }},
        {"removefromright",
         [](const Args& a) { return S::removefromright(a[0], number(a, 1, 1)); }},
        {"removefromleft", [](const Args& a) { return S::removefromleft(a[0], number(a, 1, 1)); }},
        {"letterat", [](const Args& a) { return S::letterat(a[0], number(a, 1, 0)); }},
        {"mid", [](const Args& a) { return S::mid(a[0], number(a, 1, 0), number(a, 2, 1)); }},
        {"replacechar",
         [](const Args& a) { return S::replacechar(a[0], text(a, 1, "|"), text(a, 2, "")); }},
        {"split", [](const Args& a) { return pieces(S::split(a[0], a[1])); }},
        {"seperate", [](const Args& a) { return pieces(S::seperate(a[0], a[1])); }},
        {"isnumber", [](const Args& a) { return yes(S::isnumber(a[0])); }},
        {"asciicode", [](const Args& a) { return std::to_string(S::asciicode(a[0])); }},
        {"fromascii",
         [](const Args& a) { return S::fromascii(std::stoi(a[0])).value_or("<nothing>"); }},
        {"isinstring", [](const Args& a) { return yes(S::isinstring(a[0], a[1])); }},
        {"positioninstring",
         [](const Args& a) {
             return std::to_string(S::positioninstring(a[0], a[1], number(a, 2, 0)));
         }},
        {"uppercase", [](const Args& a) { return S::uppercase(a[0]); }},
        {"lowercase", [](const Args& a) { return S::lowercase(a[0]); }},
        {"reversetext", [](const Args& a) { return S::reversetext(a[0]); }},
        {"join", [](const Args& a) { return S::join(S::split(a[0], ","), a[1]); }},
    };
    return ops;
}

TEST(STest, CaseTable) {
    auto rows = testsupport::readcasetable("lumenkit/strings.tsv");
    // Without this floor, a table that came back empty or cut short would pass, since the loop
    // would check little or nothing.
    ASSERT_GT(rows.size(), 50u);
    for (const auto& row : rows) {
        ASSERT_GE(row.fields.size(), 2u) << "line " << row.line;
        auto op = operations().find(row.fields[0]);
        ASSERT_NE(op, operations().end()) << "line " << row.line << ": " << row.fields[0];
        // Drops the operation and the expected text: the fields left, abc, 2, ab give the
        // arguments {"abc", "2"}.
        Args args(row.fields.begin() + 1, row.fields.end() - 1);
        EXPECT_EQ(op->second(args), row.fields.back()) << "line " << row.line;
    }
}

TEST(STest, SubstringRule) {
    struct Case {
        std::int64_t pos;
        std::optional<std::int64_t> len;
        const char* out;
    };
    // A negative position counts from the end: -2 in six letters starts at index 4 and gives "ef",
    // while -9 reaches before the text and is held at 0. A length past the end is cut, so {4, 9}
    // also gives "ef", and a start at index 6 leaves nothing.
    const Case cases[] = {
        {0, std::nullopt, "abcdef"},
        {-2, std::nullopt, "ef"},
        {-9, 2, "ab"},
        {2, -1, ""},
        {0, -1, "abcde"},
        {1, -2, "bcde"},
        {6, 1, ""},
        {4, 9, "ef"},
        {1, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(S::substring("abcdef", c.pos, c.len), c.out) << c.pos;
}

TEST(STest, RemoveWithEmptyPartEnds) {
    // An empty part matches at any position, so removing until no match is left would never
    // finish. The text has to come back unchanged.
    EXPECT_EQ(S::removefromstring("", ""), "");
    EXPECT_EQ(S::removefromstring("a+b", ""), "a+b");
}

} // namespace
