/*
 * Pins the exact results of Util's path, trimming, string, XML and table helpers. Most checks call
 * a static function on literals; where many inputs share one shape, a table of TextCase rows is
 * looped over and the input is streamed into the failure message. The tests share no state and can
 * run in any order. The XML and table checks compare every line end, so a change in how whitespace
 * is trimmed shows up in the append tests too.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "modkit/util/Util.h"

namespace {

using modkit::util::Util;

// The inputs a and b with the result they must give; tests of one-argument functions leave b
// empty.
struct TextCase {
    std::string a, b, expected;
};

TEST(UtilPaths, JoinCleanAndPop) {
    // An empty first part adds no leading slash, and the seam gets exactly one slash whether both
    // sides bring one or neither does.
    const std::vector<TextCase> joins = {
        {"", "data/x.csv", "data/x.csv"}, {"_append", "data/x.csv", "_append/data/x.csv"},
        {"mods/", "/data", "mods/data"},  {"mods\\", "data", "mods/data"},
        {"a//b", "c", "a/b/c"},
    };
    for (const auto& c : joins) EXPECT_EQ(Util::pathJoin(c.a, c.b), c.expected) << c.a;
    // Three slashes become two: a pair is folded once and the result is not folded again.
    EXPECT_EQ(Util::cleanSlashes("a///b"), "a//b");
    EXPECT_EQ(Util::cleanSlashes("a\\b"), "a/b");
    // Without a slash nothing is left, and a trailing slash is all that "data/text/" loses.
    EXPECT_EQ(Util::uPathPop("file.csv"), "");
    EXPECT_EQ(Util::uPathPop("data/text/"), "data/text");
    EXPECT_EQ(Util::uPathPop("data/text/x.csv"), "data/text");
    EXPECT_EQ(Util::stripAssetsPrefix("assets/data/x.csv"), "data/x.csv");
    // The prefix counts only at the start, in lower case, and is taken off once.
    EXPECT_EQ(Util::stripAssetsPrefix("data/assets/x.csv"), "data/assets/x.csv");
    EXPECT_EQ(Util::stripAssetsPrefix("Assets/x.csv"), "Assets/x.csv");
    EXPECT_EQ(Util::stripAssetsPrefix("assets/assets/a.png"), "assets/a.png");
    EXPECT_EQ(Util::uExtension("data/X.CSV", true), "csv");
    EXPECT_EQ(Util::uExtension("data/X.CSV"), "CSV");
    // The dot may sit in a directory name, and a path without one comes back whole.
    EXPECT_EQ(Util::uExtension("my.mod/readme"), "mod/readme");
    EXPECT_EQ(Util::uExtension("README"), "README");
}

TEST(UtilTrims, WalkTheWhitespaceListOnceInItsOrder) {
    EXPECT_EQ(Util::trimLeadingWhiteSpace("\r\n \tx"), "x");
    // CR has its turn before LF, so here only the LF goes: the CR it uncovers has already been
    // passed over. The trailing "\r\n" below ends the same way, keeping its CR.
    EXPECT_EQ(Util::trimLeadingWhiteSpace("\n\rx"), "\rx");
    EXPECT_EQ(Util::trimTrailingWhiteSpace("x\t \n\r"), "x");
    EXPECT_EQ(Util::trimTrailingWhiteSpace("x\r\n"), "x\r");
    // The endline trims, unlike the two above, repeat until no CR or LF is left on their side.
    EXPECT_EQ(Util::uTrimFinalEndlines("x\n\r\n\r"), "x");
    EXPECT_EQ(Util::uTrimFirstEndlines("\r\n\nx\n"), "x\n");
}

TEST(UtilStrings, BehaveAsTheOrdinaryOperations) {
    EXPECT_EQ(Util::uCharAt("abc", 1), "b");
    EXPECT_EQ(Util::uCharAt("abc", 3), "");
    EXPECT_EQ(Util::uCharAt("abc", -1), "");
    EXPECT_EQ(Util::uCombine({}), "");
    EXPECT_EQ(Util::uCombine({"a", "b"}), "ab");
    EXPECT_EQ(Util::uIndexOf("abcabc", "c", 3), 5);
    EXPECT_EQ(Util::uIndexOf("abc", "x"), -1);
    EXPECT_EQ(Util::uLastIndexOf("abcabc", "a"), 3);
    // The search runs backwards from index 2, so the match at 3 is out of reach.
    EXPECT_EQ(Util::uLastIndexOf("abcabc", "a", 2), 0);
    EXPECT_EQ(Util::uJoin({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(Util::uSplit("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Util::uSplitReplace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(Util::uSplitReplace("abc", "x", "+"), "abc");
    // Matches are taken left to right without overlap: "aaa" splits into "" and "a", which "b"
    // joins to "ba".
    EXPECT_EQ(Util::uSplitReplace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Util::uSubstr("abcdef", 2, 3), "cde");
    EXPECT_EQ(Util::uSubstr("abcdef", -2), "ef");
    EXPECT_EQ(Util::uSubstr("abcdef", 9), "");
    // Bounds in the wrong order are swapped, so this reads from 1 up to 4.
    EXPECT_EQ(Util::uSubstring("abcdef", 4, 1), "bcd");
    EXPECT_EQ(Util::uSubstring("abcdef", 2), "cdef");
    EXPECT_EQ(Util::uTrimFinalCharIf("ab]", "]"), "ab");
    EXPECT_EQ(Util::uTrimFinalCharIf("ab", "]"), "ab");
    // One character goes even though the text tested for has two.
    EXPECT_EQ(Util::uTrimFirstCharIf("--x", "--"), "-x");
    // Counts bytes: the accented letter takes two in UTF-8.
    EXPECT_EQ(Util::uLength("a\xc3\xa9"), 3);
}

TEST(UtilComments, RemovePairsAndEndWhenACloseComesFirst) {
    // An open without a close stays, and so does a close with no open before it, while a complete
    // pair after that close is still removed.
    const std::vector<TextCase> cases = {
        {"a<!--x-->b<!--y-->c", "", "abc"},
        {"a<!-- open", "", "a<!-- open"},
        {"a-->b<!--c-->d", "", "a-->bd"},
        {"-->", "", "-->"},
        {"<!---->x", "", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::stripComments(c.a), c.expected) << c.a;
}

TEST(UtilXml, StripsDeclarationAndDataRoot) {
    // The CR left in front keeps the opening tag from being found at the start, while the closing
    // tag at the end still goes.
    EXPECT_EQ(Util::stripXML("<?xml version=\"1.0\"?>\n\r<data>x</data>"), "\r<data>x");
    EXPECT_EQ(Util::stripXML("<?xml version=\"1.0\"?>\n<data a=\"1\">\n<w/>\n</data>\n"), "<w/>\n");
    EXPECT_EQ(Util::stripXML(" <?xml?><data>x</data>", true, false), " <?xml?><data>x</data>");
    // The opening entry lacks its ">" because the cut runs on to the tag's end, which lets
    // attributes follow the name.
    EXPECT_EQ(Util::stripXML("<root><w/></root>", true, true, {"<root"}, {"</root>"}), "<w/>");
}

TEST(UtilXml, AppendGivesOneDeclarationAndOneRoot) {
    const std::string base = "<?xml version=\"1.0\"?>\n<data>\n<a/>\n</data>\n";
    const std::string mod = "<?xml version=\"1.0\"?>\n<data>\n<b/><!-- note -->\n</data>";
    // The declaration and opening tag come from the base, the closing tag and whatever follows it
    // from the mod.
    EXPECT_EQ(Util::appendXML(base, mod), "<?xml version=\"1.0\"?>\n<data>\n<a/>\n<b/>\n</data>");
    EXPECT_EQ(Util::appendSpecialXML(base, mod, {}, {}),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?><data><a/>\n<b/>\n</data>");
}

// The joins trim as stripXML does, walking the whitespace list once; only a file with CR LF
// line ends is trimmed through, since the list leaves the CR of its last line end.
TEST(UtilXml, AppendTrimsAsStripDoesButThroughCrLfLineEnds) {
    // In the second row the blank after the declaration goes, but LF's turn is over by then, so
    // the mod's opening tag is not in front and survives.
    const std::vector<TextCase> cases = {
        {"<data>\n<a/>\n</data>\n", "<?xml?>\n<data>\n<b/>\n</data>\n",
         "<data>\n<a/>\n<b/>\n</data>\n"},
        // Whitespace the one walk of the list does not reach keeps the tags in place.
        {"<data><a/></data>", "<?xml?> \n<data><b/></data>", "<data><a/>\n<data><b/></data>"},
        {"<data><a/></data>\n\t\n", "<data><b/></data>", "<data><a/></data>\n<b/></data>"},
        {"<data>\r\n<a/>\r\n</data>\r\n", "<?xml?>\r\n<data>\r\n<b/>\r\n</data>\r\n",
         "<data>\r\n<a/>\r\n<b/>\r\n</data>\r\n"},
        {"<data>\r\n<a/>\r\n \r\n</data>", "<?xml?> \r\n\t<data><b/></data>",
         "<data>\r\n<a/>\r\n \r\n<b/></data>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::appendXML(c.a, c.b), c.expected) << c.a << c.b;
}

TEST(UtilXml, CopyKeepsElementsAndAttributesOnly) {
    pugi::xml_document src, dst;
    // The parser's default options already skip comments, so it is the text that copyXml itself
    // has to leave out.
    src.load_string("<w id=\"sword\" p=\"2\">text<s a=\"1\"><t/></s><!--c--></w>");
    Util::copyXml(src.first_child(), dst);
    std::ostringstream out;
    dst.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(out.str(), "<w id=\"sword\" p=\"2\"><s a=\"1\"><t/></s></w>");
}

// Appended rows are rewritten to the base's CR LF or LF, and a lone CR does not count as a line
// end. A break is added unless the base ends in one, so an empty base gets one as well.
TEST(UtilTables, AppendTakesTheBaseLineEnd) {
    const std::vector<TextCase> cases = {
        {"h\r\na", "b\nc\n", "h\r\na\r\nb\r\nc\r\n"},
        {"h\r\na", "b\r\nc", "h\r\na\r\nb\r\nc"},
        {"h\na\n", "b\r\nc", "h\na\nb\nc"},
        {"h\na", "b", "h\na\nb"},
        {"", "b", "\nb"},
        {"x\ry\n", "b", "x\ry\nb"},
        {"x\ry\nz", "b", "x\ry\nz\nb"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::appendCSVOrTSV(c.a, c.b), c.expected) << c.a;
}

} // namespace
