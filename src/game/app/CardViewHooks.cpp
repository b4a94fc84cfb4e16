/*
 * Connects the hooks for cards, dice, locked boxes, jinxes and stage effects to the classes that
 * display them. Each install function takes a hook table by reference and fills its fields with
 * functions. Nothing is drawn during installation; control reaches the view classes later, when a
 * hook is called.
 */
#include "displayobjects/DiceGraphic.h"
#include "displayobjects/EquipmentPanel.h"
#include "elements/dice/DiceViewHooks.h"
#include "elements/display/CardView.h"
#include "elements/display/DieView.h"
#include "elements/display/JinxView.h"
#include "elements/display/LockedBoxView.h"
#include "elements/equipment/CardViewHooks.h"
#include "elements/motion/StageEffects.h"
#include "elements/statuses/JinxViewHooks.h"
#include "elements/unlocks/LockedViewHooks.h"
#include "game/app/ScreenHooks.h"
#include "game/art/Particles.h"
#include "game/ui/Screen.h"

namespace {

using displayobjects::DiceGraphic;
using elements::Dice;
using elements::Equipment;

void installStageEffects() {
    auto& stage = elements::StageEffects::hooks();
    stage.onshake = [] { Screen::shake(); };
    stage.onflash = [] { Screen::flasheffect(); };
    // The caller decides place, text and colour; the remaining arguments of the particle are fixed
    // here.
    stage.onhoptext = [](double x, double y, const std::string& text, int colour) {
        Particles::create(x, y, 1, "shorthoptext", text, colour);
    };
}

void installCards() {
    auto& card = elements::CardViewHooks::installed();
    // A CardView is made around the card for this one call and then dropped, as in the two hooks
    // below. Whatever has to last from one frame to the next cannot be kept in the CardView object
    // itself.
    card.draw = [](Equipment& e) { elements::CardView(e).draw(); };
    card.render = [](Equipment& e, double x, double y, bool colours, double alpha) {
        elements::CardView(e).render(x, y, colours, alpha);
    };
    card.rendercolours = [](Equipment& e, bool colours) {
        elements::CardView(e).rendercolours(colours);
    };
    card.showrestriction = &elements::CardView::showrestriction;
    // Uses the same lookup as removepanel and ignores what it returns, so making the panel is left
    // entirely to of().
    card.makepanel = [](Equipment& e) { displayobjects::EquipmentPanel::of(e); };
    card.removepanel = [](Equipment& e) { displayobjects::EquipmentPanel::of(e).remove(); };
}

void installDice() {
    auto& die = elements::DiceViewHooks::installed();
    // Drawing goes to DieView, while removal, disposal and overlays go to the DiceGraphic, which
    // is looked up from the die on each call.
    die.draw = &elements::DieView::draw;
    die.remove = [](Dice& d) { DiceGraphic::of(d).remove(); };
    die.dispose = [](Dice& d) { DiceGraphic::of(d).dispose(); };
    die.loadoverlay = [](Dice& d, const std::string& name) { DiceGraphic::of(d).loadoverlay(name); };
    die.removeoverlay = [](Dice& d) { DiceGraphic::of(d).removeoverlay(); };
    die.overlayframes = [](Dice& d) { return DiceGraphic::of(d).overlayframes(); };
    die.pointer = [] {
        // Read when the hook is called, so the die code gets the current pointer and not the one
        // at installation. The values fill Pointer by position, so their order must match its
        // fields.
        const auto& s = Screen::state();
        return elements::DiceViewHooks::Pointer{s.mousex, s.mousey, s.deltax, s.deltay};
    };
}

void installLockedBoxes() { elements::LockedViewHooks::installed().draw = &elements::LockedBoxView::draw; }

void installJinxes() {
    auto& jinx = elements::JinxViewHooks::installed();
    // These fields take plain function addresses, so a change to the parameters in JinxView must
    // still fit the hook's type.
    jinx.createpanel = &elements::JinxView::createpanel;
    jinx.draw = &elements::JinxView::draw;
    jinx.remove = &elements::JinxView::remove;
}

} // namespace

// The five groups fill separate tables, so they can be installed in a different order. Fields are
// assigned rather than added to, and a second call just sets them again.
void screenhooks::installCardView() {
    installStageEffects();
    installCards();
    installDice();
    installLockedBoxes();
    installJinxes();
}
