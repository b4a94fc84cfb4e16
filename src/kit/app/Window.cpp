/*
 * Opens the SDL window and its GL context, and answers questions about size, display and window
 * state by asking SDL at the time of the call. create() runs in a fixed order: driver hint, SDL
 * start-up, GL attributes, window, context, swap interval. A half-made Window cleans up through
 * its destructor, which skips handles that are still null. Beside the handles it keeps only two
 * flags: whether the run is headless and whether minimising was asked for.
 */
#include "kit/app/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kit/app/ContextEvents.h"

namespace kit::app {

namespace {

// SDL applies these to windows and contexts made afterwards, so the call must come before
// SDL_CreateWindow.
void setGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

} // namespace

bool Window::headlessRequested() {
    const char* v = std::getenv("ROLLMIRE_HEADLESS");
    return v != nullptr && std::strcmp(v, "1") == 0;
}

bool Window::findDisplay(std::string& error) {
    // The start and the quit below are paired, so this probe leaves SDL's count of video users as
    // it found it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver != "offscreen" && driver != "dummy") return true;
    error = "no display found: SDL chose its \"" + driver +
            "\" video driver, which shows nothing; to run without a window, start with "
            "--headless";
    return false;
}

std::unique_ptr<Window> Window::create(const WindowConfig& config, std::string& error) {
    bool headless = config.headless || headlessRequested();
    if (headless) {
        // The hint only works before video starts, since SDL picks its driver then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("video start-up failed: ") + SDL_GetError();
        return nullptr;
    }
    setGlAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    std::unique_ptr<Window> w(new Window());
    w->headless_ = headless;
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
    if (w->window_ == nullptr) {
        // The message is taken before the return, because dropping w runs the destructor, which
        // makes further SDL calls and undoes the start-up above.
        error = std::string("window creation failed: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_ == nullptr) {
        error = std::string("GPU context creation failed: ") + SDL_GetError();
        return nullptr;
    }
    // Acts on the context that SDL_GL_CreateContext has just made current. Headless runs ask for
    // no wait on a refresh.
    SDL_GL_SetSwapInterval(config.vsync && !headless ? 1 : 0);
    ContextEvents::created();
    return w;
}

Window::~Window() {
    // The context goes before its window and the subsystems last, with the same flags create()
    // started them with, because SDL counts starts and quits.
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
    if (headless_) glFlush();
}

void Window::makeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

int Window::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

int Window::drawableWidth() const {
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int Window::drawableHeight() const {
    int h = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::setFullscreen(bool on) {
    minimizeasked_ = false;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::minimize() {
    minimizeasked_ = true;
    SDL_MinimizeWindow(window_);
}

bool Window::minimized() const {
    return minimizeasked_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::fullscreen() const {
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen gives true.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::vsync() const { return SDL_GL_GetSwapInterval() != 0; }

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it is unknown, which takes the fallback too.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return 60;
    }
    return mode.refresh_rate;
}

void Window::desktopSize(int& width, int& height) const {
    SDL_DisplayMode mode;
    // A window whose display cannot be found has a negative index; max turns that into display 0.
    if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0) {
        width = mode.w;
        height = mode.h;
        return;
    }
    width = drawableWidth();
    height = drawableHeight();
}

} // namespace kit::app
