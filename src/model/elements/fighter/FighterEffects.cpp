/*
 * Runs a fighter's timed effects and hands its drawing requests to the view through FighterHooks.
 * Calls such as tint, lunge and recoil only start a timer; update lowers the running timers each
 * frame and calls the animate hook last, after the timers and the counter have moved. A timer can
 * end slightly below zero, so test it with > 0.
 */
#include <cmath>

#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterHooks.h"
#include "elements/statuses/StatusApply.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "lumenkit/Gfx.h"

namespace elements {

namespace {

double frametime() { return Game::state().deltatime * BuildConfig::state().speed; }

// The jackpot counter runs at 20 shown steps a second toward its target, ticking on every
// frame its shown step changes and once more on arriving.
void movecounter(Fighter& f) {
    // The position counts in hundredths of a shown step: a total of 7 is 700, and passing from 690
    // to 710 changes the shown step from 6 to 7 and ticks.
    const double target = f.roll_total * 100.0, start = f.roll_barposition;
    double& at = f.roll_barposition;
    const double step = frametime() * 2000;
    auto move = [&](double by, bool up, const char* sound) {
        at += by;
        if (up ? at > target : at < target) {
            Game::sfx(sound);
            at = target;
        } else if (std::floor(start / 100) != std::floor(at / 100)) {
            Game::sfx(sound);
        }
    };
    // At most one of the two moves runs, since the first stops exactly on the target.
    if (target > at) move(step, true, "jackpot_increasecounter");
    if (at > target) move(-step, false, "jackpot_reducecounter");
}

} // namespace

void Fighter::update() {
    for (double* t : {&showhploss, &tinttime, &shaketime, &attacktime, &hurttime})
        if (*t > 0) *t -= frametime();
    StatusApply::applyalternatelock(*this);
    if (name == "Robot") movecounter(*this);
    FighterHooks::call(FighterHooks::current().animate, *this);
}

std::int32_t Fighter::screenposition() const {
    return Game::get_player().get() == this ? lumenkit::Gfx::BOTTOM : lumenkit::Gfx::TOP;
}

void Fighter::tint(std::int32_t col, bool shake) {
    tintcol = col;
    tinttime = 0.4;
    if (shake) shaketime = 0.4;
}

// As long as the motions' documents play: 12 frames at 30 a second.
void Fighter::lunge() { attacktime = 0.4; }

void Fighter::recoil() { hurttime = 0.4; }

void Fighter::textparticle(const std::string& text) {
    FighterHooks::call(FighterHooks::current().textparticle, *this, text);
}

void Fighter::hplossparticle(std::int32_t amount) {
    FighterHooks::call(FighterHooks::current().hplossparticle, *this, amount);
    showhploss = 0.25;
}

void Fighter::symbolparticle(const std::string& symbol) {
    FighterHooks::call(FighterHooks::current().symbolparticle, *this, symbol);
}

} // namespace elements
