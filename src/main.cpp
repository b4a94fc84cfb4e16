#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/app/EventPump.h"
#include "kit/app/FrameDriver.h"
#include "kit/app/LaunchOptions.h"
#include "kit/app/RunChecks.h"
#include "kit/app/Timers.h"
#include "kit/app/Window.h"

using namespace kit::app;

namespace {

int fail(const std::string& message, int code) {
    std::fprintf(stderr, "rollmire: %s\n", message.c_str());
    return code;
}

void clearScreen(double /*seconds*/) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    RunChecks checks;
    std::string error;
    if (!LaunchOptions::parse({argv + 1, argv + argc}, options, error)) {
        return fail(error + "\n" + LaunchOptions::usage("rollmire"), 2);
    }
    if (options.help || options.version) {
        std::fputs(options.help ? LaunchOptions::usage("rollmire").c_str() : "v1.2\n", stdout);
        return 0;
    }
    if (!checks.prepare(options, error)) return fail(error, 2);

    WindowConfig config;
    config.headless = options.headless || Window::headlessRequested();
    if (config.headless) setenv("ALSOFT_DRIVERS", "null", 1);
    auto window = Window::create(config, error);
    if (!window) return fail(error, 1);

    FrameDriver driver(EventPump::shared(), Timers::shared());
    checks.attach(driver, *window);
    return checks.finish(driver.run(clearScreen));
}
