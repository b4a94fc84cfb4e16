/*
 * Connects the game's rules and state code to the pictures on screen: backdrops, the map and its
 * figure, cards, rewards, text measuring and display settings. installSceneryView fills the
 * scenery hooks itself and leaves the other groups to helpers. Installing only stores functions;
 * the lambdas capture nothing and look up Art, Screen and MapPictures when they run, so they
 * follow whatever picture or setting is current then. The helpers write to different hook sets, so
 * their order is free.
 */
#include "elements/display/MapPictures.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/OverworldGrid.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "elements/motion/Animation.h"
#include "elements/display/CollectibleView.h"
#include "elements/display/FloorView.h"
#include "elements/display/GraphNodeView.h"
#include "elements/display/LevelUpRewardView.h"
#include "elements/display/MonstermodeView.h"
#include "elements/display/RewardWidgetFields.h"
#include "elements/display/SkillCardView.h"
#include "elements/display/ZizaRavaPanelView.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/FloorViewHooks.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/RewardSceneryHooks.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "game/app/ScreenHooks.h"
#include "game/art/Art.h"
#include "game/locale/LocaleHooks.h"
#include "game/locale/Symbol.h"
#include "game/rules/SkillCardHooks.h"
#include "game/script/ScriptHooks.h"
#include "game/state/DisplayModeHooks.h"
#include "game/state/GameDisplayHooks.h"
#include "game/state/InventoryHooks.h"
#include "game/state/SceneryHooks.h"
#include "game/ui/GameDisplayView.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "states/dungeon/BackpackSlots.h"
#include "states/dungeon/Dungeon.h"
#include "states/fight/Combat.h"

