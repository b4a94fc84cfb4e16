#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/app/EventPump.h"
#include "kit/app/FrameDriver.h"
#include "kit/app/LaunchOptions.h"
#include "kit/app/QuitSignal.h"
#include "kit/app/RunChecks.h"
#include "kit/app/Timers.h"
#include "kit/app/Window.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Reflected.h"
#include "lumenkit/Core.h"
#include "lumenkit/Load.h"
#include "lumenkit/Scene.h"

using namespace kit::app;

namespace {

int fail(const std::string& message, int code) {
    std::fprintf(stderr, "rollmire: %s\n", message.c_str());
    return code;
}

// The first scene until the game's own start-up takes its place: it starts and does nothing.
struct FirstScene : dyn::Reflected {};

const dyn::Class& firstScene() {
    static const dyn::Class& cls = dyn::ClassBuilder<FirstScene>("rollmire.FirstScene")
                                       .constructor<>()
                                       .method("init", [](FirstScene&) {})
                                       .build();
    return cls;
}

} // namespace

int main(int argc, char** argv) {
    QuitSignal::install();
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
    lumenkit::Scene::state().firstscene = &firstScene();
    lumenkit::Core::state().onquit = [&driver](int code) { driver.stop(code); };
    lumenkit::Core::state().onframerate = [&](int fps) { checks.pace(driver, fps); };
    lumenkit::Load load(*window);
    int contextFailed = 0;
    load.oncontexterror = [&](const std::string& message) { contextFailed = fail(message, 1); };
    load.addedtostage();
    if (contextFailed) return contextFailed;
    return checks.finish(driver.run([&load](double seconds) { load.frame(seconds); }));
}
