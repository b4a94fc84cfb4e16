/*
 * Draws the limit-break gauge with its label and keeps its tooltip up to date. drawlimitbreak is
 * the entry for each frame: it loads the sprites and registers the tooltip when they are missing,
 * sizes the front bar by limitvalue / limitmax, then calls drawlimitlabel, which reads that width
 * for its hover test. hidelimitbreak moves the tooltip's hotspot out of reach but keeps it
 * registered, so the next draw only has to move it back.
 */
#include <algorithm>
#include <cmath>

#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Print.h"
#include "displayobjects/TooltipManager.h"
#include "dyn/Dict.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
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

// A missing font leaves the current one in place.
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
    // Without a registered tooltip there is nothing to update. Row 2 is the readiness row, the
    // third of those that addlimittooltip creates.
    const auto it = tips.find(Fighter::LIMITTOOLTIP);
    if (it == tips.end()) return;
    const auto& label = it->second->label;
    if (label.size() > 2 && label[2]->textfield && label[2]->textfield->get_text() == text) return;
    TooltipManager::updatetooltipline(Fighter::LIMITTOOLTIP, 2, text, WHITE,
                                      MyLocale::state().gamefontsmall, Text::CENTER);
}

// The count is what the gauge still lacks: a limitmax of 20 and a limitvalue of 14 give 6 hp.
std::string readiness(const Fighter& f, bool full) {
    if (full) return MyLocale::translate("[yellow]Ready to use[]");
    // A gauge of no size never fills: no count of hit points would be true.
    if (f.limitmax <= 0) return "";
    dyn::Value left = dyn::Value::object();
    left.asDict().set("limitbreakhp", dyn::Value(f.limitmax - f.limitvalue));
    return MyLocale::variabletranslate("[gray][medium](ready in {limitbreakhp} hp)[]", left);
}

} // namespace

void Fighter::makelimitsprites() {
    // The label prints through textfield[5], so all six printers must exist before the gauge is
    // drawn.
    if (textfield.size() < 6) makedisplay();
    // limitbarback stands for the whole set: once it is there, all five sprites have been made.
    if (limitbarback) return;
    auto sprite = [](const char* image) { return std::make_shared<Sprite>(-1, -1, image); };
    limitbarback = sprite("ui/combat/limitbar_back");
    limitbarfront = sprite("ui/combat/limitbar_front");
    // The grid keeps the bar's ends undistorted when drawlimitbreak stretches it to the charged
    // width.
    limitbarfront->scale9grid(37, 11, 560, 80);
    limitbarhighlight = sprite("ui/combat/highlightbar");
    limitbarshadow = sprite("ui/combat/shadowbar");
    limitbarglow = sprite("ui/combat/limitbar_glow");
}

// The one list that both removal and disposal walk, so a sprite added to the gauge belongs here
// too. Entries are null until makelimitsprites has run.
std::array<std::shared_ptr<displayobjects::LumenkitSprite>, 5> Fighter::limitsprites() const {
    return {limitbarglow, limitbarback, limitbarfront, limitbarshadow, limitbarhighlight};
}

void Fighter::removelimitsprites() {
    for (const auto& s : limitsprites())
        if (s) s->remove();
}

void Fighter::disposelimitsprites() {
    for (const auto& s : limitsprites())
        if (s) s->dispose();
}

void Fighter::addlimittooltip() {
    const auto& l = MyLocale::state();
    if (!limitbreak) return;
    // addtooltip gives all three rows the same small font, so the name row starts blank and is
    // filled afterwards in the header font. The last row stays blank until readinessline writes
    // it.
    TooltipManager::addtooltip(LIMITTOOLTIP, {"", skilldescription(*limitbreak), ""}, "limitbreak",
                               l.gamefontsmall, WHITE, Text::CENTER);
    TooltipManager::updatetooltipline(LIMITTOOLTIP, 0,
                                      "[yellow]" + MyLocale::translate(limitbreak->name) + "[]",
                                      WHITE, l.headerfont, Text::CENTER);
}

void Fighter::drawlimitbreak(double x, double y) {
    if (!limitbreak) return;
    makelimitsprites();
    if (!TooltipManager::hastooltip(LIMITTOOLTIP)) addlimittooltip();
    // Only the charge counts here; whether the player may use it at this moment is decided by
    // limitready.
    const bool full = limitmax > 0 && limitvalue >= limitmax;
    if (full) {
        // The glow's alpha swings between 0.6 and 0.8 while the gauge is full.
        limitbarglow->set_alpha(0.7 + 0.1 * std::sin(6 * lumenkit::Core::get_time()));
        placed(*limitbarglow, x - 56, y - 53);
    } else {
        limitbarglow->remove();
    }
    placed(*limitbarback, x, y);
    const double w = limitbarback->get_width();
    // The hotspot covers the whole back bar, so the tooltip also answers over the part that is not
    // yet filled.
    TooltipManager::updatehotspot(LIMITTOOLTIP, x, y, w, limitbarback->get_height());
    readinessline(readiness(*this, full));
    // Healing may take the charge below 0; the bar never runs backwards.
    const double share = limitmax > 0 ? std::max(0.0, w * limitvalue / limitmax) : 0.0;
    limitbarfront->set_alpha(0.75);
    // With a width of 600, a charge of 5 out of 20 gives 150. The width is a double, so the
    // division keeps its fraction, and ceil rounds a partial pixel up.
    limitbarfront->set_width(std::ceil(share));
    placed(*limitbarfront, x, y);
    drawlimitlabel(x, y, full);
}

// Relies on drawlimitbreak having checked limitbreak, loaded the sprites and set the front bar's
// width for this frame.
void Fighter::drawlimitlabel(double x, double y, bool full) {
    const auto& l = MyLocale::state();
    usefont(l.headerfont);
    Text::align() = Text::CENTER;
    std::string label = MyLocale::translate(limitbreak->name);
    std::int32_t colour = full ? lumenkit::Col::multiplylightness(LABEL, 1.3) : LABEL;
    // Silence changes only the look, with a shadow and a different label; the charge itself is
    // untouched.
    if (hasstatus("silence")) {
        placed(*limitbarshadow, x, y);
        label = MyLocale::translate("silenced");
        colour = WHITE;
    } else {
        limitbarshadow->remove();
        const auto& s = Screen::state();
        const double filled = limitbarfront->get_width();
        // The highlight answers only over the filled part, and only until the gauge is full, when
        // the glow takes over.
        if (!full &&
            lumenkit::Geom::inbox(s.mousex, s.mousey, x, y, filled, limitbarfront->get_height())) {
            limitbarhighlight->set_alpha(0.3);
            placed(*limitbarhighlight, x, y);
        } else {
            limitbarhighlight->remove();
        }
    }
    textfield[5]->internalprint(x + 298.5, y - 3, label, colour, 1.0, l.headerfont, Text::CENTER);
    textfield[5]->draw();
    // Alignment and font are shared by all text drawing, so both go back to LEFT and the game font
    // for whatever prints next.
    Text::align() = Text::LEFT;
    usefont(l.gamefont);
}

// Without the tooltip there is nothing to hide, and no picture to load for its size.
void Fighter::hidelimitbreak() {
    if (!TooltipManager::hastooltip(LIMITTOOLTIP)) return;
    makelimitsprites();
    // A full stage height above the top edge puts the hotspot beyond the pointer's reach. The
    // sprites are not removed here; removelimitsprites does that.
    TooltipManager::updatehotspot(LIMITTOOLTIP, 0, -StageSize::current().height,
                                  limitbarback->get_width(), limitbarback->get_height());
}

} // namespace elements
