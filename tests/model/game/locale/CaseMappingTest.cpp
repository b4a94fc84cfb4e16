/*
 * Fixes how letters change case, from the raw tables up to whole texts. The fixture fills one map
 * for each direction from the Utf8Ext helpers, and the table test checks their sizes, gaps and
 * special entries. The other tests go through MyLocale, where the language can alter the result.
 * Each test starts and ends with MyLocale::reset, because the current language is shared state.
 */
#include <gtest/gtest.h>

#include "game/locale/CaseTables.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Utf8Ext.h"
#include "kit/display/Utf8.h"

namespace {

using kit::display::Utf8;

class CaseMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        MyLocale::reset();
        Utf8Ext::fillLowerToUpperMap(upper);
        Utf8Ext::fillUpperToLowerMap(lower);
    }
    // The Turkish test changes the current language, which would otherwise carry over into later
    // tests.
    void TearDown() override { MyLocale::reset(); }
    // Encodes a single code point and names the language outright, so the current language plays
    // no part.
    static std::string up(char32_t c, const char* lang = "en") {
        return MyLocale::uppercase(Utf8::encode(c), std::string(lang));
    }
    static std::string down(char32_t c, const char* lang = "en") {
        return MyLocale::lowercase(Utf8::encode(c), std::string(lang));
    }
    Utf8Ext::Map upper, lower;
};

TEST_F(CaseMappingTest, GeneratedTablesKeepUnicodeTenWithinTheirRanges) {
    // The raw tables and the filled maps must agree in size, so filling neither drops nor adds an
    // entry.
    EXPECT_EQ(CaseTables::lowertoupper().size(), 742u);
    EXPECT_EQ(CaseTables::uppertolower().size(), 844u);
    EXPECT_EQ(upper.size(), 742u);
    EXPECT_EQ(lower.size(), 844u);
    // Mappings added by Unicode 11 and later.
    std::vector<char32_t> newupper = {0x019B, 0x0264, 0x0282, 0x1C8A,
                                      0x1D8E, 0x10FD, 0x10FE, 0x10FF};
    // Adds the 43 Georgian letters from 0x10D0 to 0x10FA, which gained capitals in Unicode 11.
    // Their capitals are added to the other list below.
    for (char32_t c = 0x10D0; c <= 0x10FA; ++c) newupper.push_back(c);
    for (char32_t c : newupper)
        EXPECT_FALSE(upper.count(c)) << std::hex << static_cast<unsigned>(c);
    std::vector<char32_t> newlower = {0x1C89, 0x2C2F, 0x1CBD, 0x1CBE, 0x1CBF};
    for (char32_t c = 0x1C90; c <= 0x1CBA; ++c) newlower.push_back(c);
    for (char32_t c : newlower)
        EXPECT_FALSE(lower.count(c)) << std::hex << static_cast<unsigned>(c);
    // Outside the ranges, other categories, and the special-cased letters kept as they are.
    for (char32_t c : {0x1FE0, 0x24D0, 0xFF41, 0x0345, 0x01C5, 0x01C8, 0x01CB, 0x01F2, 0x00DF,
                       0x0149, 0x0587, 0x1E9A})
        EXPECT_FALSE(upper.count(c)) << std::hex << static_cast<unsigned>(c);
    // 0x01C5 stands in both lists: it is a titlecase letter, and neither map has an entry for it.
    for (char32_t c : {0x2C6E, 0xFF21, 0x01C5, 0x1F88, 0x1FBC, 0x1FCC, 0x1FFC, 0x2160, 0x24B6})
        EXPECT_FALSE(lower.count(c)) << std::hex << static_cast<unsigned>(c);
    // The nineteen special-cased letters.
    const std::pair<char32_t, char32_t> special[] = {
        {0x01F0, 0x004A}, {0x0390, 0x03AA}, {0x03B0, 0x03AB}, {0x1E96, 0x0048}, {0x1E97, 0x0054},
        {0x1E98, 0x0057}, {0x1E99, 0x0059}, {0x1F50, 0x03A5}, {0x1F52, 0x03A5}, {0x1F54, 0x03A5},
        {0x1F56, 0x03A5}, {0x1FB2, 0x1FBA}, {0x1FB4, 0x0386}, {0x1FB6, 0x0391}, {0x1FB7, 0x0391},
        {0x1FC2, 0x1FCA}, {0x1FC4, 0x0389}, {0x1FC6, 0x0397}, {0x1FC7, 0x0397}};
    // at() throws for an absent letter, so a missing entry fails the test as surely as a wrong
    // one. Each of these letters maps to a single character; 0x01F0, a j with a caron, becomes a
    // plain J.
    for (const auto& [from, to] : special)
        EXPECT_EQ(upper.at(from), to) << std::hex << static_cast<unsigned>(from);
}

