/*
 * Measures the time between frames on the installed clock and writes the diagnostics line to the
 * log.
 */
#include "game/UiGameStandin.h"

#include "kit/app/Clock.h"
#include "kit/log/Log.h"

void UiGameStandin::updatetimer() {
    auto& s = state();
    const double now = kit::app::Clock::current().nowMs();
    // Readings of 1000 and then 1016 ms give 0.016 s; a negative lastms marks the first call,
    // which has nothing to measure from.
    s.deltatime = s.lastms < 0 ? 0 : (now - s.lastms) / 1000.0;
    s.lastms = now;
}

void UiGameStandin::tracediagnostics() { kit::log::Log::write("Diagnostics: no fight is running"); }
