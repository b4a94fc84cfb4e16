/*
 * Parsing and comparing of version texts with wildcards and pre-release parts. A text either
 * becomes three numbers plus a list of pre-release parts or is refused with an exception whose
 * message is fixed here word for word. The later tests build on the parser to check two separate
 * questions: how far one version satisfies another, and which of two is newer.
 */
#include "modkit/util/SemanticVersion.h"

#include <gtest/gtest.h>

using modkit::util::SemanticVersion;

namespace {

SemanticVersion v(const std::string& text) { return SemanticVersion::fromString(text); }

std::string failure(const std::string& text) {
    try {
        SemanticVersion::fromString(text);
    } catch (const SemanticVersion::Error& e) {
        return e.what();
    }
    // No exception gives an empty string, which matches none of the expected messages, so a text
    // wrongly accepted fails the test.
    return "";
}

TEST(SemanticVersionTest, ParsesNumbersWildcardsAndPreRelease) {
    struct Case {
        const char* text;
        int major, minor, patch;
        std::vector<std::string> pre;
        const char* effective;
    };
    // A wildcard is stored as -1 and makes the parts after it -1 as well, so "1.*.5" becomes 1,
    // -1, -1 and "1.*.0-rc" loses its pre-release. A number ends at the first character that is
    // not a digit, so "1*.2.3" reads as 1.2.3. A fourth number is dropped.
    const Case cases[] = {
        {"0.11.0", 0, 11, 0, {}, "0.11.0"},
        {"*.*.*", -1, -1, -1, {}, "-1.-1.-1"},
        {"1.*.5", 1, -1, -1, {}, "1.-1.-1"},
        {"*.2.3", -1, -1, -1, {}, "-1.-1.-1"},
        {"1.0.0-alpha.1+build.5", 1, 0, 0, {"alpha", "1"}, "1.0.0-alpha.1"},
        {"1.0.0-alpha-beta", 1, 0, 0, {"alpha"}, "1.0.0-alpha"},
        {"0.5.2-rc", 0, 5, 2, {"rc"}, "0.5.2-rc"},
        {"1.*.0-rc", 1, -1, -1, {}, "1.-1.-1"},
        {"0.0.0", 0, 0, 0, {}, "0.0.0"},
        {"1.2.3.4", 1, 2, 3, {}, "1.2.3"},
        {"1*.2.3", 1, 2, 3, {}, "1.2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = v(c.text);
        EXPECT_EQ(got.major, c.major);
        EXPECT_EQ(got.minor, c.minor);
        EXPECT_EQ(got.patch, c.patch);
        EXPECT_EQ(got.preRelease, c.pre);
        EXPECT_EQ(got.toString(), c.effective);
        // The text as given is kept beside the effective form, so nothing dropped in parsing is
        // lost for messages.
        EXPECT_EQ(got.original, c.text);
    }
}

TEST(SemanticVersionTest, RefusesBadTextsWithTheirMessages) {
    // Errors found after the pre-release is split off quote the text before the hyphen. A number
    // too large for an int is refused as unparsable, and a fourth part must still be a number
    // although its value is not kept.
    const std::pair<const char*, const char*> cases[] = {
        {"", "SemanticVersion: string is empty!"},
        {"1.0", "SemanticVersion: needs major, minor, and patch versions! :\"1.0\""},
        {"1.x.0", "SemanticVersion: couldn't parse minor version! :\"1.x.0\""},
        {"1.2.3.x", "SemanticVersion: couldn't parse  version! :\"1.2.3.x\""},
        {"1..0", "SemanticVersion: couldn't parse minor version! :\"1..0\""},
        {"*1.0.0", "SemanticVersion: couldn't parse major version! :\"*1.0.0\""},
        {"01.0.0", "SemanticVersion: no leading zeroes allowed! :\"01.0.0\""},
        {"1.0.0-rc.01", "SemanticVersion: no leading zeroes allowed! :\"1.0.0\""},
        {"1.0.0-0", "SemanticVersion: no leading zeroes allowed! :\"1.0.0\""},
        {"2.0.0-rc", "SemanticVersion: pre-release version not allowed post 1.0.0! :\"2.0.0\""},
        {"1.1.0-rc", "SemanticVersion: pre-release version not allowed post 1.0.0! :\"1.1.0\""},
        {"1.0.1-rc", "SemanticVersion: pre-release version not allowed post 1.0.0! :\"1.0.1\""},
        {"99999999999.0.0", "SemanticVersion: couldn't parse major version! :\"99999999999.0.0\""},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(failure(text), message) << text;
    // 1.0.0 itself is the last version that may carry a pre-release.
    EXPECT_EQ(v("1.0.0-rc").toString(), "1.0.0-rc");
}

TEST(SemanticVersionTest, CompatibilityStopsAtTheFirstFailingLevel) {
    // The result counts the levels that hold: major must be equal, then minor and patch must be at
    // least what is needed. 0.11.0 against 0.10.0 passes major and fails minor, which gives 1. A
    // wildcard on either side passes, and the pre-release plays no part.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"0.11.0", "0.10.0", 1}, {"0.10.0", "0.11.0", 3}, {"1.0.0", "2.0.0", 0},
        {"*.*.*", "7.3.1", 3},   {"0.10.5", "0.11.0", 2}, {"1.*.*", "1.0.0", 3},
        {"1.2.3", "1.2.3", 3},   {"1.2.3", "*.*.*", 3},   {"0.2.3-rc", "0.2.3", 3},
    };
    for (const auto& [need, have, level] : cases)
        EXPECT_EQ(v(need).checkCompatibility(v(have)), level) << need << " with " << have;
}

TEST(SemanticVersionTest, CompareGivesMinusOneWhenThisIsNewer) {
    // Numeric pre-release parts compare as numbers, so rc.2 is older than rc.10, and a release is
    // newer than its own pre-release. A wildcard equals whatever stands opposite it.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0.0", "1.0.0-rc", -1},
        {"1.0.0-rc.2", "1.0.0-rc.10", 1},
        {"1.0.0-beta", "1.0.0-alpha", -1},
        {"0.2.0", "0.10.0", 1},
        {"1.0.0-rc", "1.0.0-rc.1", -1},
        {"1.*.*", "1.5.2", 0},
        {"2.0.0", "1.9.9", -1},
        {"1.0.0", "1.0.0", 0},
    };
    for (const auto& [a, b, result] : cases) {
        EXPECT_EQ(v(a).compare(v(b)), result) << a << " vs " << b;
        EXPECT_EQ(v(a).isNewerThan(v(b)), result == -1);
        EXPECT_EQ(v(a).isEqualTo(v(b)), result == 0);
    }
}

} // namespace
