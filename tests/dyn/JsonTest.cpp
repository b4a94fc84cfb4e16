/*
 * Checks Json::parse and Json::dump against each other and against the values in between: kinds,
 * key order, what turns into null, and the inputs that must end in a thrown Error. Each test
 * builds its own values.
 */
#include "dyn/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"

using namespace dyn;

namespace {

TEST(JsonTest, DocumentToValuesKeepsOrderAndKinds) {
    Value v = Json::parse(R"({"z": 1, "a": [true, null, 2.5, 3000000000, -7], "m": {"x-y": "t"}})");
    ASSERT_TRUE(v.isObject());
    EXPECT_EQ(Reflect::fields(v), (std::vector<std::string>{"z", "a", "m"}));
    Value a = Reflect::get(v, "a");
    ASSERT_TRUE(a.isArray());
    EXPECT_TRUE(a.asArray()[0].isBool());
    EXPECT_TRUE(a.asArray()[1].isNull());
    EXPECT_TRUE(a.asArray()[2].isFloat());
    // 3000000000 is above 2147483647, the largest signed 32-bit number, so it is expected as a
    // Float although it has no fraction.
    EXPECT_TRUE(a.asArray()[3].isFloat());
    EXPECT_TRUE(a.asArray()[4].isInt());
    EXPECT_EQ(Std::string(Reflect::get(Reflect::get(v, "m"), "x-y")), "t");
}

TEST(JsonTest, RoundTrip) {
    const char* text = R"({"b":[1,2.5,"s",null,false],"a":{"k":{}}})";
    EXPECT_EQ(Json::dump(Json::parse(text)), text);
}

TEST(JsonTest, WhatJsonCannotHoldBecomesNull) {
    Value r = Value::object();
    r.asDict().set("nan", Value(std::numeric_limits<double>::quiet_NaN()));
    r.asDict().set("fn", Value::ofClass(nullptr));
    Value m = Value::map();
    m.asDict().set("k", Value(1));
    r.asDict().set("map", m);
    EXPECT_EQ(Json::dump(r), R"({"nan":null,"fn":null,"map":{"k":1}})");
}

TEST(JsonTest, ErrorsNameTheSource) {
    try {
        Json::parse("{\"a\": ", "data/x.json");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("data/x.json: ", 0), 0u) << e.what();
    }
    Value a = Value::array();
    // The array now holds itself, so writing it out would never end and dump has to throw. The
    // clear further down breaks the cycle, which reference counting alone would not free.
    a.asArray().push_back(a);
    EXPECT_THROW(Json::dump(a), Error);
    a.asArray().clear();
    std::string deep(1000, '[');
    deep += std::string(1000, ']');
    EXPECT_THROW(Json::parse(deep), Error);
}

} // namespace
