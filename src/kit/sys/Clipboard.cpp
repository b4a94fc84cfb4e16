/*
 * Passes text to and from SDL's clipboard while the video subsystem is up, and otherwise serves it
 * from a process-wide string.
 */
#include "kit/sys/Clipboard.h"

#include <SDL2/SDL.h>

namespace kit::sys {

namespace {

struct State {
    std::string local;
    void reset() { *this = State(); }
};

State& state() {
    static State s;
    return s;
}

bool platformReady() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

} // namespace

bool Clipboard::set(const std::string& text) {
    // Stored even when SDL takes the text too, so get() still has it if the video subsystem is
    // shut down later.
    state().local = text;
    if (!platformReady()) return true;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Clipboard::get() {
    if (!platformReady()) return state().local;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return "";
    std::string out = text;
    SDL_free(text);
    return out;
}

bool Clipboard::hasText() {
    if (!platformReady()) return !state().local.empty();
    return SDL_HasClipboardText() == SDL_TRUE;
}

void Clipboard::reset() { state().reset(); }

} // namespace kit::sys
