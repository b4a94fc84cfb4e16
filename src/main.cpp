#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/app/EventPump.h"
#include "kit/app/FrameDriver.h"
#include "kit/app/LaunchOptions.h"
#include "kit/app/Screenshot.h"
#include "kit/app/Timers.h"
#include "kit/app/Window.h"

using namespace kit::app;

namespace {

void clearScreen(double /*seconds*/) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool capture(const Window& window, const std::string& path) {
    std::string error;
    if (Screenshot::write(path, window.drawableWidth(), window.drawableHeight(), error)) {
        return true;
    }
    std::fprintf(stderr, "rollmire: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string error;
    if (!LaunchOptions::parse({argv + 1, argv + argc}, options, error)) {
        std::fprintf(stderr, "rollmire: %s\n%s", error.c_str(), LaunchOptions::usage("rollmire").c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(LaunchOptions::usage("rollmire").c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("v1.2");
        return 0;
    }
    WindowConfig config;
    config.headless = options.headless || Window::headlessRequested();
    if (config.headless) setenv("ALSOFT_DRIVERS", "null", 1);
    auto window = Window::create(config, error);
    if (!window) {
        std::fprintf(stderr, "rollmire: %s\n", error.c_str());
        return 1;
    }
    FrameDriver driver(EventPump::shared(), Timers::shared());
    driver.setFrameLimit(options.frames);
    bool shotFailed = false;
    driver.setPresent([&](int frame) {
        // Read the back buffer before the swap leaves it undefined.
        if (!options.screenshot.empty() && frame == options.frames) {
            shotFailed = !capture(*window, options.screenshot);
        }
        window->swap();
    });
    int code = driver.run(clearScreen);
    if (!options.screenshot.empty() && options.frames == 0) {
        glReadBuffer(GL_FRONT);
        shotFailed = !capture(*window, options.screenshot);
    }
    return shotFailed && code == 0 ? 1 : code;
}
