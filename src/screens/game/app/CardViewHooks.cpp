/*
 * Connects the game elements to the views that draw them. Each installer fetches a shared hook
 * object and fills its fields with functions, so element code can call a hook without naming the
 * view behind it. Calls pass from an element through its hook to a view, a graphic, the screen,
 * the particles or the fade. The hooks must be installed before an element relies on them;
 * ApplicationMain does its installing at the head of registerclasses.
 */
#include <algorithm>

#include "displayobjects/cards/DiceGraphic.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "elements/dice/DiceViewHooks.h"
#include "elements/display/CardView.h"
#include "elements/display/DeckView.h"
#include "elements/display/DieView.h"
#include "elements/display/JinxView.h"
#include "elements/display/LockedBoxView.h"
#include "elements/display/PlayerTurnControls.h"
#include "elements/display/SkillButtonView.h"
#include "elements/display/SpellRowView.h"
#include "elements/display/SpellbookView.h"
#include "elements/equipment/CardViewHooks.h"
#include "elements/equipment/SkillViewHooks.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/DeckViewHooks.h"
#include "elements/mechanics/SpellViewHooks.h"
#include "elements/mechanics/SpellbookViewHooks.h"
#include "elements/motion/StageEffects.h"
#include "elements/statuses/JinxViewHooks.h"
#include "elements/turns/FighterGraphicHooks.h"
#include "elements/turns/PlayerTurnHooks.h"
#include "elements/unlocks/LockedViewHooks.h"
#include "game/app/ScreenHooks.h"
#include "game/art/Particles.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"

namespace {

using displayobjects::DiceGraphic;
using elements::Dice;
using elements::Equipment;

void installStageEffects() {
    auto& stage = elements::StageEffects::current();
    stage.onshake = [] { Screen::shake(); };
    stage.onflash = [] { Screen::flasheffect(); };
    stage.onhoptext = [](double x, double y, const std::string& text, int colour) {
        Particles::create(x, y, 1, "shorthoptext", text, colour);
    };
    // The completion runs the step, then uncovers the next screen.
    stage.onfadethen = [](std::function<void()> step) {
        // The step is moved into the completion, so it lives on with the fade after onfadethen has
        // returned.
        FadeControl::fadeout(FadeControl::completion([step = std::move(step)] {
            step();
            FadeControl::fadein();
        }));
    };
}

// Each CardView is a temporary made around the equipment for one call, so nothing meant to last
// between calls can be kept in the view object.
void installCards() {
    auto& card = elements::CardViewHooks::current();
    card.draw = [](Equipment& e) { elements::CardView(e).draw(); };
    card.render = [](Equipment& e, double x, double y, bool colours, double alpha) {
        elements::CardView(e).render(x, y, colours, alpha);
    };
    card.rendercolours = [](Equipment& e, bool colours) {
        elements::CardView(e).rendercolours(colours);
    };
    card.showrestriction = &elements::CardView::showrestriction;
    // The panel that comes back is dropped; the call is made for its effect alone.
    card.makepanel = [](Equipment& e) { displayobjects::EquipmentPanel::of(e); };
    card.removepanel = [](Equipment& e) { displayobjects::EquipmentPanel::of(e).remove(); };
}

void installSkillButtons() {
    using elements::Skill;
    using elements::SkillButtonView;
    auto& button = elements::SkillViewHooks::current();
    // The caller's source location is passed on unchanged, so draw receives the place that called
    // the hook and not this lambda.
    button.frame = [](Skill& skill, const Skill::Frame& frame, kit::SourceLocation where) {
        return SkillButtonView(skill, frame).draw(where);
    };
    button.makewidgets = &SkillButtonView::makewidgets;
    button.removewidgets = &SkillButtonView::removewidgets;
    button.inbox = &SkillButtonView::inbox;
    button.reflectwidgets = &SkillButtonView::reflectwidgets;
}

// Drawing goes to DieView, while removal, disposal and overlays go to the DiceGraphic looked up
// for the die.
void installDice() {
    auto& die = elements::DiceViewHooks::current();
    die.draw = &elements::DieView::draw;
    die.remove = [](Dice& d) { DiceGraphic::of(d).remove(); };
    die.dispose = [](Dice& d) { DiceGraphic::of(d).dispose(); };
    die.loadoverlay = [](Dice& d, const std::string& name) {
        DiceGraphic::of(d).loadoverlay(name);
    };
    die.removeoverlay = [](Dice& d) { DiceGraphic::of(d).removeoverlay(); };
    die.overlayframes = [](Dice& d) { return DiceGraphic::of(d).overlayframes(); };
    // Gives a snapshot of the mouse taken at the time of the call, so a caller that follows a drag
    // must ask again.
    die.pointer = [] {
        const auto& s = Screen::state();
        // The values are matched by position: the place first, then the movement, x before y in
        // both.
        return elements::DiceViewHooks::Pointer{s.mousex, s.mousey, s.deltax, s.deltay};
    };
}

void installLockedBoxes() {
    elements::LockedViewHooks::current().draw = &elements::LockedBoxView::draw;
}

void installJinxes() {
    auto& jinx = elements::JinxViewHooks::current();
    jinx.createpanel = &elements::JinxView::createpanel;
    jinx.draw = &elements::JinxView::draw;
    jinx.remove = &elements::JinxView::remove;
}

// Sets one clean-up hook in each object and leaves their other fields alone.
void installSpellbookAndDeck() {
    elements::SpellbookViewHooks::current().dispose = &elements::SpellbookView::dispose;
    elements::DeckViewHooks::current().disposecardslots = &elements::DeckView::disposecardslots;
}

void installSpellRows() {
    using elements::SpellRowView;
    auto& row = elements::SpellViewHooks::current();
    row.makerow = &SpellRowView::make;
    // As with cards, the view lasts for one draw and takes its frame from the caller; the other
    // row hooks are plain functions.
    row.drawrow = [](elements::Spell& spell, const elements::Spell::Row& frame) {
        SpellRowView(spell, frame).draw();
    };
    row.removerow = &SpellRowView::remove;
    row.disposerow = &SpellRowView::dispose;
    row.reflectrow = &SpellRowView::reflect;
}

// An animated fighter plays its animation's last seconds while it slides in.
bool playlastseconds(elements::Fighter& fighter, double seconds) {
    // The cast gives null both for a fighter without a graphic and for one with another kind of
    // sprite. The false returned then tells the caller that nothing was played.
    auto* a = dynamic_cast<displayobjects::AnimatedAESprite*>(fighter.graphic.get());
    if (!a || !a->manager) return false;
    auto& manager = *a->manager;
    // The reset goes first, so the seek decides where playing begins.
    a->reset(true);
    // Counts back from the last frame but never past the first. With frames 0 to 60 at 30 a
    // second, 1.5 seconds starts at 60 - 45 = 15, while 3 seconds would give -30 and is raised to
    // 0.
    a->seek(std::max(manager.in_frame, manager.out_frame - seconds * manager.framerate));
    return true;
}

void installPlayerTurn() {
    elements::PlayerTurnHooks::current().onallocatedice = &elements::PlayerTurnControls::run;
    elements::FighterGraphicHooks::current().playlastseconds = &playlastseconds;
}

} // namespace

// The installers fill separate hook objects, so their order does not matter among themselves.
// Fields are assigned, not appended to, so a second call adds nothing.
void screenhooks::installCardView() {
    installStageEffects();
    installCards();
    installSkillButtons();
    installDice();
    installLockedBoxes();
    installJinxes();
    installSpellbookAndDeck();
    installSpellRows();
    installPlayerTurn();
}
