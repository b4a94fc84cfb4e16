/*
 * Checks how the program starts itself anew: at once, on a schedule, or only as a log line when an
 * environment variable forbids it. Most tests put a fake launcher in place that records what it is
 * given, so no second copy of the program runs. The spawn tests go to the real process start
 * instead. Launcher, schedule and environment are shared by the whole process, so the fixture
 * clears them on both sides of a test.
 */
#include "kit/sys/Restart.h"
#include "support/kit/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using kit::sys::Restart;

namespace {

class RestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Restart::reset();
        unsetenv(Restart::ENVIRONMENT);
    }
    void TearDown() override {
        Restart::reset();
        unsetenv(Restart::ENVIRONMENT);
    }
};

// Polls for up to 500 times 10 ms, about five seconds, because a spawned program may still be
// running when spawn returns. The last check decides the result, so a file that appears during the
// final sleep still counts.
bool restartWaitFor(const std::filesystem::path& path) {
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(path);
}

TEST_F(RestartTest, LauncherGetsThisProgramAndTheArguments) {
    std::string program;
    std::vector<std::string> args;
    Restart::setLauncher([&](const std::string& p, const std::vector<std::string>& a) {
        program = p;
        args = a;
        return true;
    });
    EXPECT_TRUE(Restart::run({"mod=b,a"}));
    // On Linux /proc/self/exe links to the running binary, which gives the expected path without
    // relying on argv[0].
    EXPECT_EQ(program, std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(args, std::vector<std::string>{"mod=b,a"});
}

TEST_F(RestartTest, AScheduledRestartRunsOnceWhenAsked) {
    std::vector<std::vector<std::string>> runs;
    Restart::setLauncher([&](const std::string&, const std::vector<std::string>& a) {
        runs.push_back(a);
        return true;
    });
    // With nothing scheduled, runScheduled reports false and the launcher is not called.
    EXPECT_FALSE(Restart::runScheduled());
    Restart::schedule({"mod=a"});
    EXPECT_TRUE(Restart::scheduled());
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(Restart::runScheduled());
    // The first run used up the schedule, so asking again starts nothing.
    EXPECT_FALSE(Restart::runScheduled());
    EXPECT_EQ(runs, std::vector<std::vector<std::string>>{{"mod=a"}});
}

TEST_F(RestartTest, AFailedStartIsLoggedAndReported) {
    Restart::setLauncher([](const std::string&, const std::vector<std::string>&) { return false; });
    testsupport::LogCapture log;
    EXPECT_FALSE(Restart::run({}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Restart: could not start"), std::string::npos);
}

TEST_F(RestartTest, NoRestartLogsTheArgumentsAndStartsNothing) {
    setenv(Restart::ENVIRONMENT, "1", 1);
    bool launched = false;
    Restart::setLauncher([&](const std::string&, const std::vector<std::string>&) {
        launched = true;
        return true;
    });
    testsupport::LogCapture log;
    // A suppressed restart still reports success to its caller; only the log line shows what would
    // have been passed.
    EXPECT_TRUE(Restart::run({"mod=rm_appendmerge"}));
    EXPECT_FALSE(launched);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Restart: mod=rm_appendmerge"});
}

// A blank or comma inside an argument must not split it: no shell sees the line.
TEST_F(RestartTest, SpawnDeliversAnArgumentWithBlanksWhole) {
    // The process id in the name keeps test runs going on side by side out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("rollmire_restart_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Restart::spawn("/usr/bin/touch", {(dir / "mod=a b,c").string()}));
    EXPECT_TRUE(restartWaitFor(dir / "mod=a b,c"));
    // Had the argument been split at the blank, touch would have made this file.
    EXPECT_FALSE(std::filesystem::exists(dir / "mod=a"));
    std::filesystem::remove_all(dir);
}

TEST_F(RestartTest, SpawnOfAMissingProgramFails) {
    testsupport::LogCapture log;
    EXPECT_FALSE(Restart::spawn("/nonexistent/rollmire", {}));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
