// The floor screen's frame: scenery, connector lines, status bar, buttons, the floor's nodes,
// the figure and the location arrow.
#include <cmath>

#include "audio/AudioControl.h"
#include "displayobjects/sprites/AmbientMotes.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/sprites/OverworldGrid.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/RemixBar.h"
#include "displayobjects/widgets/Statusbar.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Core.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"
#include "game/saves/ContinueSave.h"
#include "game/state/StageSize.h"
#include "elements/display/FloorView.h"
#include "elements/display/MapPictures.h"

namespace states {

namespace {

elements::MapPictures& pictures() { return elements::MapPictures::current(); }

std::shared_ptr<elements::Fighter> player() { return Game::player(); }

// What a button opens: the target's open operation, then the scene, behind a bar fade.
struct Target {
    const char* screen;
    const char* open;
    std::vector<dyn::Value> args;
};

// "Equipment", like any label not matched above, ends at the backpack. The strings must agree with
// those buttonlabel returns.
Target buttontarget(const std::string& label) {
    if (label == "Party")
        return {"states.ViewParty", "open", {dyn::Value("viewparty"), dyn::Value("dungeon")}};
    if (label == "Spellbook") return {"states.ViewSpellbook", "openequipment", {}};
    if (label == "Deck")
        return {"states.ViewDeck", "open", {dyn::Value("viewdeck"), dyn::Value("dungeon")}};
    return {"states.Backpack", "openequipment", {}};
}

// The scene changes behind the finished fade, and only if the target's open operation could be
// called. The fade-in follows in either case, so a failed call does not leave the screen dark. It
// must come after changescene, which removes running fades.
void opentarget(Target t) {
    FadeControl::fadeout(FadeControl::completion([t = std::move(t)] {
        if (SceneSwitch::call(t.screen, t.open, t.args))
            Dungeon::changescene(*SceneSwitch::find(t.screen));
        FadeControl::fadein();
    }));
}

// When true, a sprite named in the state replaces the player figure, so update leaves playersprite
// alone and drawfigure takes its other branch.
bool partymodefigure() { return Rules::state().monstermode && Dungeon::state().spritemode != 0; }

void buttons() {
    Dungeon::State& s = Dungeon::state();
    const double y = StageSize::current().height - Dungeon::BUTTONRISE;
    const auto& t = TutorialSwitches::state();
    // Both tutorial switches must be on. draw reads this flag later in the same frame and then
    // skips the buttons too.
    s.disablebutton = !(t.show_statusbar && t.show_equipmentbutton);
    if (s.disablebutton) {
        Art::getbutton("dungeonbutton").remove();
        Art::getbutton("rulesbutton").remove();
        return;
    }
    // While the figure walks the buttons are still shown, but their clicks have no effect.
    const bool still = !Game::ui().playermoving;
    Gui::moveto(Dungeon::BUTTONX, y);
    const std::string label = Dungeon::buttonlabel();
    if (Art::getbutton("dungeonbutton").show(label) && still) opentarget(buttontarget(label));
    if (!Rules::state().remix) return;
    Gui::moveto(Dungeon::RULESX, y);
    if (Art::getbutton("rulesbutton").show("Rules") && still)
        opentarget({"states.Remixstate", "preview", {}});
}

void drawfigure(const elements::Floor& floor) {
    Dungeon::State& s = Dungeon::state();
    const auto& at = s.playerposition;
    if (!at) return;
    const auto& o = Game::ui().playeroffset;
    // Node place, walking offset and camera add up: a node at 500 with offset 20 and camera -100
    // is drawn at 420.
    const double x = at->x + (o ? o->get("x").toFloat() : 0.0) + floor.camerax;
    const double y = at->y + (o ? o->get("y").toFloat() : 0.0) + floor.cameray;
    if (partymodefigure()) {
        const std::string name = "enemies/" + s.monstermode_playerspritename;
        Art::getdrawimage("monstermodefigure")
            .showanimation(x - 140, y - 220, {name + "_01", name + "_02"},
                           Art::getspritesoverworldatlas(), 0.5);
        return;
    }
    // Only a PlayerOverworld takes the position; a sprite of another type is still drawn, wherever
    // it already stands.
    if (auto figure =
            std::dynamic_pointer_cast<displayobjects::PlayerOverworld>(pictures().playersprite)) {
        figure->x = x;
        figure->y = y;
    }
    if (pictures().playersprite) pictures().playersprite->draw();
}

// The rule changes' tab in the corner, over the hero: faded while the hero stands under it,
// so that neither hides the other.
void drawrules(const elements::Floor& floor) {
    auto& bar = pictures().remixbar;
    if (!Rules::state().remix || !bar) return;
    const auto& at = Dungeon::state().playerposition;
    // The map figure's box about the place it stands on.
    const double x = at ? at->x + floor.camerax : -1e9, y = at ? at->y + floor.cameray : -1e9;
    bar->fade = bar->meets(x - 90, y - 270, x + 90, y + 20) ? 0.35 : 1.0;
    bar->draw();
}

void drawarrow(const elements::Floor& floor) {
    Dungeon::State& s = Dungeon::state();
    if (!s.locationarrow || !s.playerposition) return;
    const double dt = Game::state().deltatime / BuildConfig::state().speed;
    const double alpha = Dungeon::steparrow(dt, Game::ui().playermoving);
    if (alpha <= 0) return;
    // The sine swings the arrow 12 up and 12 down; the factor 1000 / 200 makes that 5 radians per
    // second of clock time, a full swing in about 1.26 seconds.
    const double bob = 12 * std::sin(lumenkit::Core::get_time() * 1000 / 200);
    Art::getdrawimage("locationarrow")
        .show(s.playerposition->x + floor.camerax - 110,
              s.playerposition->y + floor.cameray - 360 + bob, "combat/downarrow", nullptr, alpha);
}

// Draws from back to front: what comes later covers what came before. The background is split so
// that the map picture lies between its bottom and top layers.
void draw(elements::Floor& floor) {
    Dungeon::State& s = Dungeon::state();
    const bool scenery = Screen::state().enabledisplay_backgrounds && pictures().background;
    if (scenery) pictures().background->drawBottom();
    if (scenery && floor.style) {
        // Created on first use and kept; the floor's present style is passed in each frame, so a
        // style change needs no new object.
        if (!pictures().motes) pictures().motes = std::make_shared<displayobjects::AmbientMotes>();
        pictures().motes->draw(*floor.style, lumenkit::Core::gettimer(),
                               displayobjects::Statusbar::HEIGHT);
    }
    // The grotto needs a step of its own before the map picture is drawn; the other styles do
    // their composing below.
    if (floor.style == elements::FloorStyle::GROTTO) floor.precompose();
    if (pictures().overworldgrid) pictures().overworldgrid->draw();
    if (scenery) pictures().background->drawTop();
    if (pictures().statusbar) pictures().statusbar->draw(player().get());
    if (!s.disablebutton && Screen::state().enabledisplay_metaui) {
        Art::getbutton("dungeonbutton").draw();
        if (Rules::state().remix) Art::getbutton("rulesbutton").draw();
    }
    floor.compose();
    drawfigure(floor);
    drawrules(floor);
    elements::FloorView::labels(floor);
    drawarrow(floor);
}

} // namespace

std::string Dungeon::buttonlabel() {
    if (Rules::state().monstermode) return "Party";
    const auto p = player();
    if (p && p->layout == elements::EquipmentLayout::SPELLBOOK) return "Spellbook";
    if (p && p->layout == elements::EquipmentLayout::DECK) return "Deck";
    return "Equipment";
}

// One timer serves both directions: opacity is 0.7 at delay 0, 0.35 at 0.075 and 0 from 0.15 on.
// Walking pushes the delay up, which fades the arrow out; standing counts it down, which brings
// the arrow back.
double Dungeon::steparrow(double dt, bool moving) {
    double& delay = state().locationarrow_delay;
    if (moving)
        delay = delay < ARROWFADE ? delay + dt : 1.5 / BuildConfig::state().speed;
    else if (delay > 0)
        delay -= dt;
    // The last step down may overshoot; a delay below 0 would push the opacity above 0.7.
    if (delay < 0) delay = 0;
    return delay < ARROWFADE ? 0.7 * (ARROWFADE - delay) / ARROWFADE : 0.0;
}

void Dungeon::init() {
    state().dontrestartmusic = false;
    reset();
}

void Dungeon::reset() {
    state().forcescenechange = false;
    screeninit();
    // The screen is built first even in testing mode, as changescene then takes it down again by
    // the usual path.
    if (!Title::state().testingmode) return;
    audio::AudioControl::play("stopallmusic");
    if (const dyn::Class* editor = SceneSwitch::find("states.Editormode")) changescene(*editor);
}

// Builds the pictures for the current floor, so the floor index must already be right. The status
// bar, rule bar and player sprite are made anew on each call, while an existing map picture is
// kept.
void Dungeon::screeninit() {
    State& s = state();
    s.forcescenechange = false;
    const FloorPtr floor = currentfloor();
    // Without a floor or a style the previous background stays in place.
    if (floor && floor->style)
        pictures().background = Art::getanimatedoverworldbackground(*floor->style);
    pictures().statusbar = std::make_shared<displayobjects::Statusbar>(1.0);
    if (pictures().remixbar) pictures().remixbar->dispose();
    pictures().remixbar = std::make_shared<displayobjects::RemixBar>();
    // Callers wanting a new map must reset overworldgrid beforehand, as descend and rebuildscreen
    // do.
    if (floor && !pictures().overworldgrid) {
        pictures().overworldgrid = std::make_shared<displayobjects::OverworldGrid>();
        pictures().overworldgrid->generate(*floor, floor->camerax, floor->cameray);
    }
    // Disposed and cleared before loading, so without a player no old figure is left behind.
    if (pictures().playersprite) pictures().playersprite->dispose();
    pictures().playersprite.reset();
    if (const auto p = player())
        pictures().playersprite = displayobjects::PlayerOverworld::load(
            lumenkit::S::lowercase(p->name), Art::getplayeroverworldatlas(*p));
    s.disableinput = s.disablebutton = false;
    s.locationarrow_delay = 0;
    Art::initdisplayobjects();
    if (const auto record = runsave()) record->updatedata();
}

// Updates first, then handles the buttons, then draws. The local shared pointer keeps the floor
// alive for the whole frame, whatever its own update does to the run.
void Dungeon::update() {
    State& s = state();
    Screen::startupdate();
    const FloorPtr floor = currentfloor();
    if (!floor) return;
    if (pictures().background) pictures().background->update();
    floor->update();
    if (!partymodefigure() && pictures().playersprite) pictures().playersprite->update();
    // The floor's update may have led to changescene, which has already taken this screen's
    // objects down; going on would show and draw them again.
    if (s.forcescenechange) return;
    // Cleared after the floor's update, so a value set earlier still holds while the floor
    // updates.
    s.disableinput = false;
    buttons();
    Screen::endupdate();
    fitwindow();
    Screen::startrender();
    draw(*floor);
    // Labels drawn above may leave another alignment, which would carry over into later text.
    lumenkit::Text::align() = lumenkit::Text::LEFT;
    Screen::endrender();
}

// Takes the objects off the screen but keeps them in MapPictures; freeing is left to dispose. It
// works on the current floor, so it has to run before the index moves.
void Dungeon::decompose() {
    auto& pictures = elements::MapPictures::current();
    if (pictures.overworldgrid) pictures.overworldgrid->remove();
    if (const FloorPtr floor = currentfloor()) floor->decompose();
    if (pictures.background) pictures.background->remove();
    if (pictures.motes) pictures.motes->remove();
    if (pictures.statusbar) pictures.statusbar->remove(player().get());
    if (pictures.remixbar) pictures.remixbar->remove();
    if (pictures.playersprite) pictures.playersprite->remove();
    Art::clearupdisplayobjects();
}

void Dungeon::rebuildscreen() {
    auto& pictures = elements::MapPictures::current();
    if (pictures.overworldgrid) pictures.overworldgrid->dispose();
    // Emptied so that screeninit generates the map afresh with the new style instead of keeping
    // the old one.
    pictures.overworldgrid.reset();
    decompose();
    screeninit();
}

void Dungeon::changescene(const dyn::Class& next) {
    // Set before anything is removed: an update still under way sees it after the floor's update
    // and stops there. reset and screeninit clear it when this screen is built again.
    state().forcescenechange = true;
    decompose();
    FadeControl::removeall();
    SceneSwitch::to(next);
}

} // namespace states
