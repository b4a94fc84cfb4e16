#include "kit/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kit/LogCapture.h"

using kit::log::Log;

namespace {

class LogTest : public ::testing::Test {
protected:
    void TearDown() override { Log::reset(); }
};

TEST_F(LogTest, StandardOutputUntilACallbackIsSet) {
    testing::internal::CaptureStdout();
    Log::write("first");
    Log::write("");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "first\n\n");
}

TEST_F(LogTest, CallbacksNestAndRestore) {
    std::vector<std::string> outer;
    Log::setCallback([&](std::string_view l) { outer.emplace_back(l); });
    {
        testsupport::LogCapture inner;
        Log::write("to inner");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"to inner"});
    }
    Log::write("to outer");
    EXPECT_EQ(outer, std::vector<std::string>{"to outer"});
    Log::reset();
    testing::internal::CaptureStdout();
    Log::write("back");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "back\n");
}

} // namespace
