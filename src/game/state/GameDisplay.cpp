/*
 * Display helpers of the game that do not depend on each other: a backing panel, a timed flicker
 * between two callbacks, an enemy's stats drawn in a corner, and the stage position of a named
 * animation layer. Positions are worked out from the current stage size or the layer's transform
 * at each call, so nothing here has to be refreshed after a resize.
 */
#include "game/state/Game.h"

#include "displayobjects/AnimatedAESprite.h"
#include "displayobjects/LumenkitSprite.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Screen.h"
#include "kit/display/Sprite.h"
#include "kit/display/Stage.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

using kit::tween::Tweens;

// The caller owns the panel. An empty name picks the default image, and the grid numbers stay the
// same whichever image is used.
std::unique_ptr<displayobjects::LumenkitSprite>
Game::createbackingpanel(const std::string& imagename) {
    auto panel = std::make_unique<displayobjects::LumenkitSprite>(
        -1, -1, imagename.empty() ? "ui/panels/small_silence" : imagename);
    panel->scale9grid(116, 171, 604, 319);
    return panel;
}

void Game::flicker(std::function<void()> a, std::function<void()> b, double length, double step) {
    auto& s = state();
    if (s.flickactive) return;
    s.flickertimer = 0;
    // Speed shortens the whole flicker but not step: length 1 at speed 2 runs for 0.5 seconds and
    // so alternates about half as often.
    const double d = length / BuildConfig::state().speed;
    // Each update counts the steps the timer has passed: odd calls a, even b.
    auto show = [a, b, step](double timer) {
        state().flickertimer = timer;
        bool odd = false;
        // With step 0.1, a timer of 0.05 flips once and calls a, 0.15 flips twice and calls b,
        // 0.25 calls a again. The test on step also prevents an endless loop: at zero or below
        // nothing flips and b is called.
        for (double t = 0; t < timer && step > 0; t += step) odd = !odd;
        const auto& call = odd ? a : b;
        if (call) call();
    };
    Tweens::Spec spec;
    spec.seconds = d;
    spec.curve = lumenkitaddons::Easing::easeOutSine;
    spec.complete = [a] {
        // Ends on a, whichever callback the last update chose.
        if (a) a();
        state().flickactive = false;
    };
    // The timer runs to d in d seconds, but eased out: it moves fast at first and slowly later, so
    // the alternation slows towards the end.
    Tweens::shared().to(s.flickeranchor,
                        {{"flickertimer", [] { return state().flickertimer; }, show, d}},
                        std::move(spec));
}

void Game::showcustomenemystats(double corner, const std::string& name, std::int32_t health,
                                std::int32_t dice) {
    // A corner that matches none of the three draws at the origin. On a 1920 by 1080 stage, LEFT
    // gives 60, 820, RIGHT gives 600, 60 and CENTER gives 600, 858, which is low on the right and
    // not in the middle.
    double x0 = 0, y0 = 0;
    if (corner == lumenkit::Gfx::LEFT) {
        x0 = 60;
        y0 = StageSize::current().height - 260;
    } else if (corner == lumenkit::Gfx::RIGHT) {
        x0 = StageSize::current().width - 1320;
        y0 = 60;
    } else if (corner == lumenkit::Gfx::CENTER) {
        x0 = StageSize::current().width - 1320;
        y0 = StageSize::current().height - 222;
    }
    const auto& l = MyLocale::state();
    const int white = lumenkit::Col::WHITE;
    Art::gettextfield().drawno_translate(x0 + 228, y0 + 6, MyLocale::translate(name), white, 1.0,
                                         l.gamefont, lumenkit::Text::CENTER);
    Art::gettextfield().drawno_translate(x0 + 30, y0 + 120, "[dice]x" + std::to_string(dice), white,
                                         1.0, l.gamefontsmall, lumenkit::Text::LEFT);
    Art::getdrawimage().show(x0 + 510, y0 + 42, "ui/combat/healthbar_back");
    // Drawn at the same spot as the back, so it has to come second. The bar is always full, as the
    // text repeats health on both sides of the slash.
    Art::getdrawimage().show(x0 + 510, y0 + 42, "ui/combat/healthbar_front");
    Art::gettextfield().drawno_translate(x0 + 810, y0 + 6,
                                         std::to_string(health) + "/" + std::to_string(health),
                                         white, 1.0, l.gamefont, lumenkit::Text::CENTER);
}

std::shared_ptr<utils::Point>
Game::getanimationelementposition(const std::shared_ptr<displayobjects::AnimatedAESprite>& sprite,
                                  const std::string& name) {
    if (sprite && sprite->manager) {
        // The first layer of that name counts.
        for (const auto& layer : sprite->manager->layers) {
            if (layer->name != name) continue;
            // Stops the search: a later layer of the same name is not tried, and the result is the
            // origin.
            if (!layer->spriteTransform) break;
            const auto m = layer->spriteTransform->transformationMatrixTo(Screen::state().stage);
            return utils::Point::make(m.tx, m.ty);
        }
    }
    // Also the answer for a null sprite or an unknown name, so callers cannot tell these from a
    // layer that really is at 0, 0.
    return utils::Point::make(0, 0);
}
