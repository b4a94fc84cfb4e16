/*
 * Drives the player's limit gauge in combat. Combat::update calls limitbreak after the command
 * queue has run; while the gauge is ready, it plays a cue once and passes a click on the bar to
 * firelimitbreak. That runs the skill, then empties the gauge and sets its next size.
 */
#include <algorithm>

#include "displayobjects/LumenkitSprite.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Mouse.h"
#include "states/Combat.h"

namespace states {

namespace {

bool clickedbar(const elements::Fighter& p) {
    const auto& bar = p.limitbarback;
    if (!bar || !lumenkit::Mouse::leftclick()) return false;
    const double x = Screen::state().mousex, y = Screen::state().mousey;
    return x >= bar->x && x < bar->x + bar->get_width() && y >= bar->y &&
           y < bar->y + bar->get_height();
}

} // namespace

std::int32_t Combat::nextlimitcost(std::int32_t maxhp) {
    // With no rule cost, maxhp 50 gives 50 / 3 = 16, while maxhp 2 gives 0, raised to 1.
    const std::int32_t cost = Rules::state().limitbreakcost;
    // A tiny fighter still charges a gauge it can fill.
    return std::max(1, cost != 0 ? cost : maxhp / 3);
}

void Combat::limitbreak() {
    const FighterPtr p = player();
    if (!p || !p->limitbreak || !p->limitready()) return;
    State& s = state();
    if (!s.limitbreaksfx) {
        Game::sfx("limitready");
        s.limitbreaksfx = true;
    }
    if (clickedbar(*p)) firelimitbreak();
}

bool Combat::firelimitbreak() {
    const FighterPtr p = player();
    const FighterPtr m = monster();
    if (!p || !m || !p->limitbreak || !p->limitready() || p->hasstatus("silence")) return false;
    State& s = state();
    ++s.limitusedthisturn;
    // Rearms the cue, so the next full gauge sounds again.
    s.limitbreaksfx = false;
    ProgressTracking::limitbreakchecks();
    p->limitbreak->execute(p, m);
    Script::callechoscripts(p, "limit");
    // Emptied after the skill and the scripts, so charge they add is dropped.
    p->limitvalue = 0;
    p->limitmax = nextlimitcost(p->maxhp);
    Screen::shake();
    Screen::flasheffect();
    return true;
}

} // namespace states
