#include "kit/app/RunChecks.h"

#include <epoxy/gl.h>

#include <cstdlib>

#include "kit/app/FrameDriver.h"
#include "kit/app/Window.h"
#include "kit/gpu/Bitmap.h"
#include "kit/gpu/RenderTarget.h"
#include "kit/log/Log.h"
#include "kit/sys/AtomicFile.h"

namespace kit::app {

namespace {

// The --generator file is read when a run starts; one that cannot be read at all refuses
// the launch at once, as --input does.
bool generatorReadable(const LaunchOptions& options, std::string& error) {
    const std::string key = LaunchOptions::GENERATOR;
    for (const std::string& a : options.rest) {
        if (!a.starts_with(key)) continue;
        const std::string path = a.substr(key.size());
        std::string text;
        if (sys::AtomicFile::read(path, text, &error, LaunchOptions::kMaxGeneratorBytes)) continue;
        error = "--generator: " + (error.empty() ? path + ": no such file" : error);
        return false;
    }
    return true;
}

} // namespace

bool RunChecks::prepare(const LaunchOptions& options, std::string& error) {
    options_ = options;
    // A screenshot at the loop's end cannot be foreseen: every frame is drawn for it.
    drawOnlyShots_ = drawOnlyShotsRequested() && !options.input.empty() &&
                     (options.screenshot.empty() || options.frames > 0);
    if (!generatorReadable(options, error)) return false;
    return options.input.empty() || InputScript::load(options.input, script_, error);
}

void RunChecks::attach(FrameDriver& driver, Window& window) {
    window_ = &window;
    driver.setFrameLimit(options_.frames);
    if (fixedSteps()) {
        Clock::install(&clock_);
        clockInstalled_ = true;
    }
    driver.setBefore([this, &driver](int frame) {
        if (clockInstalled_ && frame > 1) clock_.advanceFrames(1);
        frame_ = frame;
        script_.play(frame);
        if (script_.failure().empty()) return;
        kit::log::Log::error("rollmire: " + script_.failure());
        failed_ = true;
        driver.stop(1);
    });
    driver.setPresent([this](int frame) {
        // The back buffer is read before the swap leaves it undefined.
        for (const auto& file : script_.shots()) write(file);
        if (frame == options_.frames) capture();
        window_->swap();
    });
    pace(driver, window.refreshRate());
}

bool RunChecks::fixedSteps() const {
    return options_.frames > 0 || options_.seeded || script_.seeds();
}

void RunChecks::pace(FrameDriver& driver, int fps) const {
    if (fixedSteps() || window_ == nullptr) return;
    if (fps < 1) fps = window_->refreshRate();
    // Paced even with vsync asked for: a swap that returns early (an offscreen driver, vsync
    // refused) would let the loop spin, and after one that waited nothing is left to wait.
    driver.setPacing(1000.0 / fps);
}

void RunChecks::capture() {
    if (options_.screenshot.empty() || window_ == nullptr) return;
    captured_ = true;
    write(options_.screenshot);
}

void RunChecks::write(const std::string& file) {
    if (window_ == nullptr) return;
    std::string error;
    kit::gpu::Bitmap shot =
        kit::gpu::RenderTarget::readScreen(window_->drawableWidth(), window_->drawableHeight());
    if (!shot.writePng(file, error)) {
        kit::log::Log::error("rollmire: " + error);
        failed_ = true;
    }
}

bool RunChecks::drawOnlyShotsRequested() {
    const char* v = std::getenv("ROLLMIRE_DRAW");
    return v != nullptr && std::string(v) == "shots";
}

bool RunChecks::drawsFrame() const {
    return !drawOnlyShots_ || !script_.shots().empty() || frame_ == options_.frames;
}

RunChecks::~RunChecks() {
    if (clockInstalled_) Clock::install(nullptr);
}

int RunChecks::finish(int code) {
    if (!captured_ && !options_.screenshot.empty()) {
        glReadBuffer(GL_FRONT);
        capture();
        glReadBuffer(GL_BACK);
    }
    return failed_ && code == 0 ? 1 : code;
}

} // namespace kit::app
