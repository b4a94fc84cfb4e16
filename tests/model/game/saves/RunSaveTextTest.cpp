/*
 * Pins the text form of saved runs from both sides: literal strings for the writer, round trips
 * and damaged texts for the reader, and small checks of the Base64, key scrambling and record
 * helpers used with them. Values are built with runsavelist, runsavenode and RecordFields::make,
 * turned into text by runsavewritten and back by runsaveread. The expected strings are spelled
 * out, so a changed code letter, field order or reference number fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dyn/ClassBuilder.h"
#include "dyn/CycleCollector.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "elements/dungeon/DungeonBlockType.h"
#include "utils/Base64.h"
#include "game/saves/ContinueSave.h"
#include "game/saves/RecordFields.h"
#include "game/saves/RunSaveReader.h"
#include "game/saves/RunSaveWriter.h"

namespace {

dyn::Value runsavelist(std::initializer_list<dyn::Value> items) { return dyn::Value::array(items); }

// With true, a repeated record or enum value becomes a reference; with false a repeated record is
// written out again, though repeated strings are still shared.
std::string runsavewritten(const dyn::Value& v) { return utils::RunSaveWriter(true).write(v); }

dyn::Value runsaveread(const std::string& text) {
    return utils::RunSaveReader(text, {utils::ContinueSave::CLASSNAME}).read();
}

dyn::Value runsavenode(elements::DungeonBlockType kind) {
    return elements::DungeonBlockTypes::toValue(kind);
}

// A float with a whole value can come out as an integer: -1.0 gives i-1 and 255.0 gives i255, but
// -2.0 and 256.0 keep the float code d. A real integer has no such limit, so -7 gives i-7.
TEST(RunSaveTextTest, ValuesAreWrittenInTheirCodes) {
    // These have no digits to write and take one letter each: k for not-a-number, p and m for the
    // two infinities.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const dyn::Value ab("a b");
    struct Case {
        dyn::Value value;
        std::string text;
    };
    // In the first row a opens the list, i1 is 1, u2 is the run of two nulls, i2 is 2 and h closes
    // it; a lone null is n. A string is y, the length after encoding, a colon and the text: "a b"
    // becomes a%20b, hence y5, and its second use is R0, the first string of the text.
    const Case cases[] = {
        {runsavelist({1, dyn::Value(), dyn::Value(), 2}), "ai1u2i2h"},
        {runsavelist({1, dyn::Value()}), "ai1nh"},
        {runsavelist({}), "ah"},
        {runsavelist({ab, ab}), "ay5:a%20bR0h"},
        {dyn::Value("v1.2"), "y4:v1.2"},
        {dyn::Value("\xC3\xA9!'()*-._~"), "y17:%C3%A9!'()*-._%7E"},
        {utils::RecordFields::make({{"y", 2.5}, {"x", 3}}), "oy1:xi3y1:yd2.5g"},
        {utils::RecordFields::make({{"x", 300.0}, {"y", 3.0}}), "oy1:xd300y1:yi3g"},
        {runsavelist({0, -1.0, 255.0, 256.0, -2.0, -7, 1e20, nan, inf, -inf, true, false}),
         "azi-1i255d256d-2i-7d1e+20kpmtfh"},
        {[] {
             // Maps open with b and end with h, while records use o and g.
             dyn::Value m = dyn::Value::map();
             m.asDict().set("k", 1);
             return m;
         }(),
         "by1:ki1h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(runsavewritten(c.value), c.text);
    }
}

TEST(RunSaveTextTest, RepeatedRecordsAndNodeKindsAreWrittenByReference) {
    const dyn::Value shop = runsavenode(elements::DungeonBlockType::SHOP);
    const dyn::Value record = utils::RecordFields::make({{"x", 1}});
    // The second SHOP comes from its own toValue call and must still be recognised as the first
    // one.
    const dyn::Value all =
        runsavelist({shop, record, runsavenode(elements::DungeonBlockType::SHOP), record});
    // The list is entry 0, the enum value entry 1 (after its parameters), the record 2.
    EXPECT_EQ(runsavewritten(all), "awy25:elements.DungeonBlockTypey4:SHOP:0oy1:xi1gr1r2h");
    // The second record is whole again; just its field name x, already written once, shrinks to
    // R0.
    EXPECT_EQ(utils::RunSaveWriter(false).write(runsavelist({record, record})), "aoy1:xi1goR0i1gh");
}

TEST(RunSaveTextTest, WhatIsWrittenReadsBackTheSame) {
    dyn::Value vars = dyn::Value::map();
    vars.asDict().set("hits", 3);
    vars.asDict().set("a b", "x+y");
    const dyn::Value record = utils::RecordFields::make(
        {{"kind", runsavenode(elements::DungeonBlockType::ENEMY)},
         {"again", runsavenode(elements::DungeonBlockType::ENEMY)},
         {"vars", vars},
         {"list",
          runsavelist({1, dyn::Value(), dyn::Value(), dyn::Value(), 1200.5, "t\xC3\xA9xt"})},
         {"neg", -123456}});
    const std::string text = runsavewritten(record);
    const dyn::Value back = runsaveread(text);
    // Comparing the two writings checks values, field order and sharing together, without a deep
    // comparison of the trees.
    EXPECT_EQ(runsavewritten(back), text);
    // A reference must come back as the same object, not as an equal copy.
    EXPECT_TRUE(back.asDict().get("kind").same(back.asDict().get("again")));
    EXPECT_EQ(back.asDict().get("vars").asDict().get("a b").asString(), "x+y");
    // A "+" in encoded text reads as a space, and hexadecimal digits in either case.
    EXPECT_EQ(runsaveread("y9:a+b%c3%a9").asString(), "a b\xC3\xA9");
    EXPECT_EQ(runsaveread("d1e+20").asFloat(), 1e20);
}

TEST(RunSaveTextTest, DamagedTextIsAnErrorNeverACrash) {
    // Five hundred lists opened inside one another and none closed.
    const std::string deep(500, 'a');
    // Among these are a string shorter than its stated length (y5:ab), references with nothing
    // before them (R0, r0), a list without its end (ai1), an integer too large for 32 bits, names
    // of unknown enums, kinds and classes, and text left over after a complete value (zz).
    const char* cases[] = {"",
                           "q",
                           "y5:ab",
                           "R0",
                           "r0",
                           "ai1",
                           "y99999999999999999999:",
                           "i99999999999",
                           "oy1:x",
                           "wy3:Fooy3:Bar:0",
                           "wy25:elements.DungeonBlockTypey4:NOPE:0",
                           "cy18:utils.ContinueSavey3:badzg",
                           "cy9:dyn.Thingg",
                           "zz",
                           "au99999999h",
                           "y3:abc trailing"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(runsaveread(text), dyn::Error);
    }
    EXPECT_THROW(runsaveread(deep), dyn::Error);
}

TEST(RunSaveTextTest, ScramblingRestartsTheKeyAndUndoesItself) {
    // Fifty characters run through the 21-character key more than twice, so the restart falls
    // inside the text.
    std::string text(50, 'a');
    const std::string key(utils::ContinueSave::KEY);
    ASSERT_EQ(key.size(), 21u);
    // enc returns Base64 text but dec takes the raw bytes, so the decoding step between them is
    // done here.
    const auto bytes = utils::Base64::decode(utils::ContinueSave::enc(text, key));
    ASSERT_TRUE(bytes);
    // Byte 21 is the first after the key has run out and pairs with key[0] again; byte 20 still
    // pairs with the last key character.
    EXPECT_EQ((*bytes)[21], static_cast<char>('a' ^ key[0]));
    EXPECT_EQ((*bytes)[20], static_cast<char>('a' ^ key[20]));
    EXPECT_EQ(utils::ContinueSave::dec(*bytes, key), text);
}

TEST(RunSaveTextTest, Base64PadsAndRefusesForeignCharacters) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    // One, two and three bytes give two, one and no padding signs: "f" is "Zg==", "fo" is "Zm8=",
    // "foo" is "Zm9v".
    const Case cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                          {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFF\xFE", "//4="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utils::Base64::encode(c.bytes), c.text);
        EXPECT_EQ(utils::Base64::decode(c.text), std::string(c.bytes));
    }
    // A lone "Z" carries six bits, less than a byte. Spaces and line ends are refused too, not
    // skipped.
    for (const char* bad : {"Zm9v!", "Z", "Zm 9v", "Zm9v\n"})
        EXPECT_FALSE(utils::Base64::decode(bad));
}

TEST(RunSaveTextTest, RecordFieldsFollowTheNameHashAndReadByConversion) {
    const dyn::Value record = utils::RecordFields::make(
        {{"upgraded", true}, {"weakened", false}, {"name", "Sword"}, {"level", 2.9}});
    std::vector<std::string> names;
    for (const auto& e : record.asDict().entries()) names.push_back(e.first);
    EXPECT_EQ(names, (std::vector<std::string>{"weakened", "name", "upgraded", "level"}));
    using R = utils::RecordFields;
    // Numbers are cut, not rounded, so 2.9 reads as 2; true reads as 1, and a text without digits
    // or a missing field as 0.
    EXPECT_EQ(R::integer(record, "level"), 2);
    EXPECT_EQ(R::integer(record, "upgraded"), 1);
    EXPECT_EQ(R::integer(record, "name"), 0);
    EXPECT_EQ(R::integer(record, "missing"), 0);
    EXPECT_TRUE(R::flag(record, "level"));
    EXPECT_EQ(R::text(record, "level"), "2.9");
    EXPECT_EQ(R::text(record, "missing"), "");
}

// A record whose fields were added in another order (by a script, say) is still written
// in name-hash order; a map keeps its own order.
TEST(RunSaveTextTest, RecordsAreWrittenInNameHashOrderMapsAsTheyAre) {
    dyn::Value record = dyn::Value::object();
    dyn::Value map = dyn::Value::map();
    for (const char* name : {"level", "upgraded", "name", "weakened"}) {
        record.asDict().set(name, dyn::Value(1));
        map.asDict().set(name, dyn::Value(1));
    }
    EXPECT_EQ(runsavewritten(record), "oy8:weakenedi1y4:namei1y8:upgradedi1y5:leveli1g");
    EXPECT_EQ(runsavewritten(map), "by5:leveli1y8:upgradedi1y4:namei1y8:weakenedi1h");
}

// A save whose state reaches back to its own record reads as a cycle through the record,
// which the cycle collector lets go of once nothing else holds it.
TEST(RunSaveTextTest, ARecordItsStateReachesIsLetGo) {
    auto made = std::make_shared<utils::ContinueSave>(dyn::NoInit{});
    utils::ContinueSave::reflection();
    const dyn::Value self = dyn::Value::instance(made);
    made->playerstate = dyn::Value::object();
    made->playerstate.asDict().set("owner", self);
    const std::string text = runsavewritten(self);
    // Breaks the cycle in the record built by hand, so that the one read back is the only cycle
    // left to collect.
    made->playerstate = dyn::Value();
    dyn::Value back = runsaveread(text);
    ASSERT_TRUE(back.isInstance());
    // A weak pointer does not keep the record alive, so it can tell afterwards whether the record
    // was released.
    std::weak_ptr<dyn::Reflected> held = back.instancePtr();
    auto* record = static_cast<utils::ContinueSave*>(back.asInstance());
    EXPECT_TRUE(record->playerstate.asDict().get("owner").same(back));
    // Drops the last outside hold on the record. The raw pointer above must not be used once the
    // collector has run.
    back = dyn::Value();
    dyn::CycleCollector::collect();
    EXPECT_TRUE(held.expired());
}

} // namespace
