#include "kit/app/FrameDriver.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/app/ClockGuard.h"
#include "kit/app/EventPump.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"

using namespace kit::app;

namespace {

struct FrameDriverTest : ::testing::Test {
    FakeClock clock;
    ClockGuard guard{clock};
    EventPump pump;
    Timers timers;
    FrameDriver driver{pump, timers};
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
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

    FrameDriver second(pump, timers);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frames = 0;
    EXPECT_EQ(second.run([&](double) { ++frames; }), 0);
    EXPECT_EQ(frames, 0);
}
