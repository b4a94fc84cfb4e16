/*
 * Checks how Err maps byte offsets to characters and lines, cuts out the source line of an error
 * and words its log messages. Err::state() is one shared record that serves as both input and
 * output, so the tests that use it call reset first.
 */
#include "rmscript/Err.h"

#include <gtest/gtest.h>

namespace rmscript {
namespace {

struct PosCase {
    const char* text;
    int offset;
    int chr;
    int line;
};

TEST(Err, OffsetsToCharactersAndLines) {
    // Offsets count bytes, results count characters: after the two-byte letter, offset 2 is
    // character 1. Offsets out of range give the last character, and a line feed already belongs
    // to the line it opens.
    const PosCase cases[] = {
        {"\xc3\xa9"
         "abc",
         2, 1, 1},
        {"\xc3\xa9"
         "abc",
         0, 0, 1},
        {"\xc3\xa9"
         "abc",
         5, 3, 1},
        {"\xc3\xa9"
         "abc",
         99, 3, 1},
        {"\xc3\xa9"
         "abc",
         -1, 3, 1},
        {"a\nb", 2, 2, 2},
        {"a\nb", 1, 1, 2},
        {"a\nb", 0, 0, 1},
        {"a\nb", 99, 2, 2},
        {"x\r\n\xe2\x82\xac\r\ny", 8, 6, 3},
        {"x\r\n\xe2\x82\xac\r\ny", 3, 3, 2},
        {"", 0, -1, 0},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Err::getCharPosition(c.text, c.offset), c.chr) << c.text << " @" << c.offset;
        EXPECT_EQ(Err::getlinenum(c.text, c.offset), c.line) << c.text << " @" << c.offset;
    }
}

TEST(Err, ErrorLine) {
    Err::reset();
    auto& st = Err::state();
    st.myscript = "\n  x = 1";
    // Offset 3 is the x. The quoted line loses its two leading blanks and gains a quote, so the
    // highlight is at 2 - 2 + 1 = 1.
    st.errorstart = st.errorend = 3;
    Err::geterrorline();
    EXPECT_EQ(st.errorline, 2);
    EXPECT_EQ(st.charpos, 2);
    EXPECT_EQ(st.errorstr, "\"x = 1\"");
    EXPECT_EQ(st.errorhighlightstart, 1);
    EXPECT_EQ(st.errorhighlightend, 1);
    st.myscript = "a\nbc";
    st.errorstart = st.errorend = 3;
    Err::geterrorline();
    EXPECT_EQ(st.errorline, 2);
    EXPECT_EQ(st.errorstr, "\"bc\"");
    // Past the end, no line is found and the text is marked absent; nothing is clamped here.
    st.errorstart = 9;
    Err::geterrorline();
    EXPECT_EQ(st.errorline, -1);
    EXPECT_FALSE(st.hasErrorstr);
}

TEST(Err, Log) {
    Err::reset();
    Err::state().errorline = 7;
    // Null entries are left out of the message.
    EXPECT_EQ(Err::log(Err::PARSER_NEW, false, {"a", nullptr, "b"}),
              (std::vector<std::string>{"RUNTIME ERROR (in function new()).", "Line 7", "a", "b"}));
    EXPECT_EQ(Err::log(Err::PARSER_INIT, false, {}),
              std::vector<std::string>{"PARSER ERROR in editor line 7:"});
    EXPECT_EQ(Err::log(Err::RUNTIME_UPDATE, true, {"d"}),
              (std::vector<std::string>{"ERROR on terminal:", "d"}));
    // This code and unknown ones produce no lines, not even the details passed in.
    EXPECT_TRUE(Err::log(Err::PRE_BRACKETMISMATCH, false, {"x"}).empty());
    EXPECT_TRUE(Err::log(42, false, {"x"}).empty());
}

} // namespace
} // namespace rmscript
