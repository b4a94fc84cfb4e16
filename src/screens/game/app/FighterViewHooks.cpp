/*
 * Fills elements::FighterHooks with the drawing, tooltip, card face and reflection code for
 * fighters. installFighterView takes the current hook set once and passes it to four helpers,
 * which write separate fields, so their order is free. The lambdas capture nothing and look up
 * fonts, sizes and panels when they are called.
 */
#include "game/app/ScreenHooks.h"

#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/cards/RobotRequestPanel.h"
#include "displayobjects/reflection/CombatDisplayReflection.h"
#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "elements/display/FighterHud.h"
#include "elements/display/FighterLimitGauge.h"
#include "elements/display/FighterView.h"
#include "elements/display/FighterViewReflection.h"
#include "elements/display/FighterWords.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/FighterHooks.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace {

using displayobjects::TooltipManager;
using elements::Equipment;
using elements::FighterHooks;

void drawing(FighterHooks& h) {
    h.makedisplay = &elements::FighterView::makedisplay;
    h.disposedisplay = &elements::FighterView::disposedisplay;
    h.animate = &elements::FighterView::animate;
    h.hidebody = &elements::FighterView::hidebody;
    h.removestats = &elements::FighterHud::removestats;
    h.disposewords = &elements::FighterWords::disposetextboxes;
    h.textparticle = &elements::FighterView::textparticle;
    h.symbolparticle = &elements::FighterView::symbolparticle;
    h.hplossparticle = &elements::FighterView::hplossparticle;
    // Read at the call, so a later change of the button height is picked up without installing
    // again.
    h.buttonheight = [] { return ExtendedGui::state().buttonheight; };
}

// A status's tooltip: its lines in the small font, left-aligned, in white.
void tooltips(FighterHooks& h) {
    h.addlimittooltip = &elements::FighterLimitGauge::addlimittooltip;
    h.addstatustooltip = [](const std::string& id, const std::vector<std::string>& lines) {
        TooltipManager::addtooltip(id, lines, "status", MyLocale::state().gamefontsmall,
                                   lumenkit::Col::WHITE, lumenkit::Text::LEFT);
    };
    h.updatestatustooltip = [](const std::string& id, const std::vector<std::string>& lines) {
        // updatetooltip takes the colour before the font, the reverse of addtooltip, and has no
        // "status" argument.
        TooltipManager::updatetooltip(id, lines, lumenkit::Col::WHITE,
                                      MyLocale::state().gamefontsmall, lumenkit::Text::LEFT);
    };
    h.hastooltip = &TooltipManager::hastooltip;
    h.removetooltip = &TooltipManager::removetooltip;
}

// The old face comes off the screen before the card's own is made.
void cardfaces(FighterHooks& h) {
    h.renewcardface = [](Equipment& card) {
        // The cast gives null for an empty pointer or another kind of panel, and then nothing is
        // removed. While remove runs, old keeps the panel alive even if the card's own pointer is
        // cleared.
        if (auto old =
                std::dynamic_pointer_cast<displayobjects::EquipmentPanel>(card.equipmentpanel))
            old->remove();
        // Cleared even when the cast failed, so EquipmentPanel::of meets a card without a face.
        card.equipmentpanel.reset();
        displayobjects::EquipmentPanel::of(card);
    };
    h.clearrobotrequest = [](Equipment& card) {
        // A card for which of() gives null is left as it is.
        if (auto* panel = displayobjects::RobotRequestPanel::of(card)) panel->clearhistory();
    };
}

void reflection(FighterHooks& h) {
    h.registerdisplay = &displayobjects::registercombatdisplay;
    h.reflecthud = &elements::FighterViewReflection::hud;
    h.reflectdisplay = &elements::FighterViewReflection::display;
    // A sprite that is null, or whose class is not a dyn::Reflected, reaches Value::instance as a
    // null pointer.
    h.spritevalue = [](const std::shared_ptr<displayobjects::ISprite>& sprite) {
        return dyn::Value::instance(std::dynamic_pointer_cast<dyn::Reflected>(sprite));
    };
}

} // namespace

void screenhooks::installFighterView() {
    auto& hooks = FighterHooks::current();
    drawing(hooks);
    tooltips(hooks);
    cardfaces(hooks);
    reflection(hooks);
}
