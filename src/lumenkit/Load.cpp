/*
 * Builds the GPU display list for a window, starts the core on it and then drives both once per
 * frame. frame does nothing until start has stored a complete display list in starling.
 */
#include "lumenkit/Load.h"

#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
#include "kit/display/Stage.h"
#include "lumenkit/Core.h"
#include "kit/log/Log.h"

namespace lumenkit {

namespace {
// The window is made for 60 frames per second.
constexpr double WINDOWFRAMERATE = 60;
} // namespace

// Defined here, where the backend and painter types are complete, because unique_ptr needs that to
// delete them.
Load::Starling::~Starling() = default;

Load::Load(kit::app::Window& window) : window_(window) {}

Load::~Load() = default;

void Load::addedtostage() {
    if (started_) return;
    // Set before start runs, so a failed start is not tried again by a later call.
    started_ = true;
    start();
}

void Load::start() {
    auto s = std::make_unique<Starling>();
    std::string error;
    s->backend =
        kit::display::GlBackend::create(window_.drawableWidth(), window_.drawableHeight(), error);
    if (!s->backend) {
        if (oncontexterror)
            oncontexterror(error);
        else
            kit::log::Log::error("rollmire: " + error);
        return;
    }
    s->painter = std::make_unique<kit::display::Painter>(*s->backend);
    s->painter->makeCurrent();
    s->stage = std::make_shared<kit::display::Stage>(static_cast<float>(window_.drawableWidth()),
                                                     static_cast<float>(window_.drawableHeight()));
    // Published only when all three parts exist, and before the core is handed raw pointers into
    // it.
    starling = std::move(s);
    Core::construct(WINDOWFRAMERATE);
    Core::loaded(starling->stage.get(), &window_, starling->painter.get(), starling->backend.get());
}

void Load::frame(double seconds) {
    if (!starling) return;
    if (Core::state().running) Core::onEnterFrame(seconds);
    if (drawstage) starling->stage->renderFrame(*starling->painter);
}

} // namespace lumenkit
