/*
 * Calls the lumenkit helper classes the way scripts do, by class reflection and method name, and
 * checks the values that come back. Arguments and results pass as dyn::Value, so the tests
 * concentrate on what the typed C++ calls do not show: default arguments, null inputs, conversions
 * and arrays shared with the caller. Random, Data, Save and Storage keep static state, which the
 * fixture resets after each test.
 */
#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Col.h"
#include "lumenkit/Convert.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Geom.h"
#include "lumenkit/LocalStore.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "lumenkit/Save.h"

#include <gtest/gtest.h>

#include "support/kit/TempFolder.h"
#include "BuildPaths.h"

namespace {

using V = dyn::Value;

class UtilitiesByNameTest : public ::testing::Test {
protected:
    void TearDown() override {
        lumenkit::Random::state().reset();
        lumenkit::Data::state().reset();
        lumenkit::Save::state().reset();
        lumenkit::LocalStore::state().reset();
        kit::sys::Storage::reset();
    }
};

// Arguments left out here are filled in by the reflected method, which is how the tests reach its
// defaults.
V call(const dyn::Class& cls, const char* name, std::vector<V> args = {}) {
    return cls.callStatic(name, args);
}

TEST_F(UtilitiesByNameTest, Random) {
    const dyn::Class& r = lumenkit::Random::reflection();
    r.setStatic("seed", V(1));
    EXPECT_EQ(r.getStatic("seed").toInt(), 1);
    // Equals one xorshift step with shifts 13, 17 and 5 from seed 1: 1 ^ 8192 is 8193, shifting
    // that right by 17 adds nothing, and 8193 ^ (8193 << 5) is 270369.
    EXPECT_EQ(call(r, "gen32").toInt(), 270369);
    // gen32 has moved the generator on, so it is seeded again to give the two draws below a known
    // start.
    r.setStatic("seed", V(1));
    EXPECT_EQ(call(r, "int", {V(1), V(6)}).toInt(), 1);
    EXPECT_EQ(call(r, "rand", {V(10)}).toInt(), 0);
    EXPECT_THROW(call(r, "rand"), dyn::Error); // a missing number reads as 0
    r.setStatic("seed", V("abc"));
    // A text seed is turned into a number from its character codes. Here that comes to three times
    // the first plus the last: 3 * 97 + 99 = 390.
    EXPECT_EQ(r.getStatic("_seed").toInt(), 390);
    r.setStatic("seed", V(2.5));
    // A fractional seed goes through its text "2.5" instead of being cut to 2, giving 3 * 50 + 53
    // = 203.
    EXPECT_EQ(r.getStatic("_seed").toInt(), 3 * '2' + '5');
    EXPECT_TRUE(call(r, "chance", {V(100)}).asBool());
    V list = V::array({V(1), V(2), V(3), V(4)});
    // The list is shuffled in place and the same array is returned, so a caller's own list changes
    // too.
    EXPECT_TRUE(call(r, "shuffle", {list}).same(list));
    // Picking from a missing list gives null rather than an error.
    EXPECT_TRUE(call(r, "pick", {V()}).isNull());
    // A weight of 0 rules "a" out, so the result is certain whatever the seed.
    EXPECT_EQ(call(r, "weighted", {V::array({V("a"), V("b")}), V::array({V(0), V(3)})}).toString(),
              "b");
    EXPECT_EQ(call(r, "string", {V(4)}).toString().size(), 4u);
    EXPECT_EQ(r.getStatic("INT_MAX").toInt(), 2147483647);
}

// Every typed instance the game calls by name shuffles exactly as shuffle does.
TEST_F(UtilitiesByNameTest, ShuffleInstances) {
    // The native shuffle of five numbers serves as the reference, and each named variant must
    // produce the same order from the same seed.
    const dyn::Class& r = lumenkit::Random::reflection();
    for (const char* name :
         {"shuffle_Int", "shuffle_String", "shuffle_audio_SoundCommand", "shuffle_elements_Card",
          "shuffle_elements_RoverorAtyle", "shuffle_elements_Equipment",
          "shuffle_elements_GraphNode", "shuffle_elements_JudgementCategoryMatches",
          "shuffle_elements_LevelUpReward", "shuffle_elements_Monstermodecard",
          "shuffle_elements_templates_RemixTemplate", "shuffle_openfl_geom_Point",
          "shuffle_picknum_T"}) {
        SCOPED_TRACE(name);
        lumenkit::Random::set_seed(1);
        std::vector<int> expected{1, 2, 3, 4, 5};
        lumenkit::Random::shuffle(expected);
        // The reference shuffle has used up random numbers, so the seed is set again; otherwise
        // the two orders would not be comparable.
        lumenkit::Random::set_seed(1);
        V list = V::array({V(1), V(2), V(3), V(4), V(5)});
        // Stops here unless the very same array comes back, since the loop below reads the
        // caller's list and not the result.
        ASSERT_TRUE(call(r, name, {list}).same(list));
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(list.asArray()[i].toInt(), expected[i]);
    }
}

// A missing text reads as the empty text; the helpers that give their text back unchanged
// give a missing one back missing.
TEST_F(UtilitiesByNameTest, MissingTexts) {
    const dyn::Class& s = lumenkit::S::reflection();
    // Null is tried with an ordinary separator and with an empty one, and must come back as null
    // either way.
    const std::pair<std::vector<V>, V> unchanged[] = {{{V(), V("|")}, V()}, {{V(), V("")}, V()}};
    for (const char* cutter : {"getroot", "getbranch", "getlastbranch"})
        for (const auto& [args, expected] : unchanged)
            EXPECT_TRUE(call(s, cutter, args).isNull()) << cutter;
    for (const char* sub : {"", "a", "+"})
        EXPECT_TRUE(call(s, "removefromstring", {V(), V(sub)}).isNull()) << sub;
    // These helpers build a new value, so null gives their result for an empty text: "" for most,
    // 0 for asciicode and false for isnumber.
    const std::pair<const char*, V> empty[] = {
        {"uppercase", V("")},      {"lowercase", V("")},
        {"reversetext", V("")},    {"trimspaces", V("")},
        {"letterat", V("")},       {"mid", V("")},
        {"left", V("")},           {"right", V("")},
        {"removefromleft", V("")}, {"removefromright", V("")},
        {"replacechar", V("")},    {"getbetweenbrackets", V("")},
        {"asciicode", V(0)},       {"isnumber", V(false)}};
    for (const auto& [name, expected] : empty) {
        const V got = call(s, name, {V()});
        // Null is ruled out separately, because the comparison of texts alone would not state that
        // the result is a real value.
        EXPECT_FALSE(got.isNull()) << name;
        EXPECT_EQ(got.toString(), expected.toString()) << name;
    }
    // Splitting a missing text yields one piece, as splitting an empty text does, not an empty
    // list.
    EXPECT_EQ(call(s, "split", {V(), V(",")}).asArray().size(), 1u);
}

TEST_F(UtilitiesByNameTest, StringsAndMaths) {
    const dyn::Class& s = lumenkit::S::reflection();
    // With only the text given, the character replaced is "|" and it is replaced by nothing.
    EXPECT_EQ(call(s, "replacechar", {V("a|b|c")}).toString(), "abc");
    // The length defaults to 1 for both right and mid, and mid counts from 0, so position 2 of
    // "abcdef" is "c".
    EXPECT_EQ(call(s, "right", {V("abc")}).toString(), "c");
    EXPECT_EQ(call(s, "mid", {V("abcdef"), V(2)}).toString(), "c");
    EXPECT_TRUE(call(s, "getroot", {V(), V("|")}).isNull());
    // A missing text contains nothing, not even the empty text.
    EXPECT_FALSE(call(s, "isinstring", {V(), V("")}).asBool());
    EXPECT_EQ(call(s, "positioninstring", {V(), V("a")}).toInt(), -1);
    // A code of 300 has no character here and gives null.
    EXPECT_TRUE(call(s, "fromascii", {V(300)}).isNull());
    // Elements of different types are joined by their text forms, so true becomes "true".
    EXPECT_EQ(call(s, "join", {V::array({V(1), V("x"), V(true)}), V("-")}).toString(), "1-x-true");
    EXPECT_EQ(call(s, "split", {V("a,b"), V(",")}).asArray().size(), 2u);
    const dyn::Class& g = lumenkit::Geom::reflection();
    // 370 is 10 past the upper bound of 360 and re-enters 10 above the lower one.
    EXPECT_EQ(call(g, "wrap", {V(370), V(0), V(360)}).toFloat(), 10.0);
    // A point lying exactly on the corner of the box counts as inside.
    EXPECT_TRUE(call(g, "inbox", {V(10), V(5), V(10), V(5), V(4), V(4)}).asBool());
    const dyn::Class& c = lumenkit::Col::reflection();
    // Pins the exact rounding: red comes out as 254 while green is 255.
    EXPECT_EQ(call(c, "hsl", {V(60), V(1), V(0.5)}).toInt(), 0xFEFF00);
    EXPECT_EQ(c.getStatic("TRANSPARENT").toInt(), 1);
    const dyn::Class& k = lumenkit::Convert::reflection();
    // The 0x prefix is understood: 1 * 16 + 15 = 31.
    EXPECT_EQ(call(k, "toint", {V("0x1F")}).toInt(), 31);
    EXPECT_EQ(call(k, "tostring", {V()}).toString(), "null");
}

TEST_F(UtilitiesByNameTest, Data) {
    lumenkit::Data::state().reset();
    // The source has to be set before initassets, and the earlier reset makes sure no other source
    // answers the lookups.
    lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(
        std::string(ROLLMIRE_FIXTURES) + "/lumenkit/install"));
    const dyn::Class& d = lumenkit::Data::reflection();
    call(d, "initassets");
    V table = call(d, "load2dcsv", {V("tables/grid")});
    // Loading a table also stores its column count in the static width, so every load overwrites
    // the value of the one before.
    EXPECT_EQ(d.getStatic("width").toInt(), 2);
    // Rows come first: this is the second row, first column.
    EXPECT_EQ(table.asArray()[1].asArray()[0].toString(), "b");
    call(d, "load2dcsv", {V("tables/semicolon"), V(";")});
    EXPECT_EQ(d.getStatic("width").toInt(), 3);
    EXPECT_EQ(call(d, "loadjson", {V("docs/fields")}).asDict().get("x_y").toInt(), 1);
    // The first number is the outer length and the second the inner one, so element 1 is an array
    // of 3.
    EXPECT_EQ(call(d, "create2darray_Int", {V(2), V(3), V(0)}).asArray()[1].asArray().size(), 3u);
    // Asset names are matched without regard to case.
    EXPECT_TRUE(call(d, "assetexists", {V("DATA/GRAPHICS/HERO.PNG")}).asBool());
    EXPECT_EQ(
        call(d, "xmltojson", {V("<r><i>1</i></r>")}).asDict().get("r").asDict().get("i").toString(),
        "1");
    // XML that is never closed gives null, so a caller must check before reading fields.
    EXPECT_TRUE(call(d, "xmltojson", {V("<r>")}).isNull());
    EXPECT_EQ(call(d, "create2darray_elements_Collectible", {V(2), V(1), V()}).asArray().size(),
              2u);
}

TEST_F(UtilitiesByNameTest, Save) {
    testsupport::TempFolder root("rollmire-byname");
    // Must precede the first save, so that the storage is written to the temporary folder.
    kit::sys::Storage::setFolder(root.string());
    const dyn::Class& s = lumenkit::Save::reflection();
    call(s, "savevalue", {V("k"), V(4)});
    // Saving without choosing a file name uses this default one.
    EXPECT_EQ(s.getStatic("filename").toString(), "lumenkitgame");
    EXPECT_EQ(s.getStatic("keys").asArray().size(), 1u);
    EXPECT_EQ(s.getStatic("keylist").asArray()[0].toString(), "k");
    // The stored values sit below "data" in the shared object, not at its top level.
    EXPECT_EQ(s.getStatic("so").asDict().get("data").asDict().get("k").toInt(), 4);
    call(s, "delete");
    EXPECT_FALSE(call(s, "exists", {V("k")}).asBool());
    // Written as a property and read through the getter method; both must reach the same name.
    s.setStatic("filename", V("other"));
    EXPECT_EQ(call(s, "get_filename").toString(), "other");
}

} // namespace
