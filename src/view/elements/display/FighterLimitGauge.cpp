#include "elements/display/FighterLimitGauge.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/Dict.h"
#include "elements/display/FighterView.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using displayobjects::TooltipManager;
using lumenkit::Text;
using Sprite = displayobjects::LumenkitSprite;

constexpr std::int32_t LABEL = 0xF2ED96;
constexpr std::int32_t WHITE = lumenkit::Col::WHITE;
// The gauge's name keeps this far in from the bar's rounded ends, both together: inside the
// track's end ticks, with a gap, so a long translation shrinks short of them.
constexpr double NAMEPAD = 200;
// The charge taken so far of the charge the ability needs, beside the bar's right end: the
// name alone on an empty bar did not say it was a gauge, nor how far it had to go.
constexpr double CHARGEGAP = 15;
const char* const CHARGEFIELD = "limitchargecount";
// The count stands on a dark tab run out from under the bar's right end, so it reads as the
// bar's, where it floated beside it: the tab's height a share of the bar's, its end this far
// past the letters, its start tucked this far under the bar's rounded cap.
const char* const CHARGEPLATE = "limitchargeplate";
constexpr double PLATESHARE = 0.66, PLATEPAD = 15, PLATETUCK = 40;
constexpr int PLATECOLOUR = 0x1B1A22;
constexpr double PLATEALPHA = 0.92;

void removecharge() {
    Art::gettextfield(CHARGEFIELD).remove();
    Art::getfillrect(CHARGEPLATE).remove();
}

void usefont(const std::shared_ptr<LocaleFont>& font) {
    if (font) font->change();
}

std::string skilldescription(const Skill& skill) {
    return skill.description ? MyLocale::translate(*skill.description) : "";
}

void placed(Sprite& s, double x, double y) {
    s.x = x;
    s.y = y;
    s.draw();
}

// Retexting a tooltip line rebuilds its text field, so an unchanged line is left alone.
void readinessline(const std::string& text) {
    auto& tips = TooltipManager::state().tooltips;
    const auto it = tips.find(Fighter::LIMITTOOLTIP);
    if (it == tips.end()) return;
    const auto& label = it->second->label;
    if (label.size() > 2 && label[2]->textfield && label[2]->textfield->get_text() == text) return;
    TooltipManager::updatetooltipline(Fighter::LIMITTOOLTIP, 2, text, WHITE,
                                      MyLocale::state().readablefont, Text::CENTER);
}

std::string readiness(const Fighter& f, bool full) {
    if (full) return MyLocale::translate("[yellow]Ready to use[]");
    // A gauge of no size never fills: no count of hit points would be true.
    if (f.limitmax <= 0) return "";
    dyn::Value left = dyn::Value::object();
    left.asDict().set("limitbreakhp", dyn::Value(f.limitmax - f.limitvalue));
    return MyLocale::variabletranslate("[gray][medium](ready in {limitbreakhp} hp)[]", left);
}

} // namespace

void FighterLimitGauge::makelimitsprites(Fighter& f) {
    if (f.textfield.size() < 6) FighterView::makedisplay(f);
    if (f.limitbarback) return;
    auto sprite = [](const char* image) { return std::make_shared<Sprite>(-1, -1, image); };
    f.limitbarback = sprite("ui/combat/limitbar_back");
    f.limitbarfront = sprite("ui/combat/limitbar_front");
    f.limitbarfront->scale9grid(37, 11, 560, 80);
    f.limitbarhighlight = sprite("ui/combat/highlightbar");
    f.limitbarshadow = sprite("ui/combat/shadowbar");
    f.limitbarglow = sprite("ui/combat/limitbar_glow");
}

std::array<std::shared_ptr<displayobjects::LumenkitSprite>, 5>
FighterLimitGauge::limitsprites(const Fighter& f) {
    return {f.limitbarglow, f.limitbarback, f.limitbarfront, f.limitbarshadow, f.limitbarhighlight};
}

void FighterLimitGauge::removelimitsprites(Fighter& f) {
    for (const auto& s : limitsprites(f))
        if (s) s->remove();
    removecharge();
}

void FighterLimitGauge::disposelimitsprites(Fighter& f) {
    for (const auto& s : limitsprites(f))
        if (s) s->dispose();
}

void FighterLimitGauge::addlimittooltip(Fighter& f) {
    const auto& l = MyLocale::state();
    if (!f.limitbreak) return;
    TooltipManager::addtooltip(Fighter::LIMITTOOLTIP, {"", skilldescription(*f.limitbreak), ""},
                               "limitbreak", l.readablefont, WHITE, Text::CENTER);
    TooltipManager::updatetooltipline(Fighter::LIMITTOOLTIP, 0,
                                      "[yellow]" + MyLocale::translate(f.limitbreak->name) + "[]",
                                      WHITE, l.headerfont, Text::CENTER);
}

