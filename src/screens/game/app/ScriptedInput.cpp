/*
 * Lets an input script see and play the game through static functions, so the hooks need no object
 * behind them. A button is found by its label among the shown ones, and its centre is turned from
 * canvas units into window points for the pointer. A fight is played one frame per call, by a
 * player that is kept from call to call until the combat screen is gone.
 */
#include "game/app/ScriptedInput.h"

#include <cmath>
#include <memory>

#include "dyn/Class.h"
#include "game/app/ApplicationMain.h"
#include "game/sim/PlayerChoice.h"
#include "game/ui/Screen.h"
#include "game/ui/ShownButtons.h"
#include "kit/app/Window.h"
#include "lumenkit/Core.h"
#include "lumenkit/Scene.h"
#include "states/fight/Combat.h"

kit::app::InputScript::Hooks ScriptedInput::hooks() {
    kit::app::InputScript::Hooks h;
    h.button = &findbutton;
    h.screen = &screen;
    h.seed = &ApplicationMain::fixrandomness;
    h.fight = &playfight;
    return h;
}

bool ScriptedInput::findbutton(const std::string& label, int& x, int& y, std::string& seen) {
    const ShownButtons::Entry* e = ShownButtons::find(label);
    if (e == nullptr) {
        seen = ShownButtons::describe();
        return false;
    }
    // The centre is taken on the canvas: x 100 and w 40 give 120, which is then mapped.
    towindow(e->x + e->w / 2, e->y + e->h / 2, x, y);
    return true;
}

std::string ScriptedInput::screen() {
    const dyn::Class* cls = lumenkit::Scene::getcurrentsceneclass();
    return cls != nullptr ? cls->name() : "";
}

// No cheat: every die and card goes where the screen lets a player's hand put it.
bool ScriptedInput::playfight(const std::string& name, bool first) {
    // Outlives the call. The call with first set creates it, and frame() below relies on that
    // having happened.
    static std::unique_ptr<FirstFitController> player;
    if (first) {
        PlayerChoice choice;
        choice.choose(name);
        player = choice.make();
    }
    if (screen() != states::Combat::reflection().name()) {
        // A word box clicked away on the last frame is let go.
        if (player) player->listen(false);
        player.reset();
        return false;
    }
    player->frame();
    return true;
}

void ScriptedInput::towindow(double sx, double sy, int& x, int& y) {
    const auto& s = Screen::state();
    // Scales to the shown picture, then adds half the leftover border: canvas 480, picture 960 and
    // surface 1000 turn sx 240 into 480 + 20 = 500.
    double px = sx * s.windowwidth / s.canvaswidth + (s.flashwidth - s.windowwidth) * 0.5;
    double py = sy * s.windowheight / s.canvasheight + (s.flashheight - s.windowheight) * 0.5;
    // The letterbox is in drawable pixels; the pointer speaks window points.
    if (auto* win = lumenkit::Core::get_window();
        win && win->drawableWidth() > 0 && win->drawableHeight() > 0) {
        // With 2000 drawable pixels on a window 1000 points wide, px 500 becomes 250.
        px = px * win->width() / win->drawableWidth();
        py = py * win->height() / win->drawableHeight();
    }
    x = static_cast<int>(std::lround(px));
    y = static_cast<int>(std::lround(py));
}
