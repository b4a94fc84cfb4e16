/*
 * Draws a fighter's body and effects and runs its visual timers. update advances timers and
 * animations, and show then places and draws the sprites from the resulting state. Hits and
 * statuses start their effects through tint and the particle methods, which set timers that update
 * counts down. makedisplay prepares the parts that need no pictures, while makehudsprites loads
 * the HUD images later, on demand.
 */
#include <cmath>

#include "displayobjects/AnimatedAESprite.h"
#include "displayobjects/Healthbar.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Print.h"
#include "displayobjects/Textbox.h"
#include "elements/display/BattleVFX.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusApply.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Particles.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Random.h"
#include "starling/text/TextLocale.h"
#include "utils/Point.h"

namespace elements {

namespace {

using Sprite = displayobjects::LumenkitSprite;

// Elapsed time scaled by the game speed, so the timers and the jackpot counter speed up together
// with the game.
double frametime() { return Game::state().deltatime * BuildConfig::state().speed; }

std::shared_ptr<Sprite> imagesprite(const std::string& image) {
    return std::make_shared<Sprite>(-1, -1, image);
}

// The jackpot counter runs at 20 shown steps a second toward its target, ticking on every
// frame its shown step changes and once more on arriving.
void movecounter(Fighter& f) {
    // The bar position is kept in hundredths of a step, so a roll_total of 3 means a target of
    // 300. A frame of 0.016 moves it by 32: going from 90 to 122 crosses a hundred and ticks,
    // going from 122 to 154 does not.
    const double target = f.roll_total * 100.0, start = f.roll_barposition;
    double& at = f.roll_barposition;
    const double step = frametime() * 2000;
    auto move = [&](double by, bool up, const char* sound) {
        at += by;
        // Overshoot is clamped to the target, so the second call below finds nothing left to
        // reduce after an upward move.
        if (up ? at > target : at < target) {
            Game::sfx(sound);
            at = target;
        } else if (std::floor(start / 100) != std::floor(at / 100)) {
            Game::sfx(sound);
        }
    };
    if (target > at) move(step, true, "jackpot_increasecounter");
    if (at > target) move(-step, false, "jackpot_reducecounter");
}

// Sprites keep their place in their own fields: the interface has none.
void place(displayobjects::ISprite& s, double x, double y) {
    // Any other kind of sprite is left where it is.
    if (auto* l = dynamic_cast<Sprite*>(&s)) {
        l->x = x;
        l->y = y;
    } else if (auto* a = dynamic_cast<displayobjects::AnimatedAESprite*>(&s)) {
        a->x = x;
        a->y = y;
    }
}

} // namespace

void Fighter::makedisplay() {
    textfield.clear();
    // Six printers are needed because the limit gauge's label uses index 5; the size checks
    // elsewhere depend on this number.
    for (int i = 0; i < 6; ++i) textfield.push_back(std::make_shared<displayobjects::Print>());
    healthbar = std::make_shared<displayobjects::Healthbar>();
    blindshadowtext = std::make_shared<displayobjects::Print>();
    // Clearing statsicon is what lets makehudsprites load the pictures again.
    statsicon = statusbarback = blindshadow = nullptr;
    statusbarstate = 0;
    statusbaroffset = utils::Point::make();
    tinttime = shaketime = 0;
    battlevfx = std::make_shared<BattleVFX>();
}

// The HUD's images load on the first frame they are drawn, so fighters of a fight without a
// screen never ask for pictures.
void Fighter::makehudsprites() {
    // This check comes first because makedisplay resets statsicon, which the next line uses as the
    // mark that all three HUD sprites are loaded.
    if (textfield.size() < 6) makedisplay();
    if (statsicon) return;
    const bool big = Screen::state().use4kassets;
    statsicon = imagesprite("");
    // Frames are added in template order, so a frame's index equals its character's position in
    // charactertemplates. The asset size is settled at this first load.
    for (const auto& c : Gamedata::state().charactertemplates)
        statsicon->addimageframe(c->icon + (big ? "_4k" : "_1080"));
    blindshadow = imagesprite("ui/combat/shadowbar");
    statusbarback = imagesprite("ui/combat/statusbar_back");
}

// The pointers stay set after disposal, so makehudsprites loads nothing new until makedisplay has
// cleared statsicon.
void Fighter::disposedisplay() {
    cleanuplastwords();
    for (const auto& p : textfield) p->dispose();
    if (statsicon) statsicon->dispose();
    if (healthbar) healthbar->dispose();
    for (const auto& s : {statusbarback, blindshadow})
        if (s) s->dispose();
    if (blindshadowtext) blindshadowtext->dispose();
    disposelimitsprites();
}

void Fighter::update() {
    // A timer may end slightly below 0, so its users must test for > 0 and not for equality with
    // 0.
    for (double* t : {&showhploss, &tinttime, &shaketime})
        if (*t > 0) *t -= frametime();
    StatusApply::applyalternatelock(*this);
    if (name == "Robot") movecounter(*this);
    if (graphic && graphicanimated) graphic->update();
    if (shadow) shadow->update();
    if (battlevfx) battlevfx->update();
    if (supersparkles) supersparkles->update();
}

void Fighter::show(std::int32_t, double xoff, double yoff) {
    if (!graphic) return;
    // Whole pixels for the body; the shadow and sparkles are placed from the same gx and gy, so
    // they shake along with it.
    double gx = std::trunc(x + xoff + graphicxoff), gy = std::trunc(y + yoff + graphicyoff);
    if (shaketime > 0) {
        gx += lumenkit::Random::int_(-3, 3);
        gy += lumenkit::Random::int_(-3, 3);
    }
    place(*graphic, gx, gy);
    auto* animated = dynamic_cast<displayobjects::AnimatedAESprite*>(graphic.get());
    // The shadow needs the animation's frame size to find the feet, so it is drawn only for an
    // animated sprite with a manager. A 400 wide frame and a 300 wide shadow put it at gx + 50,
    // less shadowxoff.
    if (shadow && animated && animated->manager) {
        const auto& m = *animated->manager;
        place(*shadow, gx + m.width * 0.5 - shadow->get_width() * 0.5 - shadowxoff,
              gy + m.height - shadowyoff);
        shadow->draw();
    }
    graphic->draw();
    if (battlevfx) battlevfx->draw();
    if (supersparkles) {
        place(*supersparkles, gx, gy);
        supersparkles->draw();
    }
}

// Takes the sprites off the screen without disposing them, so the next show can draw them again.
void Fighter::hidebody() {
    for (const auto& s : {graphic, shadow, supersparkles})
        if (s) s->remove();
    if (battlevfx) battlevfx->remove();
}

std::int32_t Fighter::screenposition() const {
    return Game::get_player().get() == this ? lumenkit::Gfx::BOTTOM : lumenkit::Gfx::TOP;
}

// Passing false for shake starts no shake but does not stop one already running.
void Fighter::tint(std::int32_t col, bool shake) {
    tintcol = col;
    tinttime = 0.4;
    if (shake) shaketime = 0.4;
}

void Fighter::textparticle(const std::string& text) {
    Particles::create(x + particlex + 240 + lumenkit::Random::int_(-60, 60), y + particley + 60,
                      particledir, "text", text);
}

void Fighter::hplossparticle(std::int32_t amount) {
    Particles::create(x + particlex + 300 + lumenkit::Random::int_(-60, 60), y + particley + 60,
                      particledir, "text", "[150%]" + std::to_string(amount));
    showhploss = 0.25;
}

void Fighter::symbolparticle(const std::string& symbol) {
    if (battlevfx && BattleVFX::issupported(symbol)) {
        // An attack effect is dropped while another effect is playing; other supported symbols
        // play regardless.
        if (symbol.find("attack_") != std::string::npos && battlevfx->isplaying()) return;
        const double ox = vfxoffset ? vfxoffset->x : 0, oy = vfxoffset ? vfxoffset->y : 0;
        battlevfx->play(symbol, x + particlex + ox, y + particley + oy);
        return;
    }
    const auto& loc = starling::text::TextLocale::state();
    const auto tile = loc.symboltile.find(starling::text::TextLocale::lowercase(symbol));
    // An unknown symbol takes the colour at index 0, and an index beyond the colour list gives 0.
    const std::size_t index =
        tile == loc.symboltile.end() ? 0 : static_cast<std::size_t>(tile->second);
    // Must precede the loop, because the particles take their colour from the tintcol set here.
    tint(index < loc.symbolcol.size() ? loc.symbolcol[index] : 0);
    for (int i = 0; i < 10; ++i) {
        const double px = x + particlex + 240 + lumenkit::Random::int_(-120, 120);
        const double py = y + particley + 240 + lumenkit::Random::int_(-120, 120);
        Particles::create(px, py, 1, "symbol", "[" + symbol + "]", tintcol);
    }
}

} // namespace elements
