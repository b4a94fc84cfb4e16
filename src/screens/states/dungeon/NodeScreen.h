#pragma once

#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/NodeVisit.h"
#include "states/frontend/GameScreen.h"

namespace states {

// A screen the map opens on a node (a shop, the backpack, a find): it is built on entry and
// goes back to the map with the map's music, leaving the node as it was or emptied.
template <class S>
class NodeScreen : public GameScreen<S> {
public:
    // Entering builds the screen, then starts it from its reset; a later entry only resets.
    static void init() {
        S::screeninit();
        S::reset();
    }

    static void backtomap() {
        Game::endcombatmusic();
        S::changescene(Dungeon::reflection());
    }
    // The visited node and the one the figure stands on become empty on the way; with
    // movefigure the figure slides back onto it.
    static void leaveemptied(bool movefigure) {
        Game::endcombatmusic();
        NodeVisit::emptynode(movefigure);
        S::changescene(Dungeon::reflection());
    }
    // The visited node becomes empty; the figure stays where it stands.
    static void leaveandclear() {
        Game::endcombatmusic();
        Game::removeandclearfog();
        S::changescene(Dungeon::reflection());
    }
    // The player's equipment follows the grids first; a used node is emptied.
    static void reequipandleave(bool used = false) {
        Inventory::reequipplayer();
        if (used)
            leaveemptied(false);
        else
            backtomap();
    }

    // One frame: S::drawscenery, the update's widgets and input, then the render's drawing
    // and the resize. An update that left the screen returns false and ends the frame there.
    static void frame(bool (*update)(), void (*render)() = nullptr) {
        Screen::startupdate();
        S::drawscenery();
        if (!update()) return;
        Screen::endupdate();
        Screen::startrender();
        if (render) render();
        Screen::endrender();
        if (lumenkit::Gfx::onwindowresized()) S::localresize();
    }
};

} // namespace states
