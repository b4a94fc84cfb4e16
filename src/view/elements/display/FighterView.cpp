/*
 * Builds, animates, draws and frees what a fighter shows on the screen, keeping all its state in
 * the Fighter passed in. The display is made in two steps: makedisplay creates the objects that
 * need no pictures, and makehudsprites adds the images once something draws them. Each frame,
 * animate advances the sprites and show places and draws them, letting a running motion replace
 * the body. Hits and statuses end either in the fighter's battle effect or in particles.
 */
#include "elements/display/FighterView.h"

#include <cmath>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Print.h"
#include "elements/display/BattleVFX.h"
#include "elements/display/FighterLimitGauge.h"
#include "elements/display/FighterMotions.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Particles.h"
#include "game/data/Gamedata.h"
#include "game/ui/Screen.h"
#include "lumenkit/Random.h"
#include "starling/text/TextLocale.h"
#include "utils/Point.h"

namespace elements {

namespace {

using Sprite = displayobjects::LumenkitSprite;

std::shared_ptr<Sprite> imagesprite(const std::string& image) {
    return std::make_shared<Sprite>(-1, -1, image);
}

// Sprites keep their place in their own fields: the interface has none.
void place(displayobjects::ISprite& s, double x, double y) {
    if (auto* l = dynamic_cast<Sprite*>(&s)) {
        l->x = x;
        l->y = y;
    } else if (auto* a = dynamic_cast<displayobjects::AnimatedAESprite*>(&s)) {
        a->x = x;
        a->y = y;
    }
}

} // namespace

void FighterView::makedisplay(Fighter& f) {
    f.textfield.clear();
    for (int i = 0; i < 6; ++i) f.textfield.push_back(std::make_shared<displayobjects::Print>());
    f.healthbar = std::make_shared<displayobjects::Healthbar>();
    f.blindshadowtext = std::make_shared<displayobjects::Print>();
    // A null statsicon marks the images as not loaded yet, which is what makehudsprites tests.
    f.statsicon = f.statusbarback = f.blindshadow = nullptr;
    f.statusbarstate = 0;
    f.statusbaroffset = utils::Point::make();
    f.tinttime = f.shaketime = 0;
    f.battlevfx = std::make_shared<BattleVFX>();
}

// The HUD's images load on the first frame they are drawn, so fighters of a fight without a
// screen never ask for pictures.
void FighterView::makehudsprites(Fighter& f) {
    if (f.textfield.size() < 6) makedisplay(f);
    // This one pointer stands for all three images, so they have to be created together below.
    if (f.statsicon) return;
    const bool big = Screen::state().use4kassets;
    f.statsicon = imagesprite("");
    // One frame per character in table order, so a character's index in the table is also its
    // portrait's frame number; FighterStatusbar relies on that.
    for (const auto& c : Gamedata::state().charactertemplates)
        f.statsicon->addimageframe(c->icon + (big ? "_4k" : "_1080"));
    f.blindshadow = imagesprite("ui/combat/shadowbar");
    f.statusbarback = imagesprite("ui/combat/statusbar_back");
}

// The pointers stay set after disposal, so makehudsprites would still take the images as loaded
// until makedisplay clears them.
void FighterView::disposedisplay(Fighter& f) {
    f.cleanuplastwords();
    for (const auto& p : f.textfield) p->dispose();
    if (f.statsicon) f.statsicon->dispose();
    if (f.healthbar) f.healthbar->dispose();
    for (const auto& s : {f.statusbarback, f.blindshadow})
        if (s) s->dispose();
    if (f.blindshadowtext) f.blindshadowtext->dispose();
    FighterLimitGauge::disposelimitsprites(f);
}

void FighterView::animate(Fighter& f) {
    if (f.graphic && f.graphicanimated) f.graphic->update();
    if (f.motions) f.motions->update();
    if (f.shadow) f.shadow->update();
    if (f.battlevfx) f.battlevfx->update();
    if (f.supersparkles) f.supersparkles->update();
}

void FighterView::show(Fighter& f, std::int32_t, double xoff, double yoff) {
    if (!f.graphic) return;
    // Whole pixels, cut toward zero: 10.7 becomes 10 and -10.7 becomes -10.
    double gx = std::trunc(f.x + xoff + f.graphicxoff), gy = std::trunc(f.y + yoff + f.graphicyoff);
    if (f.shaketime > 0) {
        gx += lumenkit::Random::int_(-3, 3);
        gy += lumenkit::Random::int_(-3, 3);
    }
    // An attack's or a hit's motion stands in for the body while it plays.
    const auto body = f.motions && f.motions->belongsto(f.graphic) ? f.motions->pick(f) : f.graphic;
    place(*body, gx, gy);
    auto* animated = dynamic_cast<displayobjects::AnimatedAESprite*>(body.get());
    // The shadow is centred under the body's animation size, which only an animated body with a
    // manager can give. With a body 400 wide, a shadow 300 wide and shadowxoff 10, it stands at gx
    // + 200 - 150 - 10 = gx + 40.
    if (f.shadow && animated && animated->manager) {
        const auto& m = *animated->manager;
        place(*f.shadow, gx + m.width * 0.5 - f.shadow->get_width() * 0.5 - f.shadowxoff,
              gy + m.height - f.shadowyoff);
        f.shadow->draw();
    }
    body->draw();
    if (f.battlevfx) f.battlevfx->draw();
    if (f.supersparkles) {
        place(*f.supersparkles, gx, gy);
        f.supersparkles->draw();
    }
}

bool FighterView::growbody(Fighter& f, double factor) {
    auto* body = dynamic_cast<displayobjects::AnimatedAESprite*>(f.graphic.get());
    if (!body || f.drawnwidth <= 0 || f.drawnheight <= 0) return false;
    if (std::abs(factor - 1) <= 1e-3) return true;
    // The factor applies to the present scale, so two calls with 1.2 give 1.44. The motions then
    // get the resulting scale itself, not the factor, which keeps them equal to the body whatever
    // they had before.
    body->set_scale(body->get_rawscale() * factor);
    if (f.motions) f.motions->set_scale(body->get_rawscale());
    f.drawnleft *= factor;
    f.drawntop *= factor;
    f.drawnwidth *= factor;
    f.drawnheight *= factor;
    return true;
}

void FighterView::hidebody(Fighter& f) {
    for (const auto& s : {f.graphic, f.shadow, f.supersparkles})
        if (s) s->remove();
    // This also forgets the motion being shown, so the next one picked starts from its beginning.
    if (f.motions) f.motions->remove();
    if (f.battlevfx) f.battlevfx->remove();
}

void FighterView::textparticle(Fighter& f, const std::string& text) {
    Particles::create(f.x + f.particlex + 240 + lumenkit::Random::int_(-60, 60),
                      f.y + f.particley + 60, f.particledir, "text", text);
}

void FighterView::hplossparticle(Fighter& f, std::int32_t amount) {
    Particles::create(f.x + f.particlex + 300 + lumenkit::Random::int_(-60, 60),
                      f.y + f.particley + 60, f.particledir, "text",
                      "[150%]" + std::to_string(amount));
}

void FighterView::symbolparticle(Fighter& f, const std::string& symbol) {
    if (f.battlevfx && BattleVFX::issupported(symbol)) {
        // An attack effect never cuts off one that is playing; it is dropped, with no particles in
        // its place. Other supported symbols go straight to play.
        if (symbol.find("attack_") != std::string::npos && f.battlevfx->isplaying()) return;
        const double ox = f.vfxoffset ? f.vfxoffset->x : 0, oy = f.vfxoffset ? f.vfxoffset->y : 0;
        f.battlevfx->play(symbol, f.x + f.particlex + ox, f.y + f.particley + oy);
        return;
    }
    // A status flies off as the symbol of its table's row: an alternate status as its base's.
    const auto status = Gamedata::getstatustemplate(symbol);
    const std::string& shown = status && !status->symbol.empty() ? status->symbol : symbol;
    const auto& loc = starling::text::TextLocale::state();
    const auto tile = loc.symboltile.find(starling::text::TextLocale::lowercase(shown));
    // A symbol without a tile falls back to index 0 and so takes the first colour, or 0 when there
    // are no colours.
    const std::size_t index =
        tile == loc.symboltile.end() ? 0 : static_cast<std::size_t>(tile->second);
    // The particles below are given f.tintcol, so the tint has to come before the loop.
    f.tint(index < loc.symbolcol.size() ? loc.symbolcol[index] : 0);
    // Ten particles scatter over a square from 120 to 360 past the fighter's particle point on
    // both axes.
    for (int i = 0; i < 10; ++i) {
        const double px = f.x + f.particlex + 240 + lumenkit::Random::int_(-120, 120);
        const double py = f.y + f.particley + 240 + lumenkit::Random::int_(-120, 120);
        Particles::create(px, py, 1, "symbol", "[" + shown + "]", f.tintcol);
    }
}

} // namespace elements
