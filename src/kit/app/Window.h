#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace kit::app {

// What the program asks of its one window.
struct WindowConfig {
    std::string title = "Rollmire";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    // No visible window: the offscreen video driver, for tests and checks.
    bool headless = false;
};

// The SDL window with its OpenGL 3.3 core context (32-bit colour, depth 24, stencil 8,
// no antialiasing). Creating it initialises SDL video; one exists at a time.
class Window {
public:
    // Returns null and fills error when the window or its GL context cannot be made.
    static std::unique_ptr<Window> create(const WindowConfig& config, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when ROLLMIRE_HEADLESS=1 is set in the environment.
    static bool headlessRequested();
    // False, with error saying so and how to run headless, when SDL finds no display and
    // would fall back to a driver that shows nothing. True when video does not start at
    // all: create() reports that.
    static bool findDisplay(std::string& error);

    void swap();
    void makeCurrent();
    // Size in window points and in drawable pixels (differ on high-DPI screens).
    int width() const;
    int height() const;
    int drawableWidth() const;
    int drawableHeight() const;
    void setTitle(const std::string& title);
    void setFullscreen(bool on);
    bool fullscreen() const;
    void minimize();
    // Minimised by the system, or asked to be by minimize() (the offscreen driver never
    // minimises, so the request is what is known there); cleared by setFullscreen.
    bool minimized() const;
    // True when swaps wait for the display's refresh.
    bool vsync() const;
    // Display refresh rate in Hz; 60 when the display does not tell.
    int refreshRate() const;
    // Resolution of the desktop on the window's display; the drawable size when the
    // display does not tell.
    void desktopSize(int& width, int& height) const;
    SDL_Window* native() const { return window_; }
    bool headless() const { return headless_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool minimizeasked_ = false;
};

} // namespace kit::app