TEST_F(CaseMappingTest, TextsMapCharacterForCharacter) {
    // Pairs with equal sides are letters that must come through unchanged, such as 0x00DF. 0x01C6
    // goes to the full capital 0x01C4, not to the titlecase 0x01C5.
    const std::pair<char32_t, char32_t> upcases[] = {
        {0x00B5, 0x039C}, {0x017F, 0x0053}, {0x0131, 0x0049}, {0x1FB3, 0x1FBC}, {0x1FBE, 0x0399},
        {0x00DF, 0x00DF}, {0x01F0, 0x004A}, {0x0390, 0x03AA}, {0x1F80, 0x1F88}, {0x1FE0, 0x1FE0},
        {0x24D0, 0x24D0}, {0x01C6, 0x01C4}, {0x10D0, 0x10D0}, {0x0430, 0x0410}};
    for (const auto& [from, to] : upcases)
        EXPECT_EQ(up(from), Utf8::encode(to)) << std::hex << static_cast<unsigned>(from);
    // 0x0130 becomes a plain i even in English, with no combining dot after it, so one character
    // stays one character.
    const std::pair<char32_t, char32_t> downcases[] = {
        {0x0130, 0x0069}, {0x1E9E, 0x00DF}, {0x2126, 0x03C9}, {0x212A, 0x006B},
        {0x2C6E, 0x2C6E}, {0x01C5, 0x01C5}, {0x1C90, 0x1C90}, {0x0049, 0x0069}};
    for (const auto& [from, to] : downcases)
        EXPECT_EQ(down(from), Utf8::encode(to)) << std::hex << static_cast<unsigned>(from);
    // The sharp s stays, so the text keeps its ten characters; expanding it to SS would make
    // eleven.
    EXPECT_EQ(MyLocale::uppercase("Straße, ǆ!", std::string("en")), "STRAßE, Ǆ!");
}

TEST_F(CaseMappingTest, TurkishDottedI) {
    // Only the first letter shows the difference: Turkish gives i a dotted capital, English a
    // plain one.
    EXPECT_EQ(MyLocale::uppercase("istanbul", std::string("tr")), "\u0130STANBUL");
    EXPECT_EQ(MyLocale::uppercase("istanbul", std::string("en")), "ISTANBUL");
    EXPECT_EQ(down(0x0049, "tr"), "i");
    EXPECT_EQ(down(0x0130, "tr"), "i");
    EXPECT_EQ(up(0x0131, "tr"), "I");
    EXPECT_EQ(up(0x0131, "de"), "I");
    // The fix functions deal with the language's exceptions alone and return any other input as it
    // came. "az" has no exception here, so 0x69 stays 0x69.
    EXPECT_EQ(MyLocale::toUpperCaseLanguageFixes(0x69, "tr"), 0x130);
    EXPECT_EQ(MyLocale::toUpperCaseLanguageFixes(0x69, "az"), 0x69);
    EXPECT_EQ(MyLocale::toLowerCaseLanguageFixes(0x130, "tr"), 0x69);
    EXPECT_EQ(MyLocale::toLowerCaseLanguageFixes(0x49, "tr"), 0x49);
    // Without a language the current one counts.
    MyLocale::state().currentlanguage = "tr";
    EXPECT_EQ(MyLocale::uppercase("i"), "\u0130");
}

TEST_F(CaseMappingTest, WhatCountsAsEnglish) {
    EXPECT_TRUE(MyLocale::isstringenglish(""));
    // The limit lies between U+0513, which still passes, and U+0514, which does not. A single
    // character beyond it turns the whole text down, as the typographic apostrophe does below.
    EXPECT_TRUE(MyLocale::isstringenglish("Привет \u0513"));
    EXPECT_FALSE(MyLocale::isstringenglish("a\u0514"));
    EXPECT_FALSE(MyLocale::isstringenglish("日"));
    EXPECT_FALSE(MyLocale::isstringenglish("it\u2019s"));
    EXPECT_FALSE(MyLocale::ischarenglish("a"));
}

} // namespace
