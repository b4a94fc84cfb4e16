/*
 * Typed reads from a loosely typed JSON object, where a number may be stored as text and text may
 * stand where a number is wanted. One shared document goes through the bool, int, float, text,
 * list and map readers, and the tables fix what each reader makes of the same field. Absent and
 * null fields give the caller's default or an empty result instead of failing.
 */
#include <gtest/gtest.h>

#include "dyn/Json.h"
#include "modkit/format/JsonHelp.h"

namespace {

using modkit::format::JsonHelp;

const dyn::Value DOC = dyn::Json::parse(R"({"T": "TRUE", "no": "no", "one": 1, "hex": "0x1F",
    "mixed": "12abc", "real": 2.7, "e3": "1e3", "abc": "abc", "empty": "", "null": null,
    "five": 5, "texts": ["a", "b"], "mixed list": [1, "a", null], "obj": {"level": 5, "n": null}})");

TEST(ModkitJsonHelp, TypedReadsTable) {
    struct Case {
        const char* field;
        bool b;
        int i;
        double f;
        const char* s;
    };
    // Defaults passed: true, -1, -1.5, "d".
    const Case cases[] = {
        {"T", true, -1, -1.5, "TRUE"},     {"no", false, -1, -1.5, "no"},
        {"one", false, 1, 1, "1"},         {"hex", false, 31, 0, "0x1F"},
        {"mixed", false, 12, 12, "12abc"}, {"real", false, 2, 2.7, "2.7"},
        {"e3", false, 1, 1000, "1e3"},     {"abc", false, -1, -1.5, "abc"},
        {"empty", true, -1, -1.5, "d"},    {"null", true, -1, -1.5, "d"},
        {"absent", true, -1, -1.5, "d"},   {"five", false, 5, 5, "5"},
    };
    // Numbers are read from the front of the text up to the first character that does not fit:
    // "12abc" gives 12, and "1e3" gives 1 as an int but 1000 as a float. The hex form counts for
    // the int reader alone, so "0x1F" gives 31 there and 0 as a float.
    for (const Case& c : cases) {
        // The default is true, so a false in the table proves that the field itself was read.
        EXPECT_EQ(JsonHelp::bool_(DOC, c.field, true), c.b) << c.field;
        EXPECT_EQ(JsonHelp::int_(DOC, c.field, -1), c.i) << c.field;
        EXPECT_EQ(JsonHelp::float_(DOC, c.field, -1.5), c.f) << c.field;
        EXPECT_EQ(JsonHelp::str(DOC, c.field, std::string("d")), c.s) << c.field;
    }
    EXPECT_EQ(JsonHelp::str(DOC, "absent"), "");
    EXPECT_EQ(JsonHelp::float_(DOC, "absent"), 0);
}

TEST(ModkitJsonHelp, ListsAndMapsAsTexts) {
    const dyn::Value fallback = dyn::Value::array({dyn::Value("fallback")});
    for (const char* field : {"abc", "five", "obj", "absent"})
        EXPECT_EQ(JsonHelp::arrStr(DOC, field, fallback).asArray().size(), 1u) << field;
    const dyn::Array mixed = JsonHelp::arrStr(DOC, "mixed list").asArray();
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].asString(), "1");
    EXPECT_EQ(mixed[1].asString(), "a");
    EXPECT_TRUE(mixed[2].isNull());
    EXPECT_EQ(JsonHelp::arrStr(DOC, "texts").asArray().size(), 2u);

    // A null inside a map becomes the text "null", whereas the null in the mixed list above stays
    // null.
    EXPECT_EQ(JsonHelp::mapStr(DOC, "obj"),
              (std::map<std::string, std::string>{{"level", "5"}, {"n", "null"}}));
    for (const char* field : {"absent", "null", ""})
        EXPECT_TRUE(JsonHelp::mapStr(DOC, field).empty()) << field;
    EXPECT_TRUE(JsonHelp::mapStr(dyn::Value(), "obj").empty());
}

} // namespace
