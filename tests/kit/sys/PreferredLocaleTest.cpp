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
            saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
            ::unsetenv(v);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PreferredLocaleTest, LanguageAndCountryJoinedByADash) {
    ::setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(kit::sys::PreferredLocale::first(), "pt-BR");
    ::setenv("LANG", "tr", 1);
    EXPECT_EQ(kit::sys::PreferredLocale::first(), "tr");
}

} // namespace
