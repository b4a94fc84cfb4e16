/*
 * Checks that mod metadata survives being read from JSON, written out and read again, and that
 * text which cannot be read gives no record and exactly one error. The errors are read from the
 * list the fixture collects.
 */
#include <gtest/gtest.h>

#include "modkit/ModMetadata.h"
#include "support/modkit/Reports.h"

namespace {

using modkit::ModMetadata;

class ModMetadataTest : public Reports {};

TEST_F(ModMetadataTest, WrittenTextReadsBackTheSame) {
    auto m = ModMetadata::fromJsonStr(R"({"title": "T", "author": "A", "api_version": "0.11.0",
        "mod_version": "1.2.3", "license": "MIT", "metadata": {"level": 5}})");
    ASSERT_TRUE(m);
    // The text has no description, and a missing one reads as empty without raising a report.
    EXPECT_EQ(m->description, "");
    // Extra metadata values are kept as text, so the number 5 comes back as the string "5".
    EXPECT_EQ(m->metaData.at("level"), "5");
    const auto again = ModMetadata::fromJsonStr(m->toJsonStr());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->title, "T");
    EXPECT_EQ(again->author, "A");
    EXPECT_EQ(again->apiVersion.toString(), "0.11.0");
    EXPECT_EQ(again->modVersion.toString(), "1.2.3");
    EXPECT_EQ(again->license, "MIT");
    EXPECT_EQ(again->metaData, m->metaData);
    EXPECT_NE(m->toJsonStr().find("\n    \"title\": \"T\""), std::string::npos);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ModMetadataTest, BadFilesGiveNoRecordAndOneCodedError) {
    // The API version is checked before the mod version: the fourth text has a bad mod version
    // too, yet the missing API version is what gets reported. An array is valid JSON but not a
    // record, so it counts as a parse error.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "parse_mod_meta"},
        {"[1, 2]", "parse_mod_meta"},
        {R"({"api_version": 1, "mod_version": "1.0.0"})", "parse_mod_api_version"},
        {R"({"mod_version": "x"})", "parse_mod_api_version"},
        {R"({"api_version": "1.0.0"})", "parse_mod_version"},
    };
    for (const auto& [text, code] : cases) {
        reports.clear();
        EXPECT_FALSE(ModMetadata::fromJsonStr(text, "mods/m/_modkit_meta.json")) << text;
        ASSERT_EQ(reports.size(), 1u) << text;
        EXPECT_EQ(reports[0].code, code) << text;
    }
    // The list still holds the report of the last case, where the missing mod version was parsed
    // as an empty string.
    EXPECT_NE(reports[0].message.find("SemanticVersion: string is empty!"), std::string::npos);
    reports.clear();
    ModMetadata::fromJsonStr("[", "mods/m/_modkit_meta.json");
    EXPECT_NE(reports[0].message.find("mods/m/_modkit_meta.json"), std::string::npos);
    // Nested past what is read: named as a file that does not parse is.
    reports.clear();
    // The brackets balance, so the text is well formed and depth is the sole reason to refuse it.
    const std::string deep =
        R"({"metadata": )" + std::string(300, '[') + std::string(300, ']') + "}";
    EXPECT_FALSE(ModMetadata::fromJsonStr(deep, "mods/m/_modkit_meta.json"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "parse_mod_meta");
    EXPECT_NE(reports[0].message.find("mods/m/_modkit_meta.json: JSON nested too deeply"),
              std::string::npos)
        << reports[0].message;
}

} // namespace
