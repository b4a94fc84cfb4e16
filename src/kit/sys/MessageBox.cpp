/*
 * Delivers an alert to the callback when one is set, else to an SDL message box, else to the log
 * as a warning when no window may be shown or SDL fails to show it.
 */
#include "kit/sys/MessageBox.h"

#include "kit/app/Window.h"
#include "kit/log/Log.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace kit::sys {

namespace {

struct State {
    MessageBox::Callback callback;
    void reset() { *this = State(); }
};

State& state() {
    static State s;
    return s;
}

void logAlert(const std::string& title, const std::string& message) {
    kit::log::Log::warning("ALERT: " + title + ": " + message);
}

bool canShowWindow() {
    if (kit::app::Window::headlessRequested()) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // No driver name means video is not up, which does not rule a window out:
    // SDL_ShowSimpleMessageBox may be called even before SDL_Init.
    return driver == nullptr || std::strcmp(driver, "offscreen") != 0;
}

} // namespace

void MessageBox::show(const std::string& title, const std::string& message) {
    State& s = state();
    if (s.callback) {
        s.callback(title, message);
        return;
    }
    if (!canShowWindow() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                     message.c_str(), nullptr) != 0) {
        logAlert(title, message);
    }
}

void MessageBox::setCallback(Callback callback) { state().callback = std::move(callback); }

void MessageBox::reset() { state().reset(); }

} // namespace kit::sys
