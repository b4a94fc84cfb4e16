/*
 * Runs `merge` on small JSON texts and checks the result together with the reports it leaves. A
 * mod text holds a `merge` array whose entries name a `target` path in the base and a `payload` to
 * fold in there; the path is split into names and array indices, which are followed from the top
 * of the base. A bad entry costs a warning and the remaining entries still apply, while an
 * unusable file is an error. `append` and `print` are tested at the end without the report list.
 */
#include <gtest/gtest.h>

#include "modkit/format/JSONParseFormat.h"
#include "support/modkit/Reports.h"

namespace {

using modkit::ModkitErrorType;
using modkit::format::JSONParseFormat;
using Json = JSONParseFormat::Json;

class JsonMerge : public Reports {
protected:
    // The base merged with the given entries, as a value.
    Json merged(const std::string& base, const std::string& entries) {
        // Wraps the entries in the required top-level array, so a test passes them separated by
        // commas. The result is parsed again, which makes the comparison independent of whitespace
        // and fails the test if the output is not JSON.
        return Json::parse(json.merge(base, "{\"merge\":[" + entries + "]}", "data/m.json"));
    }
    JSONParseFormat json;
};

struct MergeCase {
    std::string name, base, entries, expected;
    // Expected messages in the order they are reported; an empty list means the merge must be
    // silent.
    std::vector<std::string> warnings;
};

// Objects are folded member by member: a payload with c = 5 inside b replaces c and leaves its
// neighbour d. An array replaces an array as a whole. Where just one side is an array, the base
// value stays and a warning is given; that message calls whatever is not an array an object, even
// a number. A refused member doesn't stop its siblings, so m is still added after l and n.
TEST_F(JsonMerge, FoldsEachPayloadIntoItsTarget) {
    const std::string gear = R"({"gold":0,"weapons":[{"id":"sword","tags":["a"]},{"id":"axe"}]})";
    // A path that can't be followed skips its entry and gives two warnings, one for the step that
    // failed and one for the path up to there. A malformed index instead ends the reading of
    // indices and keeps those before it: g[0][x] works as g[0], so [1,2] becomes [7], and g[-1]
    // works as g, where payload 7 then meets an array. Entries run in order, on the result of
    // those before: a becomes {"x":1}, after which a.x exists and is set to 2.
    const std::vector<MergeCase> cases = {
        {"deep objects, every member visited",
         R"({"a":{"b":{"c":1,"d":2},"e":3}})",
         R"({"target":"a","payload":{"b":{"c":5},"e":4,"f":6}})",
         R"({"a":{"b":{"c":5,"d":2},"e":4,"f":6}})",
         {}},
        {"number replaced",
         R"({"starting gold":0})",
         R"({"target":"starting gold","payload":25})",
         R"({"starting gold":25})",
         {}},
        {"object into array element",
         gear,
         R"({"target":"weapons[1]","payload":{"power":5,"tags":["b"]}})",
         R"({"gold":0,"weapons":[{"id":"sword","tags":["a"]},{"id":"axe","power":5,"tags":["b"]}]})",
         {}},
        {"array replaces array",
         gear,
         R"({"target":"weapons[0].tags","payload":["x","y"]})",
         R"({"gold":0,"weapons":[{"id":"sword","tags":["x","y"]},{"id":"axe"}]})",
         {}},
        {"object replaces a number",
         gear,
         R"({"target":"gold","payload":{"coins":3}})",
         R"({"gold":{"coins":3},"weapons":[{"id":"sword","tags":["a"]},{"id":"axe"}]})",
         {}},
        {"array against object kept",
         gear,
         R"({"target":"weapons","payload":{"id":"x"}})",
         gear,
         {"JSON can't merge @ (weapons) because base is (array) but payload is (object)"}},
        {"member kinds differ",
         R"({"a":{"l":[1],"n":1}})",
         R"({"target":"a","payload":{"l":2,"n":[2],"m":3}})",
         R"({"a":{"l":[1],"n":1,"m":3}})",
         {"Can't merge field (l) @ (a) because base is (array) but payload is (object)",
          "Can't merge field (n) @ (a) because base is (object) but payload is (array)"}},
        {"nested indices",
         R"({"g":[[1,2],[3,4]]})",
         R"({"target":"g[1][0]","payload":9})",
         R"({"g":[[1,2],[9,4]]})",
         {}},
        {"index past the end skips the entry",
         R"({"g":[[1],[2]]})",
         R"({"target":"g[5][0]","payload":9})",
         R"({"g":[[1],[2]]})",
         {"JSON merge error : array index (5) out of bounds on target \".g\" with length 2",
          "JSON merge failed (data/m.json), could not find object \"g[5][0]\")"}},
        {"index into a non-array skips the entry",
         R"({"g":[1,[2]]})",
         R"({"target":"g[0][0]","payload":9})",
         R"({"g":[1,[2]]})",
         {"JSON merge error : invalid array access [0] on target \".g\"",
          "JSON merge failed (data/m.json), could not find object \"g[0][0]\")"}},
        {"bad index keeps the indices before it",
         R"({"g":[[1,2]]})",
         R"({"target":"g[0][x]","payload":[7]})",
         R"({"g":[[7]]})",
         {"JSON merge error: found invalid array index (x) in signature (g[0][x])"}},
        {"negative index",
         R"({"g":[1]})",
         R"({"target":"g[-1]","payload":7})",
         R"({"g":[1]})",
         {"JSON merge error: found invalid array index (-1) in signature (g[-1])",
          "JSON can't merge @ (g) because base is (array) but payload is (object)"}},
        {"missing member",
         R"({"a":{}})",
         R"({"target":"a.b.c","payload":1})",
         R"({"a":{}})",
         {"JSON merge error : object (a) has no field (b)",
          "JSON merge failed (data/m.json), could not find object \"a.b\")"}},
        {"missing member added at the last step",
         R"({"a":{}})",
         R"({"target":"a","payload":{"b":1}})",
         R"({"a":{"b":1}})",
         {}},
        {"null and non-object entries skipped",
         R"({"a":1})",
         R"(null,{"target":"a","payload":2},5)",
         R"({"a":2})",
         {"JSON merge failed (data/m.json), entry 0 is not an object",
          "JSON merge failed (data/m.json), entry 2 is not an object"}},
        {"no target",
         R"({"a":1})",
         R"({"payload":2})",
         R"({"a":1})",
         {"JSON merge failed (data/m.json), sig was []"}},
        {"entries in order",
         R"({"a":1})",
         R"({"target":"a","payload":{"x":1}},{"target":"a.x","payload":2})",
         R"({"a":{"x":2}})",
         {}},
    };
    for (const auto& c : cases) {
        // Without this, a case would also be compared with the warnings of the cases before it.
        reports.clear();
        EXPECT_EQ(merged(c.base, c.entries), Json::parse(c.expected)) << c.name;
        EXPECT_EQ(messages(), c.warnings) << c.name;
        for (const auto& r : reports) {
            EXPECT_EQ(r.severity, ModkitErrorType::WARNING) << c.name;
            EXPECT_EQ(r.code, "merge_error") << c.name;
            EXPECT_EQ(r.origin, "unknown") << c.name;
        }
    }
}

TEST_F(JsonMerge, KeepsMemberOrderAndWritesCompactly) {
    // Compared as text, since parsing would hide the whitespace. z stays ahead of a, so members
    // aren't sorted, and the new b goes after q.
    EXPECT_EQ(json.merge("{\n  \"z\": 1,\n  \"a\": {\"q\": 1}\n}",
                         R"({"merge":[{"target":"a","payload":{"b":2}}]})", "m.json"),
              R"({"z":1,"a":{"q":1,"b":2}})");
}

struct ErrorCase {
    // `message` is the start of the expected report; the parser's own detail may follow it.
    std::string base, mod, message;
};

TEST_F(JsonMerge, ReportsUnusableFilesAsErrors) {
    const std::string wanted =
        "JSON merge error (m.json): merge file must contain a single top-level array named "
        "\"merge\"!";
    // The spaces around the colon tell the two outcomes apart: the base is returned as it was if
    // either text can't be parsed, but written anew as {"a":1} if just the shape of the mod is
    // wrong.
    const std::vector<ErrorCase> cases = {
        {"{\"a\" : 1}", "{\"other\":[]}", wanted},
        {"{\"a\" : 1}", "{\"merge\":{}}", wanted + " (Found an object, not an array)"},
        {"{\"a\" : 1}", "[1]", wanted},
        {"{\"a\" : 1", "{\"merge\":[]}", "JSON merge error (m.json): couldn't parse base text! : "},
        {"{\"a\" : 1}", "{merge", "JSON merge error (m.json): couldn't parse merge text! : "},
    };
    for (const auto& c : cases) {
        reports.clear();
        const std::string out = json.merge(c.base, c.mod, "m.json");
        ASSERT_EQ(reports.size(), 1u) << c.mod;
        EXPECT_EQ(reports[0].severity, ModkitErrorType::ERROR);
        EXPECT_EQ(reports[0].code, "merge_error");
        EXPECT_TRUE(reports[0].message.starts_with(c.message)) << reports[0].message;
        const bool unreadable = c.message.find("couldn't parse") != std::string::npos;
        EXPECT_EQ(out, unreadable ? c.base : "{\"a\":1}") << c.mod;
    }
}

TEST_F(JsonMerge, SignaturesSplitAtDotsAndBrackets) {
    const auto sig = json._getTargetSignature("weapons[2].stats.grid[1][0]");
    // Dots separate the elements, so brackets stay with the name before them: grid carries 1 and
    // 0, in the order they are followed.
    ASSERT_EQ(sig.size(), 3u);
    EXPECT_EQ(sig[0].value, "weapons");
    EXPECT_EQ(sig[0].arrayIndeces, std::vector<int>{2});
    EXPECT_TRUE(sig[1].arrayIndeces.empty());
    EXPECT_EQ(sig[2].arrayIndeces, (std::vector<int>{1, 0}));
    EXPECT_EQ(JSONParseFormat::_targSigElementToString(sig[2]), "grid[1][0]");
    EXPECT_TRUE(reports.empty());
    // Reading stops at x, so the valid 2 after it is not picked up either; leaving out x alone
    // would address g[1][2], a different place.
    const auto bad = json._getTargetSignature("g[1][x][2]");
    EXPECT_EQ(bad[0].arrayIndeces, std::vector<int>{1});
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "JSON merge error: found invalid array index (x) in signature "
                              "(g[1][x][2])"});
}

