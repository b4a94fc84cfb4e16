/*
 * Runs delayed calls and keeps the game's millisecond clock. A waiting call's id stays in
 * runningtimers until it fires or stopalltimers cancels it.
 */
#include "game/state/Game.h"

#include <algorithm>
#include <memory>

#include "kit/app/Clock.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Core.h"

void Game::delaycall(std::function<void()> f, double seconds) {
    if (!f) return;
    if (!(seconds > 0)) {
        f();
        return;
    }
    // Truncated toward zero: 1.9999 s waits 1999 ms, 0.0004 s waits for the next check.
    const auto ms = static_cast<double>(static_cast<std::int64_t>(seconds * 1000));
    // The id is known only once after() returns, so the callback shares a cell that is filled
    // afterwards.
    auto id = std::make_shared<kit::app::Timers::Id>(0);
    *id = kit::app::Timers::shared().after(ms, [id, f = std::move(f)] {
        // The id leaves the list before f runs, so f can start or stop timers itself.
        auto& timers = state().runningtimers;
        auto at = std::find(timers.begin(), timers.end(), *id);
        if (at != timers.end()) timers.erase(at);
        lumenkit::Core::guarded(f);
    });
    state().runningtimers.push_back(*id);
}

void Game::stopalltimers() {
    for (auto id : state().runningtimers) kit::app::Timers::shared().cancel(id);
    state().runningtimers.clear();
}

void Game::updatetimer() {
    auto& s = state();
    s.lastframetime = s.now;
    s.now = static_cast<std::int32_t>(kit::app::Clock::current().timerMs());
    // A 700 ms cycle: 350 gives 0, 351 to 699 give 1.
    ui().twoframeanimation = s.now % 700 > 350 ? 1 : 0;
    s.deltatime = (s.now - s.lastframetime) / 1000.0;
}

bool Game::intween(const dyn::Value& object) {
    return object.isReference() && kit::tween::Tweens::shared().tweening(object.identity());
}
