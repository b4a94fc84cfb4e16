#include "displayobjects/widgets/Healthbar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "game/locale/MyLocale.h"
#include "kit/app/Clock.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

constexpr int deadred = 0xFF2633, palepink = 0xFFEEEE;

} // namespace

Healthbar::Healthbar() = default;
Healthbar::~Healthbar() = default;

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
    drawnumber(x, y, hp, maxhp, hploss, flash);
}

void Healthbar::drawnumber(double x, double y, std::int32_t hp, std::int32_t maxhp, double hploss,
                           bool flash) {
    int col = lumenkit::Col::WHITE;
    double at = x + 300;
    if (hploss > 0)
        at += 3 * hploss;
    else if (hp <= 0)
        col = deadred;
    else if (flash && kit::app::Clock::current().timerMs() % 600 <= 300)
        col = palepink;
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    textfield->internalprint(at, y + 18, std::to_string(hp) + "/" + std::to_string(maxhp), col, 1.0,
                             MyLocale::state().readablefont, lumenkit::Text::align());
    textfield->draw();
    lumenkit::Text::align() = lumenkit::Text::LEFT;
}

void Healthbar::remove() {
    if (!created) return;
    healthbarback->remove();
    healthbarfront->remove();
    textfield->dispose();
    healthbarback.reset();
    healthbarfront.reset();
    textfield.reset();
    created = false;
}

void Healthbar::dispose() {
    if (!created) return;
    for (auto* sprite : {healthbarback.get(), healthbarfront.get()}) {
        sprite->remove();
        sprite->dispose();
    }
    textfield->dispose();
    healthbarback.reset();
    healthbarfront.reset();
    textfield.reset();
    created = false;
}

} // namespace displayobjects
