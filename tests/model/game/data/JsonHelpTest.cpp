/*
 * Checks two small pieces of the data layer: typed reads from a parsed JSON object with a fallback
 * value, and the vocabulary of status names. JSON text goes through nlohmann's ordered parser into
 * a dyn::Value, which the readers are then asked about key by key. Both parts are tested twice, by
 * direct C++ calls and by name through their reflection classes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dyn/Class.h"
#include "dyn/Json.h"
#include "game/data/JsonHelp.h"
#include "game/data/Status.h"

namespace {

dyn::Value parse(const char* text) {
    return dyn::Json::toValue(nlohmann::ordered_json::parse(text));
}

TEST(JsonHelp, TypedReadsWithDefaults) {
    dyn::Value o = parse(R"({"t": true, "T": "TRUE", "f": "false", "e": "", "n": null,
        "px": "1.5px", "bad": "px", "two": 2, "hex": "0x1F", "mixed": "12abc", "real": 7.9,
        "three": 3, "list": ["a", "b"], "obj": {"a": 1}})");
    EXPECT_TRUE(JsonHelp::bool_(o, "t"));
    EXPECT_TRUE(JsonHelp::bool_(o, "T"));
    EXPECT_FALSE(JsonHelp::bool_(o, "f", true));
    EXPECT_TRUE(JsonHelp::bool_(o, "absent", true));
    // An empty text and a null count as no answer, so the default wins, just as for an absent key.
    EXPECT_TRUE(JsonHelp::bool_(o, "e", true));
    EXPECT_TRUE(JsonHelp::bool_(o, "n", true));
    // Text is read from its front: "1.5px" gives 1.5, while "px" has no leading number and gives
    // the default 4.
    EXPECT_EQ(JsonHelp::float_(o, "px"), 1.5);
    EXPECT_EQ(JsonHelp::float_(o, "bad", 4), 4);
    EXPECT_EQ(JsonHelp::float_(o, "two"), 2);
    EXPECT_EQ(JsonHelp::int_(o, "hex"), 31);
    EXPECT_EQ(JsonHelp::int_(o, "mixed"), 12);
    EXPECT_EQ(JsonHelp::int_(o, "real"), 7);
    EXPECT_EQ(JsonHelp::int_(o, "bad", 9), 9);
    EXPECT_EQ(JsonHelp::str(o, "three"), "3");
    EXPECT_EQ(JsonHelp::str(o, "e", std::string("d")), "d");
    EXPECT_EQ(JsonHelp::str(o, "n"), "");
    EXPECT_TRUE(JsonHelp::arrStr(o, "list").isArray());
    EXPECT_TRUE(JsonHelp::arrStr(o, "obj").isNull());
    dyn::Value none;
    EXPECT_TRUE(JsonHelp::bool_(none, "t", true));
    EXPECT_EQ(JsonHelp::float_(none, "t", 2), 2);
    EXPECT_EQ(JsonHelp::int_(none, "t", 5), 5);
    EXPECT_EQ(JsonHelp::str(none, "t", std::string("x")), "x");
    // By name, as the localisation readers and mods call them.
    const dyn::Class& j = JsonHelp::reflection();
    EXPECT_TRUE(j.callStatic("bool", {{o, dyn::Value("t")}}).asBool());
    EXPECT_EQ(j.callStatic("int", {{o, dyn::Value("absent"), dyn::Value(6)}}).asInt(), 6);
    EXPECT_EQ(j.callStatic("str", {{o, dyn::Value("e")}}).asString(), "");
}

TEST(Status, Vocabulary) {
    EXPECT_EQ(Status::constants().size(), 51u);
    EXPECT_EQ(std::string(Status::ALTERNATE) + std::string(Status::ICE_ALL),
              Status::ALTERNATE_ICE_ALL);
    int alternates = 0;
    // Searching backwards from position 0 can match only at the start, so each name with the
    // prefix adds 1.
    for (const auto& c : Status::constants()) alternates += c.name.rfind("ALTERNATE_", 0) == 0;
    EXPECT_EQ(alternates, 23);
    EXPECT_EQ(Status::scriptconstants().front().value, "all");
    EXPECT_EQ(Status::scriptconstants().back().value, "vanish");
    const dyn::Class& s = Status::reflection();
    EXPECT_EQ(s.staticFields().size(), 51u);
    EXPECT_TRUE(s.getStatic("ICE").isNull());
}

} // namespace
