/*
 * Merges the same base and mod twice, with `skim` on and off, and demands equal text and equal
 * reports. The whole reader serves as the reference, so these comparisons hold no expected output:
 * they show that both ways agree, not that the result is right. A last test covers the filter that
 * sees values before they are written.
 */
#include <gtest/gtest.h>

#include "modkit/format/JSONParseFormat.h"
#include "support/modkit/Reports.h"

namespace {

using modkit::format::JSONParseFormat;

class JsonSkim : public Reports {
protected:
    // The merge's text and reports, skimming or reading the whole base.
    std::pair<std::string, std::vector<std::string>> run(bool skim, const std::string& base,
                                                         const std::string& mod,
                                                         std::optional<std::string> space) {
        // Both runs of a comparison share `reports`, and the order in which the two arguments are
        // evaluated is not fixed, so each run has to start from an empty list and hand back its
        // own messages.
        reports.clear();
        JSONParseFormat json(std::move(space));
        json.skim = skim;
        std::string out = json.merge(base, mod, "d.json");
        return {out, messages()};
    }
};

// Skimming changes nothing a merge writes or reports, whatever the base holds.
TEST_F(JsonSkim, GivesTheTextAndReportsOfTheWholeReader) {
    const char* const bases[] = {
        R"({"a": {"b": [1, {"c": 2}], "d": "x"}, "e": [[0, 1], [2, 3]], "f": null})",
        " \xEF\xBB\xBF{}",
        "\xEF\xBB\xBF{\"a\": 1}",
        R"({"n": [-0, 0, 1.0, 1e2, -1.5E-3, 123456789012345678901234, 18446744073709551615,
             9223372036854775807, 0.1, 2.50]})",
        R"({"s": ["\u0041\/\b\f\n\r\t\"\\", "\ud83d\ude00", "é", "\u00e9", "\u001f", "\u007f"]})",
        R"({"k": {"x": 1, "x": 2, "y": {"z": 1, "z": [3]}}, "k2": {"\u0061": 1, "a": 2}})",
        R"({"w": [ ], "o": { }, "deep": [[[[{"a": [[]]}]]]], "t": [true, false, null]})",
        R"({"big": [1, 2, 3], "ten": {"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"a":0}})",
        R"([{"a": 1}, {"a": 2}])",
        R"({"a":{"b":[1,{"c":2}]},"k":{"x":1,"x":2},"s":["\u0041","é"],"n":[-0,1.5,7]})",
        R"({"r":[{"id":"r0","t":[1,2],"e":{}},{"id":"r1","n":null}],"a":{"b":[0,{"c":[]}]}})",
        R"("just text")",
        R"({"a": 1,})",
        R"({"a": 01})",
        R"({"a": "\ud800"})",
        R"({"a": 1e999})",
        "{\"a\": \"\xC0\xAF\"}",
        R"({"a": 1} x)",
        "",
    };
    // An empty `merge` array shows differences in plain rewriting, with no change to hide them.
    // The others reach into nested values, take paths that fail or break the expected shape, so
    // that warnings and errors are compared as well.
    const char* const mods[] = {
        R"({"merge": []})",
        R"({"merge": [{"target": "a", "payload": {"q": [1]}}]})",
        R"({"merge": [{"target": "a.b[1]", "payload": {"c": 5, "new": {"x": 1}}},
                      {"target": "e[1][0]", "payload": 9}, {"target": "k.y", "payload": {"z": 0}}]})",
        R"({"merge": [{"target": "a.b[7]", "payload": 1}, {"target": "e[x].f", "payload": 1},
                      {"target": "nope.deeper", "payload": 1}, 5, null, {"payload": 1}]})",
        R"({"merge": [{"target": "", "payload": 1}, {"target": 3, "payload": 1},
                      {"target": "a", "payload": [1]}, {"target": "deep[0][0]", "payload": [2]}]})",
        R"({"merge": {"target": "a"}})",
        "not json",
    };
    for (const char* base : bases)
        for (const char* mod : mods)
            for (const auto& space :
                 {std::optional<std::string>(), std::optional<std::string>("  "),
                  std::optional<std::string>("\t")})
                EXPECT_EQ(run(true, base, mod, space), run(false, base, mod, space))
                    << base << "\n"
                    << mod << "\n"
                    << space.value_or("<compact>");
}

TEST_F(JsonSkim, NestingPastTheLimitIsLeftToTheWholeReader) {
    // The 600 nested arrays sit under a, while the entry names b, so the depth lies in a part the
    // entry doesn't address.
    const std::string deep = "{\"a\":" + std::string(600, '[') + std::string(600, ']') + "}";
    const std::string mod = R"({"merge": [{"target": "b", "payload": 1}]})";
    EXPECT_EQ(run(true, deep, mod, std::nullopt), run(false, deep, mod, std::nullopt));
}

TEST(JsonReplacer, FiltersEveryValueBeforePrinting) {
    // The key is tested first, so 3 under secret turns into hidden and not 30. Other values are
    // returned as they are, and the filter still reaches what they contain. Each path returns a
    // `Json`, because the lambda's return type is deduced and has to be the same for all of them.
    JSONParseFormat json(std::nullopt, [](const std::string& key, const JSONParseFormat::Json& v) {
        if (key == "secret") return JSONParseFormat::Json("hidden");
        if (v.is_number()) return JSONParseFormat::Json(v.get<int>() * 10);
        return v;
    });
    // The merge list is empty, which shows that the base's own values pass through the filter too.
    EXPECT_EQ(json.merge(R"({"a": 1, "b": [2, {"secret": 3}]})", R"({"merge": []})", "r.json"),
              R"({"a":10,"b":[20,{"secret":"hidden"}]})");
    EXPECT_EQ(json.print(JSONParseFormat::Json::parse("[1]")), "[10]");
}

} // namespace
