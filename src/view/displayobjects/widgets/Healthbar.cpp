/*
 * Draws a fighter's hit point bar as two sprites with a centred, outlined number over them. The
 * first draw builds the parts; a draw then places the sprites, sizes the front by the share of hit
 * points left and hands over to the number, which is laid out, measured and placed from the
 * front's position. Taking the bar down releases the parts and clears created, so a later draw
 * builds them anew.
 */
#include "displayobjects/widgets/Healthbar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "game/locale/MyLocale.h"
#include "kit/app/Clock.h"
#include "lumenkit/Col.h"
#include "kit/display/TextField.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

constexpr int deadred = 0xFF2633, palepink = 0xFFEEEE, outlineink = 0x1B1A22;
// A pixel at 1280 x 720: the outline's width and the steps it is drawn at.
constexpr double OUTLINESTEP = 3;
constexpr double outlinesteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

} // namespace

// Defined here and not in the header, where LumenkitSprite and Print are only declared: unique_ptr
// needs the whole type to delete its object.
Healthbar::Healthbar() = default;
Healthbar::~Healthbar() = default;

// 50 of 200 is a share of 0.25, and 597 * 0.25 = 149.25 gives 149; 250 of 200 is held at 597 and a
// negative hp at 0.
int Healthbar::frontwidth(std::int32_t hp, std::int32_t maxhp) {
    if (maxhp <= 0) return 0;
    const double share = std::clamp(static_cast<double>(hp) / maxhp, 0.0, 1.0);
    return static_cast<int>(std::trunc(share * WIDTH));
}

void Healthbar::create() {
    created = true;
    healthbarback = std::make_unique<LumenkitSprite>(0, 0);
    healthbarback->addimageframe("ui/combat/healthbar_back");
    healthbarfront = std::make_unique<LumenkitSprite>(0, 0);
    healthbarfront->addimageframe("ui/combat/healthbar_front");
    healthbarfront->scale9grid(37, 11, 560, 80);
    textfield = std::make_unique<Print>();
    for (auto& copy : outline) copy = std::make_unique<Print>();
}

void Healthbar::draw(double x, double y, std::int32_t hp, std::int32_t maxhp, double hploss,
                     bool flash) {
    if (!created) create();
    const double o = 3 * hploss;
    healthbarback->x = x + o;
    healthbarback->y = y + 42 + o;
    healthbarback->draw();
    healthbarfront->x = x + o;
    healthbarfront->y = y + 48 + o;
    healthbarfront->set_width(frontwidth(hp, maxhp));
    healthbarfront->draw();
    drawnumber(x, hp, maxhp, hploss, flash);
}

void Healthbar::drawnumber(double x, std::int32_t hp, std::int32_t maxhp, double hploss,
                           bool flash) {
    int col = lumenkit::Col::WHITE;
    double at = x + 300;
    // Recoil comes first: while hploss is above 0 the number stays white and moves with the bar,
    // even at 0 hp. Otherwise red at 0 hp wins over the blink, which is pale for timer remainders
    // 0 to 300 and white for 301 to 599.
    if (hploss > 0)
        at += 3 * hploss;
    else if (hp <= 0)
        col = deadred;
    else if (flash && kit::app::Clock::current().timerMs() % 600 <= 300)
        col = palepink;
    const std::string number = std::to_string(hp) + "/" + std::to_string(maxhp);
    // The bar's figures in the bar's display face, as the status bar's lines read.
    const auto& font = MyLocale::state().barfont;
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    // Laid out at the front's top first: its letters' box, in whatever face the language
    // prints digits, tells how far down their middle is.
    const double top = healthbarfront->y;
    textfield->internalprint(at, top, number, col, 1.0, font, lumenkit::Text::align());
    textfield->draw();
    const double shown = top + tofacemiddle(top);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        outline[i]->internalprint(at + OUTLINESTEP * outlinesteps[i][0],
                                  shown + OUTLINESTEP * outlinesteps[i][1], number, outlineink, 1.0,
                                  font, lumenkit::Text::align());
        outline[i]->draw();
    }
    textfield->internalprint(at, shown, number, col, 1.0, font, lumenkit::Text::align());
    textfield->draw();
    lumenkit::Text::align() = lumenkit::Text::LEFT;
}

// Needs the number drawn at top beforehand, since lettersmiddle reads the field where it was last
// placed. With top 100, a front 80 high and letters centred at 125, the move is 100 + 40 - 125 =
// 15.
double Healthbar::tofacemiddle(double top) const {
    if (!textfield->textfield || !textfield->textfield->kitfield()) return 0;
    return std::trunc(top + healthbarfront->get_height() / 2 - textfield->lettersmiddle());
}

void Healthbar::remove() {
    if (!created) return;
    healthbarback->remove();
    healthbarfront->remove();
    releaseparts();
}

void Healthbar::dispose() {
    if (!created) return;
    for (auto* sprite : {healthbarback.get(), healthbarfront.get()}) {
        sprite->remove();
        sprite->dispose();
    }
    releaseparts();
}

// Both callers check created first, so the pointers used here are set.
void Healthbar::releaseparts() {
    textfield->dispose();
    textfield.reset();
    for (auto& copy : outline) {
        copy->dispose();
        copy.reset();
    }
    healthbarback.reset();
    healthbarfront.reset();
    created = false;
}

} // namespace displayobjects
