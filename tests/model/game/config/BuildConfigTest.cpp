/*
 * Pins the build's identity constants, the default values of its switches, and the by-name access
 * to those switches through dyn::Class. Switches live in BuildConfig::state() and a write by name
 * lands there, while identity constants are plain statics outside the reflected list. Host access
 * may write, but the default script access may only read.
 */
#include "game/config/BuildConfig.h"

#include <gtest/gtest.h>

#include "dyn/Class.h"
#include "dyn/Error.h"

namespace {

class BuildConfigTest : public ::testing::Test {
protected:
    // The switches are process-wide, so a value written by one test would otherwise reach the
    // next.
    void TearDown() override { BuildConfig::state().reset(); }
    const dyn::Class& cls = BuildConfig::reflection();
};

TEST_F(BuildConfigTest, ShippedIdentityAndTheThreeSwitchesOn) {
    EXPECT_STREQ(BuildConfig::versionnumber, "v1.2");
    EXPECT_STREQ(BuildConfig::versiondate, "21-08-2019");
    EXPECT_STREQ(BuildConfig::modapiversion, "0.11.0");
    EXPECT_EQ(BuildConfig::versiontext(), "v1.2 / 0.11.0 (mod API)");
    const auto& s = BuildConfig::state();
    EXPECT_TRUE(BuildConfig::disableachievements);
    EXPECT_TRUE(s.debug_disablescreenshots);
    EXPECT_TRUE(s.debug_testingeditor);
    int on = 0;
    for (const auto& name : cls.staticFields(dyn::Access::Host)) {
        const dyn::Value v = cls.getStatic(name, dyn::Access::Host);
        // Only booleans count, so numeric and list switches are passed over whatever their value.
        if (v.isBool() && v.asBool()) ++on;
    }
    EXPECT_EQ(on, 2); // the third, disableachievements, is an identity constant
    EXPECT_EQ(s.debug_quickstartepisode, -1);
    EXPECT_EQ(s.debug_testjester, -1);
    EXPECT_EQ(s.speed, 1.0);
    EXPECT_EQ(s.debug_testdicerolldice, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BuildConfigTest, FiftySixSwitchesByNameInDeclarationOrder) {
    const auto names = cls.staticFields(dyn::Access::Host);
    // Adding, removing or moving a reflected switch can fail this test, since the total, the first
    // two names and the last are fixed.
    ASSERT_EQ(names.size(), 56u);
    EXPECT_EQ(names.front(), "displaylistsafety");
    EXPECT_EQ(names[1], "debug_enablestarlingpartialdraw");
    EXPECT_EQ(names.back(), "speed");
    // Even host access finds no entry for these, so they can be neither read nor set by name.
    for (const char* identity : {"versiondate", "versionnumber", "modapiversion", "savefilename",
                                 "exhibitionmode", "disableachievements", "debug_log_dir"})
        EXPECT_EQ(cls.findStatic(identity, dyn::Access::Host), nullptr) << identity;
    // Scripts see the same names as the host.
    EXPECT_EQ(cls.staticFields(), names);
}

TEST_F(BuildConfigTest, ScriptsReadSwitchesButOnlyTheHostChangesThem) {
    EXPECT_TRUE(cls.getStatic("debug_testingeditor").asBool());
    EXPECT_THROW(cls.setStatic("cheat_dicecheat", dyn::Value(true)), dyn::Error);
    EXPECT_FALSE(BuildConfig::state().cheat_dicecheat);
    cls.setStatic("cheat_startwithgold", dyn::Value(12.7), dyn::Access::Host);
    // Writing a fraction to an integer switch drops the part after the point: 12.7 becomes 12, not
    // 13.
    EXPECT_EQ(BuildConfig::state().cheat_startwithgold, 12);
    cls.setStatic("debug_testmods", dyn::Value::array({dyn::Value("a"), dyn::Value("b")}),
                  dyn::Access::Host);
    EXPECT_EQ(BuildConfig::state().debug_testmods, (std::vector<std::string>{"a", "b"}));
}

} // namespace
