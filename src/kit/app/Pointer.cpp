/*
 * Passes pointer moves and visibility straight to SDL.
 */
#include "kit/app/Pointer.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace kit::app {

void Pointer::warp(double x, double y) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (window == nullptr) return;
    // Rounds to the nearest point: 10.6 becomes 11, where a bare cast would give 10.
    SDL_WarpMouseInWindow(window, static_cast<int>(std::lround(x)),
                          static_cast<int>(std::lround(y)));
}

void Pointer::show() { SDL_ShowCursor(SDL_ENABLE); }

void Pointer::hide() { SDL_ShowCursor(SDL_DISABLE); }

} // namespace kit::app
