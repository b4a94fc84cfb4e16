/*
 * Runs a callback at once or hands it to the shared timers.
 */
#include "audio/GameStandin.h"

#include <cmath>

#include "kit/app/Timers.h"

namespace audio {

GameStandin::State& GameStandin::state() {
    static State s;
    return s;
}

void GameStandin::delaycall(std::function<void()> function, double delay) {
    if (!function) return;
    // Written as a negation so a NaN delay also calls at once.
    if (!(delay > 0)) {
        function();
        return;
    }
    kit::app::Timers::shared().after(std::trunc(std::min(delay, 1e9) * 1000), std::move(function));
}

} // namespace audio