TEST(JsonAppend, AddsTheModMembersBeforeTheBaseClose) {
    JSONParseFormat json;
    // The text between the mod's braces keeps its spacing and goes in after a comma. The line end
    // before each closing brace is dropped, as is the one after the base's.
    EXPECT_EQ(json.append("{\n\"a\": 1\n}\n", "{\n\"b\": 2,\n\"c\": 3\n}", "t.json"),
              "{\n\"a\": 1,\n\"b\": 2,\n\"c\": 3}");
    // With nothing to insert, the base must come back without an added comma, which would make it
    // invalid JSON.
    EXPECT_EQ(json.append("{\"a\":1}", "{}", "t.json"), "{\"a\":1}");
    EXPECT_EQ(json.append("{\"a\":1}", "{\n}", "t.json"), "{\"a\":1}");
    EXPECT_EQ(json.append("{\"a\":1}", "no object", "t.json"), "{\"a\":1}");
}

TEST(JsonPrint, IndentsWithTheGivenSpace) {
    JSONParseFormat json(std::string("  "));
    // The given string is one indent level: two spaces before the member, four before the array's
    // element.
    EXPECT_EQ(json.print(Json::parse(R"({"a":[1]})")), "{\n  \"a\": [\n    1\n  ]\n}");
}

} // namespace
