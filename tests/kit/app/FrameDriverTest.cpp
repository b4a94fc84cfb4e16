/*
 * Drives the frame loop without a window and checks the order of work in a frame, the time handed
 * to it and the exit code. Time comes from a fake clock that moves when a test advances it, so the
 * numbers are exact. The loop ends in one of four ways here: a frame limit, stop() with a code, an
 * SDL quit event or a process signal. Signals that should kill the process are raised in a forked
 * child.
 */
#include "kit/app/FrameDriver.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "kit/app/ClockGuard.h"
#include "kit/app/EventPump.h"
#include "kit/app/FakeClock.h"
#include "kit/app/QuitSignal.h"
#include "kit/app/Timers.h"

using namespace kit::app;

namespace {

struct FrameDriverTest : ::testing::Test {
    FakeClock clock;
    // Declared after clock, so it is destroyed before the clock it refers to.
    ClockGuard guard{clock};
    EventPump pump;
    Timers timers;
    FrameDriver driver{pump, timers};
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Empties the queue, so that a quit left over from before cannot end a loop early.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

} // namespace

TEST_F(FrameDriverTest, PassedTimeTimersAndFrameLimit) {
    std::vector<double> passed;
    std::string log;
    driver.setFrameLimit(4);
    driver.setPresent([&](int frame) { log += 'p' + std::to_string(frame); });
    int code = driver.run([&](double seconds) {
        passed.push_back(seconds);
        log += 'f';
        // frames() is still 0 inside the first frame. Even with delay 0 the timer does not run at
        // once but after that frame is presented, hence "fp1t" at the start of the log.
        if (driver.frames() == 0) timers.after(0, [&] { log += 't'; });
        clock.advanceFrames(1);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(log, "fp1tfp2fp3fp4");
    ASSERT_EQ(passed.size(), 4u);
    EXPECT_EQ(passed[0], 0.0);
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(passed[i], 1.0 / 60.0, 1e-12);
}

TEST_F(FrameDriverTest, StopsWithCodeOrOnQuit) {
    int frames = 0;
    EXPECT_EQ(driver.run([&](double) {
        if (++frames == 3) driver.stop(7);
    }),
              7);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(driver.step([](double) {}));

    // A stopped driver stays stopped, so the quit event needs a new one.
    FrameDriver second(pump, timers);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frames = 0;
    EXPECT_EQ(second.run([&](double) { ++frames; }), 0);
    EXPECT_EQ(frames, 0);
}

namespace {

// Runs body in a child process; the child's wait status.
template <class F>
int inChild(F body) {
    pid_t child = ::fork();
    if (child == 0) {
        // Ends by _exit with 0 if body returns, so the child never goes on into the parent's
        // tests.
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

} // namespace

TEST_F(FrameDriverTest, QuitSignalStopsTheLoopAfterTheCurrentFrame) {
    QuitSignal::install();
    for (int signal : {SIGTERM, SIGINT}) {
        FrameDriver loop{pump, timers};
        int code = loop.run([&](double) {
            // True in the second frame, which still finishes and is counted; SIGTERM (15) then
            // gives exit code 143.
            if (loop.frames() == 1) std::raise(signal);
        });
        EXPECT_EQ(code, 128 + signal);
        EXPECT_EQ(loop.frames(), 2);
        QuitSignal::reset();
    }
}

// Before any loop watches (start-up), and on a second signal, the process ends at once.
TEST_F(FrameDriverTest, QuitSignalEndsStartUpAndStuckFramesAtOnce) {
    for (int signal : {SIGTERM, SIGINT}) {
        int status = inChild([signal] {
            QuitSignal::install();
            std::raise(signal);
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    }
    int status = inChild([] {
        QuitSignal::install();
        QuitSignal::watch(true);
        std::raise(SIGTERM);
        // The first signal must only be noted. Exit code 3 is not a death by signal, so it fails
        // the check below.
        if (QuitSignal::requested() != SIGTERM) ::_exit(3);
        std::raise(SIGTERM);
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}
