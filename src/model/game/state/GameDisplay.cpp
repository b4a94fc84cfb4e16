// Game's drawing helpers, which scripts name: the view draws them through the hooks. The
// backing panel, a display object returned whole, is made in the view (GameDisplayView.cpp).
#include "game/state/Game.h"

#include "game/config/BuildConfig.h"
#include "game/state/GameDisplayHooks.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"
#include "utils/Point.h"

using kit::tween::Tweens;

namespace {

const GameDisplayHooks& hooks() { return GameDisplayHooks::current(); }

} // namespace

void Game::flicker(std::function<void()> a, std::function<void()> b, double length, double step) {
    auto& s = ui();
    if (s.flickactive) return;
    s.flickertimer = 0;
    const double d = length / BuildConfig::state().speed;
    // Each update counts the steps the timer has passed: odd calls a, even b.
    auto show = [a, b, step](double timer) {
        ui().flickertimer = timer;
        bool odd = false;
        for (double t = 0; t < timer && step > 0; t += step) odd = !odd;
        const auto& call = odd ? a : b;
        if (call) call();
    };
    Tweens::Spec spec;
    spec.seconds = d;
    spec.curve = lumenkitaddons::Easing::easeOutSine;
    spec.complete = [a] {
        if (a) a();
        ui().flickactive = false;
    };
    Tweens::shared().to(s.flickeranchor,
                        {{"flickertimer", [] { return ui().flickertimer; }, show, d}},
                        std::move(spec));
}

void Game::showcustomenemystats(double corner, const std::string& name, std::int32_t health,
                                std::int32_t dice) {
    if (hooks().showcustomenemystats) hooks().showcustomenemystats(corner, name, health, dice);
}

std::shared_ptr<utils::Point>
Game::getanimationelementposition(const std::shared_ptr<displayobjects::AnimatedAESprite>& sprite,
                                  const std::string& name) {
    if (!hooks().getanimationelementposition) return utils::Point::make(0, 0);
    return hooks().getanimationelementposition(sprite, name);
}
