#include <gtest/gtest.h>

#include "game/sim/RunPlayer.h"
#include "kit/log/Log.h"
#include "kit/log/LogFile.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// The game opens its log file once the run has begun, and the file takes the log over: the
// run's player still hears the watchdog's push, and its line tells it.
TEST(RunPlayerLog, ALockUpLoggedBehindTheGamesLogFileIsCounted) {
    const std::string file =
        testing::TempDir() + "runplayer_lockup_" + std::to_string(getpid()) + ".log";
    RunPlayer player("Warrior", 1, 1);
    ASSERT_TRUE(kit::log::LogFile::open(file));
    kit::log::Log::trace("warning: Game locked up in equipment animation phase. Forcing next "
                         "phase!");
    kit::log::LogFile::close();
    std::filesystem::remove(file);
    EXPECT_EQ(player.result().lockups, 1);
    EXPECT_NE(RunPlayer::line(player.result()).find(", lock-ups 1"), std::string::npos);
}

} // namespace
