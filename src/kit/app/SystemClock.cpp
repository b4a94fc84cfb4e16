/*
 * Turns SDL's counter ticks into milliseconds: at 1,000,000 ticks per second, 2,500 ticks after
 * construction read as 2.5.
 */
#include "kit/app/SystemClock.h"

#include <SDL2/SDL.h>

namespace kit::app {

SystemClock::SystemClock()
    : start_(SDL_GetPerformanceCounter()),
      ticksPerMs_(static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0) {}

double SystemClock::nowMs() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticksPerMs_;
}

} // namespace kit::app
