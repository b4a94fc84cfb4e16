/*
 * Watches the player's limit gauge, fires the limit break on a click and plays the flourish over
 * the bar. limitbreak is the per-frame entry: limitbreaksfx lets the sound and flourish start once
 * per charge, and firelimitbreak clears it for the next. The flourish is one sprite, made when
 * first needed, that showing rewinds and its completion callback hides again.
 */
#include <algorithm>
#include <string>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/saves/ProgressTracking.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Mouse.h"
#include "states/fight/Combat.h"

namespace states {

namespace {

// The left and top edges belong to the bar, the right and bottom ones do not: a bar at x 100 and
// 200 wide takes clicks from 100 up to, but not at, 300.
bool clickedbar(const elements::Fighter& p) {
    const auto& bar = p.limitbarback;
    if (!bar || !lumenkit::Mouse::leftclick()) return false;
    const double x = Screen::state().mousex, y = Screen::state().mousey;
    return x >= bar->x && x < bar->x + bar->get_width() && y >= bar->y &&
           y < bar->y + bar->get_height();
}

} // namespace

void Combat::limitbreak() {
    const FighterPtr p = player();
    if (!p || !p->limitbreak || !p->limitready()) return;
    State& s = state();
    if (!s.limitbreaksfx) {
        showlimitbreakanimation();
        Game::sfx("limitready");
        s.limitbreaksfx = true;
    }
    if (clickedbar(*p)) firelimitbreak();
}

bool Combat::firelimitbreak() {
    const FighterPtr p = player();
    const FighterPtr m = monster();
    // A silenced player keeps the full charge, as nothing is changed before this test.
    if (!p || !m || !p->limitbreak || !p->limitready() || p->hasstatus("silence")) return false;
    State& s = state();
    ++s.limitusedthisturn;
    s.limitbreaksfx = false;
    ProgressTracking::limitbreakchecks();
    p->limitbreak->execute(p, m);
    Script::callechoscripts(p, "limit");
    // Emptied after the effect and the scripts, so charge gained while they run is lost. The next
    // cost likewise follows the maximum health they leave behind.
    p->limitvalue = 0;
    p->limitmax = nextlimitcost(p->maxhp);
    Screen::shake();
    Screen::flasheffect();
    return true;
}

// Made once a screen start, with a screen to show it on; it hides itself when done.
void Combat::preparelimitbreakanimation() {
    ScreenState& s = screen();
    // Without the assets nothing is made, and a later call tries again.
    if (s.limitbreakanimation || !lumenkit::Gfx::state().starlingassets) return;
    s.limitbreakanimation = displayobjects::AnimatedAESprite::loadFromJSON(
        std::string("data/graphics/ui/limit_break/data") + ".json", Art::getlimitbreakatlas());
    const auto a = s.limitbreakanimation;
    if (!a) return;
    a->set_loop(false);
    a->paused = true;
    a->set_visible(false);
    // The callback is held by the sprite's own manager; a shared pointer in it could keep the
    // sprite alive after the screen lets it go.
    std::weak_ptr<displayobjects::AnimatedAESprite> weak = a;
    if (a->manager)
        a->manager->onComplete = [weak] {
            if (const auto shown = weak.lock()) {
                shown->reset();
                shown->paused = true;
                shown->set_visible(false);
            }
        };
}

void Combat::showlimitbreakanimation() {
    preparelimitbreakanimation();
    const auto& a = screen().limitbreakanimation;
    // With no sprite the flourish is skipped, while limitbreak still plays its sound.
    if (!a) return;
    a->reset();
    a->paused = false;
    a->set_visible(true);
}

// Over the player's gauge, where the charge that made it ready shows.
void Combat::drawlimitbreakanimation() {
    const auto& a = screen().limitbreakanimation;
    const auto p = player();
    if (!a || !a->get_visible() || !p || !p->limitbarback) return;
    auto& bar = *p->limitbarback;
    // Centred on the bar: with the bar at x 100 and 400 wide, a layer 600 wide starts at 100 + 200
    // - 300 = 0.
    a->x = bar.x + bar.get_width() / 2 - a->get_layerWidth() / 2;
    a->y = bar.y + bar.get_height() / 2 - a->get_layerHeight() / 2;
    // The animation advances only here, so it stands still on frames where it is not drawn.
    a->update();
    a->draw();
}

} // namespace states
