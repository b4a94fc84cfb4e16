/*
 * Checks the log while a file is attached: what goes to the file, what still reaches the standard
 * streams, and what happens on reopening, closing and a failed open. LogFile and Log are used
 * through static calls, so the fixture closes the file and resets the log after each test.
 */
#include "kit/log/LogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kit/log/Log.h"
#include "support/kit/LogCapture.h"
#include "support/kit/TempFolder.h"

using kit::log::Log;
using kit::log::LogFile;

namespace {

class LogFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        LogFile::close();
        Log::reset();
    }
    // Opens the file separately from the log, which may still be writing to it, so a test sees
    // what has already reached the file.
    std::string read() const {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    testsupport::TempFolder root{"logfiletest"};
    // Built from root, so it must be declared after it.
    std::string path = (root.path() / "game.log").string();
};

TEST_F(LogFileTest, KeepsEveryLineAndShowsAllButTheTrace) {
    ASSERT_TRUE(LogFile::open(path));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::write("said");
    Log::trace("traced");
    Log::warning("warned");
    Log::error("failed");
    // The trace line is absent from both streams and turns up only in the file.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warned\nfailed\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "said\n");
    // Written through at once, not when the file closes.
    EXPECT_EQ(read(), "said\ntraced\nwarned\nfailed\n");
}

TEST_F(LogFileTest, EveryOpenStartsTheFileAfresh) {
    ASSERT_TRUE(LogFile::open(path));
    Log::trace("first run");
    // Opened again without a close in between; the earlier line must be gone.
    ASSERT_TRUE(LogFile::open(path));
    Log::trace("second run");
    EXPECT_EQ(read(), "second run\n");
}

TEST_F(LogFileTest, CloseGivesTheStreamsBack) {
    ASSERT_TRUE(LogFile::open(path));
    LogFile::close();
    testing::internal::CaptureStderr();
    Log::trace("after");
    // With the file closed, a trace line shows on standard error again.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
    EXPECT_EQ(read(), "");
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenLeavesTheLogAsItWas) {
    // Takes the log over before the failed open, so the last check can tell that open() did not
    // displace it.
    testsupport::LogCapture captured;
    std::string error;
    EXPECT_FALSE(LogFile::open((root.path() / "missing" / "game.log").string(), &error));
    EXPECT_NE(error.find("missing/game.log"), std::string::npos) << error;
    Log::trace("still captured");
    EXPECT_EQ(captured.lines(), std::vector<std::string>{"still captured"});
}

} // namespace