namespace {

// Does nothing while there is no animated combat backdrop, so callers need not check for one
// first.
void showbackdroplayer(const std::string& layer, bool shown) {
    const auto& backdrop = Art::state().animatedcombatbackground;
    if (!backdrop) return;
    if (shown)
        backdrop->showlayer(layer);
    else
        backdrop->hidelayer(layer);
}

void removecardpanel(elements::Equipment& card) {
    // The cast is null both for a card without a panel and for a panel of another class; either
    // way the card is left alone. Unlike renewcardface in the fighter hooks, this function does
    // not itself clear the card's pointer or make a new face.
    if (const auto panel =
            std::dynamic_pointer_cast<displayobjects::EquipmentPanel>(card.equipmentpanel))
        panel->remove();
}

// A new connector grid for the dungeon screen.
void regenerategrid(elements::Floor& floor) {
    // A reference to the shared slot, so the assignment below replaces the grid for whoever reads
    // MapPictures next.
    auto& grid = elements::MapPictures::current().overworldgrid;
    // The old grid is disposed before its pointer is overwritten, as nothing here could reach it
    // afterwards. The new one is already in the slot while generate lays it out from the floor's
    // current camera position.
    if (grid) grid->dispose();
    grid = std::make_shared<displayobjects::OverworldGrid>();
    grid->generate(floor, floor.camerax, floor.cameray);
}

// The map's player sprite as a PlayerOverworld, or null when there is none or it is of another
// class. The pointer owns nothing: the hooks below ask for it anew at each call and do not keep
// it, so a replaced sprite leaves no stale pointer behind.
displayobjects::PlayerOverworld* mapfigure() {
    return dynamic_cast<displayobjects::PlayerOverworld*>(
        elements::MapPictures::current().playersprite.get());
}

void installMapFigure(elements::FloorViewHooks& floor) {
    // The return type is spelled out because the two returns have different types. Without a
    // figure the optional is empty, which callers can tell apart from pose 0.
    floor.figurepose = []() -> std::optional<int> {
        if (const auto* figure = mapfigure()) return figure->currentstate;
        return std::nullopt;
    };
    floor.posefigure = [](int pose) {
        if (auto* figure = mapfigure()) figure->changestate(pose);
    };
    floor.idlefigure = [] {
        if (auto* figure = mapfigure()) figure->changetoidle();
    };
    floor.pointer = [] { return std::pair{Screen::state().mousex, Screen::state().mousey}; };
    floor.fading = [] { return FadeControl::state().fademode != FadeControl::NONE; };
}

void installFloorDrawing() {
    auto& floor = elements::FloorViewHooks::current();
    floor.precompose = elements::FloorView::precompose;
    floor.compose = elements::FloorView::compose;
    floor.decompose = elements::FloorView::decompose;
    floor.regenerategrid = regenerategrid;
    floor.animatenode = elements::GraphNodeView::animate;
    installMapFigure(floor);
}

void installSpecialScenery() {
    auto& special = elements::SpecialSceneryHooks::current();
    special.selectioncontrols = elements::MonstermodeView::selectioncontrols;
    special.drawswitchcard = elements::MonstermodeView::drawskillcard;
    special.makeswitchcardface = elements::MonstermodeView::makeswitchcardface;
    // The fighter's picture and the map figure change together, so fight and map show the same
    // party member.
    special.showpartymember = [](elements::Fighter& fighter, const std::string& member) {
        Art::monstermode_changeplayerto(fighter, member);
        Art::monstermode_changeoverworldplayerto(member);
    };
    special.cleartextboxes = [] { Art::cleartextboxes(); };
    special.preloadfinalebackdrop = [] {
        // The result is stored in the combat screen's own state, the one Combat::screen() returns,
        // so the finale's backdrop is there before the fight needs it.
        states::Combat::screen().background =
            Art::getanimatedcombatbackground(elements::FloorStyle::FINALE);
    };
    special.reflectswitchcardface = elements::MonstermodeView::reflectswitchcardface;
    using Panel = elements::ZizaRavaPanelView;
    special.makecommandspanel = Panel::make;
    special.drawcommandspanel = Panel::draw;
    special.hidecommandspanel = Panel::hide;
    special.disposecommandspanel = Panel::dispose;
    special.reflectcommandsbacking = Panel::reflectbacking;
    special.reflectcommandstext = Panel::reflecttext;
}

void installRewardScenery() {
    using View = elements::LevelUpRewardView;
    auto& rewards = elements::RewardSceneryHooks::current();
    rewards.makelines = View::makelines;
    rewards.remove = View::remove;
    rewards.defaultbacking = View::defaultbacking;
    rewards.emptyslotbacking = View::emptyslotbacking;
    rewards.loadanimation = View::loadanimation;
    rewards.makegridbackground = states::BackpackSlots::makebackground;
    rewards.drawgrid = states::BackpackSlots::drawgrid;
    rewards.makecardtext = elements::CollectibleView::maketext;
    rewards.disposecardtext = elements::CollectibleView::disposetext;
    rewards.showcardframe = elements::CollectibleView::showframe;
    rewards.drawcard = elements::CollectibleView::draw;
    rewards.buttoncolour = elements::CollectibleView::buttoncolour;
    // Position and movement are copied from Screen in one call, so the two belong to the same
    // moment.
    rewards.pointer = [] {
        const auto& screen = Screen::state();
        return elements::RewardSceneryHooks::Pointer{screen.mousex, screen.mousey, screen.deltax,
                                                     screen.deltay};
    };
    using Fields = elements::RewardWidgetFields;
    rewards.reflectcardwidgets = Fields::collectible;
    rewards.reflectgridbackground = Fields::itemcontainer;
    rewards.reflectanimation = Fields::animation;
    rewards.reflectbacking = Fields::backing;
    rewards.draw = [](elements::LevelUpReward& reward, double x, double y, double diceoffset,
                      kit::SourceLocation where) {
        // The view is made around the reward for this one call, so anything that must last between
        // draws has to live in the reward and not in the view. The caller's source location is
        // passed through to draw.
        return View(reward).draw(x, y, diceoffset, where);
    };
}

void installSkillCards() {
    using View = elements::SkillCardView;
    auto& cards = SkillCardHooks::current();
    cards.witchskillcard = View::witchskillcard;
    cards.inventorywitchskillcard = View::inventorywitchskillcard;
    cards.drawwitchpickup = View::drawwitchpickup;
    cards.inventorskillcard = View::inventorskillcard;
}

void installDisplayModes() {
    auto& modes = DisplayModeHooks::current();
    modes.fullscreen = Screen::get_fullscreen;
    modes.setfullscreen = [](bool on) { Screen::set_fullscreen(on); };
    modes.uses4kassets = [] { return Screen::state().use4kassets; };
    // Writes the flag and nothing else; this hook reloads no art.
    modes.set4kassets = [](bool on) { Screen::state().use4kassets = on; };
    modes.showbackdrops = [](bool shown) { Screen::state().enabledisplay_backgrounds = shown; };
    ScriptHooks::current().registerviewclasses = [] { Screen::reflection(); };
}

// Composed in the one off-screen field Symbol keeps, made on first use.
LocaleHooks::Measured measure(const std::string& text, const std::shared_ptr<LocaleFont>& font) {
    // A reference to Symbol's slot, so a field made below is kept for later calls.
    auto& field = Symbol::state().tmptextfield;
    if (!field)
        field = std::make_shared<displayobjects::LumenkitTextField>(-9999, -9999, text, 0xFFFFFF,
                                                                    1.0, font);
    // Set on each call, since a reused field still carries the font and text of the last
    // measurement.
    field->font = font;
    field->_text = text;
    // Must come after the two assignments and before the size is read, or the size would still be
    // that of the previous text.
    field->localcompose();
    // Fractions are cut off, not rounded: 57.8 by 12.6 comes back as 57 by 12.
    return {static_cast<int>(field->width), static_cast<int>(field->height)};
}

void installLocale() {
    auto& locale = LocaleHooks::current();
    locale.cleartextcache = [] { displayobjects::LumenkitTextField::clearcache(); };
    locale.setwidgetfont = [](const std::string& font, double size) { Gui::setfont(font, size); };
    locale.measure = measure;
}

void installGameDisplay() {
    auto& display = GameDisplayHooks::current();
    display.showcustomenemystats = GameDisplayView::showcustomenemystats;
    display.getanimationelementposition = GameDisplayView::getanimationelementposition;
    display.reflectoperation = GameDisplayView::reflectoperation;
}

void installBackpackSlots() {
    auto& inventory = InventoryHooks::current();
    inventory.drawequipmentslot = states::BackpackSlots::draw;
    inventory.dispose = states::BackpackSlots::dispose;
}

} // namespace

void screenhooks::installSceneryView() {
    SceneryHooks& hooks = SceneryHooks::current();
    // A new shake replaces the time left and does not add to it: asking for 0.5 while 2 is stored
    // leaves 0.5.
    hooks.shake = [](double seconds) { Screen::state().shaketime = seconds; };
    hooks.changeplayerpicture = [](elements::Fighter& f) { Art::changeplayer(f); };
    hooks.changemonsterpicture = [](elements::Fighter& f) { Art::changemonster(f); };
    // Without a backdrop the pan is dropped, not remembered for the next one.
    hooks.panbackdrop = [](double amount) {
        if (const auto& backdrop = Art::state().animatedcombatbackground) backdrop->pan(amount);
    };
    hooks.showbackdroplayer = showbackdroplayer;
    hooks.removecardpanel = removecardpanel;
    installFloorDrawing();
    installSpecialScenery();
    installRewardScenery();
    installSkillCards();
    installDisplayModes();
    installLocale();
    installGameDisplay();
    installBackpackSlots();
}
