#include "kit/app/RunChecks.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "kit/app/EventPump.h"
#include "kit/app/FrameDriver.h"
#include "kit/app/Timers.h"
#include "kit/app/Window.h"
#include "support/kit/TempFolder.h"

using namespace kit::app;

namespace {

// A window without a screen for the checks to draw on and read back.
std::unique_ptr<Window> runcheckswindow(std::string& error) {
    WindowConfig config;
    config.headless = true;
    return Window::create(config, error);
}

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be = [&](int at) {
        int v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be(16), be(20)};
}

} // namespace

TEST(RunChecks, FrameLimitScriptAndScreenshotOfTheLastFrame) {
    testsupport::TempFolder dir("rollmire-runchecks");
    std::string shot = (dir / "shot.png").string();
    std::string script = (dir / "input.txt").string();
    std::ofstream(script) << "2 click 100 100\n";

    LaunchOptions options;
    options.frames = 3;
    options.screenshot = shot;
    options.input = script;
    RunChecks checks;
    std::string error;
    ASSERT_TRUE(checks.prepare(options, error)) << error;
    auto window = runcheckswindow(error);
    ASSERT_NE(window, nullptr) << error;

    EventPump pump;
    Timers timers;
    FrameDriver driver(pump, timers);
    int clicks = 0;
    pump.addListener([&](const Event& e) { clicks += e.type == EventType::MouseDown; });
    checks.attach(driver, *window);
    int frames = 0;
    std::vector<double> passed;
    int code = driver.run([&](double seconds) {
        ++frames;
        passed.push_back(seconds);
        glClearColor(frames == 3 ? 1.0f : 0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    EXPECT_EQ(checks.finish(code), 0);
    EXPECT_EQ(frames, 3);
    // A frame-limited run plays on a clock of exactly 1/60 s per frame.
    EXPECT_EQ(passed, (std::vector<double>{0.0, 50 / 3000.0, 50 / 3000.0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pngSize(shot), (std::pair<int, int>{1280, 720}));
}

TEST(RunChecks, BadScriptStopsBeforeTheWindowOpens) {
    LaunchOptions options;
    options.input = "/nonexistent/input.txt";
    RunChecks checks;
    std::string error;
    EXPECT_FALSE(checks.prepare(options, error));
    EXPECT_EQ(error, "/nonexistent/input.txt: no such file");
}

// A frame rate paces an unlimited run (a headless window has no vsync); a frame-limited
// check stays flat out.
TEST(RunChecks, FrameRatePacesOnlyUnlimitedRuns) {
    std::string error;
    auto window = runcheckswindow(error);
    ASSERT_NE(window, nullptr) << error;
    for (int frames : {0, 5}) {
        LaunchOptions options;
        options.frames = frames;
        RunChecks checks;
        ASSERT_TRUE(checks.prepare(options, error)) << error;
        EventPump pump;
        Timers timers;
        FrameDriver driver(pump, timers);
        checks.attach(driver, *window);
        checks.pace(driver, 30);
        EXPECT_DOUBLE_EQ(driver.pacing(), frames == 0 ? 1000.0 / 30 : 0.0) << frames;
        checks.pace(driver, 0);
        EXPECT_DOUBLE_EQ(driver.pacing(), frames == 0 ? 1000.0 / window->refreshRate() : 0.0);
    }
}

// A step the game never meets ends the loop on the frame it gives up, with exit code 1;
// a script that reseeds plays on the fixed frame clock like --seed.
TEST(RunChecks, AFailedStepStopsTheLoopAndASeedStepFixesTheClock) {
    testsupport::TempFolder dir("rollmire-runchecks-steps");
    std::string script = (dir / "input.txt").string();
    std::ofstream(script) << "1 seed 3\n2 wait-screen states.Combat 4\n9 quit\n";
    LaunchOptions options;
    options.input = script;
    RunChecks checks;
    std::string error;
    ASSERT_TRUE(checks.prepare(options, error)) << error;
    std::vector<int> seeds;
    InputScript::Hooks hooks;
    hooks.seed = [&](int seed) { seeds.push_back(seed); };
    hooks.screen = [] { return std::string("states.Title"); };
    checks.setHooks(hooks);
    auto window = runcheckswindow(error);
    ASSERT_NE(window, nullptr) << error;
    EventPump pump;
    Timers timers;
    FrameDriver driver(pump, timers);
    checks.attach(driver, *window);
    EXPECT_DOUBLE_EQ(driver.pacing(), 0.0);
    std::vector<double> passed;
    int code = driver.run([&](double seconds) { passed.push_back(seconds); });
    EXPECT_EQ(checks.finish(code), 1);
    EXPECT_EQ(seeds, std::vector<int>{3});
    // Frames 1 to 5 drawn, 1/60 s apart; the wait begun on frame 2 gives up before frame 6.
    ASSERT_EQ(passed.size(), 5u);
    for (std::size_t i = 1; i < passed.size(); ++i) EXPECT_NEAR(passed[i], 1 / 60.0, 1e-9) << i;
}

// ROLLMIRE_DRAW=shots draws the frames a shot step writes and the frame limit's last one;
// a screenshot at an unforeseen end, or the variable unset, draws every frame.
TEST(RunChecks, DrawingOnlyShotsDrawsTheFramesWrittenToFiles) {
    testsupport::TempFolder dir("rollmire-runchecks-draw");
    std::string script = (dir / "input.txt").string();
    std::ofstream(script) << "2 shot " << (dir / "a.png").string() << "\n";
    struct Case {
        const char* draw;
        int frames;
        bool screenshot;
        std::vector<int> drawn;
    };
    const std::vector<Case> cases = {
        {"shots", 4, true, {2, 4}},
        {"shots", 4, false, {2, 4}},
        {"shots", 0, true, {1, 2, 3}},
        {nullptr, 4, false, {1, 2, 3, 4}},
    };
    std::string error;
    auto window = runcheckswindow(error);
    ASSERT_NE(window, nullptr) << error;
    for (const Case& c : cases) {
        if (c.draw)
            setenv("ROLLMIRE_DRAW", c.draw, 1);
        else
            unsetenv("ROLLMIRE_DRAW");
        LaunchOptions options;
        options.frames = c.frames;
        options.input = script;
        if (c.screenshot) options.screenshot = (dir / "end.png").string();
        RunChecks checks;
        ASSERT_TRUE(checks.prepare(options, error)) << error;
        EventPump pump;
        Timers timers;
        FrameDriver driver(pump, timers);
        checks.attach(driver, *window);
        int frame = 0;
        std::vector<int> drawn;
        driver.run([&](double) {
            if (checks.drawsFrame()) drawn.push_back(frame + 1);
            if (++frame == 3 && c.frames == 0) driver.stop(0);
        });
        EXPECT_EQ(drawn, c.drawn) << (c.draw ? c.draw : "unset") << " " << c.frames;
    }
    unsetenv("ROLLMIRE_DRAW");
}