void FighterLimitGauge::drawlimitbreak(Fighter& f, double x, double y) {
    if (!f.limitbreak) return;
    makelimitsprites(f);
    if (!TooltipManager::hastooltip(Fighter::LIMITTOOLTIP)) addlimittooltip(f);
    const bool full = f.limitmax > 0 && f.limitvalue >= f.limitmax;
    if (full) {
        f.limitbarglow->set_alpha(0.7 + 0.1 * std::sin(6 * lumenkit::Core::get_time()));
        placed(*f.limitbarglow, x - 56, y - 53);
    } else {
        f.limitbarglow->remove();
    }
    const double w = f.limitbarback->get_width();
    // The count's tab before the bar, whose cap covers the tab's start.
    drawcharge(f, x + w, y, full);
    placed(*f.limitbarback, x, y);
    TooltipManager::updatehotspot(Fighter::LIMITTOOLTIP, x, y, w, f.limitbarback->get_height());
    readinessline(readiness(f, full));
    // Healing may take the charge below 0; the bar never runs backwards.
    const double share = f.limitmax > 0 ? std::max(0.0, w * f.limitvalue / f.limitmax) : 0.0;
    f.limitbarfront->set_alpha(0.75);
    f.limitbarfront->set_width(std::ceil(share));
    placed(*f.limitbarfront, x, y);
    drawlimitlabel(f, x, y, full);
}

void FighterLimitGauge::drawcharge(Fighter& f, double right, double y, bool full) {
    auto& count = Art::gettextfield(CHARGEFIELD);
    auto& plate = Art::getfillrect(CHARGEPLATE);
    if (f.limitmax <= 0 || f.hasstatus("silence")) return removecharge();
    const auto& font = MyLocale::state().notefont;
    const int value = std::clamp(f.limitvalue, 0, f.limitmax);
    const std::string shown = std::to_string(value) + "/" + std::to_string(f.limitmax);
    const std::int32_t colour = full ? lumenkit::Col::multiplylightness(LABEL, 1.3) : LABEL;
    count.internalprint(right + CHARGEGAP, y, shown, colour, 1.0, font, Text::LEFT);
    const double middle = y + f.limitbarback->get_height() / 2;
    count.internalprint(right + CHARGEGAP, std::trunc(middle - count.lettersdrop()), shown, colour,
                        1.0, font, Text::LEFT);
    const double tall = f.limitbarback->get_height() * PLATESHARE;
    plate.show(right - PLATETUCK, middle - tall / 2,
               PLATETUCK + CHARGEGAP + count.get_width() + PLATEPAD, tall, PLATECOLOUR, PLATEALPHA);
    plate.draw();
    count.draw();
}

void FighterLimitGauge::drawlimitlabel(Fighter& f, double x, double y, bool full) {
    const auto& l = MyLocale::state();
    usefont(l.headerfont);
    Text::align() = Text::CENTER;
    std::string label = MyLocale::translate(f.limitbreak->name);
    std::int32_t colour = full ? lumenkit::Col::multiplylightness(LABEL, 1.3) : LABEL;
    if (f.hasstatus("silence")) {
        placed(*f.limitbarshadow, x, y);
        label = MyLocale::translate("silenced");
        colour = WHITE;
    } else {
        f.limitbarshadow->remove();
        const auto& s = Screen::state();
        const double filled = f.limitbarfront->get_width();
        if (!full && lumenkit::Geom::inbox(s.mousex, s.mousey, x, y, filled,
                                           f.limitbarfront->get_height())) {
            f.limitbarhighlight->set_alpha(0.3);
            placed(*f.limitbarhighlight, x, y);
        } else {
            f.limitbarhighlight->remove();
        }
    }
    // The gauge's name in the bar's display face, shrunk to the bar's room in a long
    // translation, its letters' middle on the gauge's: the text is set, its letters measured
    // where they fall in the field, and the field drawn once, on the middle.
    auto& name = *f.textfield[5];
    const auto font = LineFit::shrunk(label, f.limitbarback->get_width() - NAMEPAD, l.barfont);
    name.internalprint(x + 298.5, y, label, colour, 1.0, font, Text::CENTER);
    const double middle = y + f.limitbarback->get_height() / 2;
    name.internalprint(x + 298.5, std::trunc(middle - name.lettersdrop()), label, colour, 1.0, font,
                       Text::CENTER);
    name.draw();
    Text::align() = Text::LEFT;
    usefont(l.gamefont);
}

// Without the tooltip there is nothing to hide, and no picture to load for its size.
void FighterLimitGauge::hidelimitbreak(Fighter& f) {
    if (!TooltipManager::hastooltip(Fighter::LIMITTOOLTIP)) return;
    makelimitsprites(f);
    TooltipManager::updatehotspot(Fighter::LIMITTOOLTIP, 0, -StageSize::current().height,
                                  f.limitbarback->get_width(), f.limitbarback->get_height());
    removecharge();
}

} // namespace elements
