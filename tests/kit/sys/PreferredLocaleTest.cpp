/*
 * Checks how the user's preferred locale is derived from environment variables and written as a
 * language with an optional country, such as "pt-BR". The fixture saves and clears the variables
 * that matter before a test and puts them back afterwards, so the machine's own locale neither
 * affects a result nor is lost. A table then runs through the order in which the variables win
 * over each other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "kit/sys/PreferredLocale.h"

namespace {

// The platform reads the user's locale from the environment on Linux.
class PreferredLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            const char* old = std::getenv(v);
            // A variable that was unset is kept as nullopt, apart from one set to empty text, so
            // that TearDown can restore either state exactly.
            saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
            ::unsetenv(v);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PreferredLocaleTest, LanguageAndCountryJoinedByADash) {
    ::setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(kit::sys::PreferredLocale::first(), "pt-BR");
    ::setenv("LANG", "tr", 1);
    // Without a country there is no dash, and the language stands alone.
    EXPECT_EQ(kit::sys::PreferredLocale::first(), "tr");
}

} // namespace

namespace {

// The environment as a Linux player sets it: LANGUAGE's first usable entry wins unless the
// locale is C or POSIX, then LC_ALL, LC_MESSAGES and LANG in that order; empty is unset.
TEST_F(PreferredLocaleTest, EnvironmentPrecedenceIsGettexts) {
    struct Case {
        const char* language;
        const char* lcall;
        const char* lcmessages;
        const char* lang;
        const char* want;
    };
    // Some rows hold edge cases: ":ko" skips the empty first entry, "C.UTF-8" counts as C despite
    // its charset, and "it" alone gives nothing because no locale variable is set beside it. For
    // "ga_IE.UTF-8@euro" both charset and modifier are cut off.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
        {nullptr, nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", "ja-JP"},
        {nullptr, "zh_TW.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", "zh-TW"},
        {"pt_BR:pt", "fr_FR.UTF-8", nullptr, "de_DE.UTF-8", "pt-BR"},
        {":ko", nullptr, nullptr, "en_US.UTF-8", "ko"},
        {"pl", nullptr, nullptr, "C.UTF-8", ""},
        {"pl", "C", nullptr, "de_DE.UTF-8", ""},
        {"it", nullptr, nullptr, nullptr, ""},
        {"", "", "", "ga_IE.UTF-8@euro", "ga-IE"},
        {nullptr, nullptr, "POSIX", "es_ES", ""},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        const std::pair<const char*, const char*> vars[] = {{"LANGUAGE", c.language},
                                                            {"LC_ALL", c.lcall},
                                                            {"LC_MESSAGES", c.lcmessages},
                                                            {"LANG", c.lang}};
        // A null must unset its variable, or the value from the row before would still count.
        for (const auto& [name, value] : vars) {
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
        EXPECT_EQ(kit::sys::PreferredLocale::first(), c.want)
            << (c.language ? c.language : "-") << " " << (c.lcall ? c.lcall : "-") << " "
            << (c.lcmessages ? c.lcmessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

} // namespace
