#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kit::app {
class Window;
}
namespace kit::display {
class GlBackend;
class Painter;
class Stage;
} // namespace kit::display

namespace lumenkit {

// The bridge from the window to the framework: once on the window (addedtostage), start
// makes the GPU display list (backend, painter, stage) and starts the application core on
// it. A subclass customises start and calls the base start to go on.
class Load {
public:
    // The display list the framework draws on.
    struct Starling {
        std::unique_ptr<kit::display::GlBackend> backend;
        std::unique_ptr<kit::display::Painter> painter;
        std::shared_ptr<kit::display::Stage> stage;
        ~Starling();
    };

    explicit Load(kit::app::Window& window);
    virtual ~Load();
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

    // The object is on the window: start runs, once.
    void addedtostage();
    virtual void start();
    // One display frame: the core's frame loop, then the stage drawn to the window.
    void frame(double seconds);

    kit::app::Window& window() { return window_; }
    std::unique_ptr<Starling> starling;
    // Off for a player in code: the frames run and nothing is drawn.
    bool drawstage = true;
    // Where a failure to make the GPU display list is reported.
    std::function<void(const std::string&)> oncontexterror;

private:
    kit::app::Window& window_;
    bool started_ = false;
};

} // namespace lumenkit
