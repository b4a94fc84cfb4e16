#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "states/dungeon/NodeScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedBackground;
class Statusbar;
class TitledPanel;
} // namespace displayobjects
namespace elements {
class Collectible;
class ItemContainer;
} // namespace elements

namespace states {

// The backpack screen: cards dragged between the equipped grid and the backpack over the
// floor's scenery; "Back" re-equips the player from the grids. The drop target and the cell
// under the pointer are set by the grids while they draw.
class Backpack : public NodeScreen<Backpack> {
public:
    using CardPtr = std::shared_ptr<elements::Collectible>;
    using GridPtr = std::shared_ptr<elements::ItemContainer>;

    static constexpr double BUTTONX = 2350, BUTTONRISE = 192;

    struct State {
        // "dungeon", "blacksmith" or "copyshop": where "Back" leads.
        std::string returnscene;
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::shared_ptr<displayobjects::Statusbar> statusbar;
        // What the backpack is for, where a card pointed at shows large.
        std::shared_ptr<displayobjects::TitledPanel> guide;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Backpack".
    static const dyn::Class& reflection();

    // Before the scene switch: which grids show, where they stand, where "Back" leads.
    static void openequipment();
    static void openfromblacksmith();
    static void openfromcopyshop();
    static void openupgrade();
    // A released card lands on the drop cell or swaps with the card there (true), or goes
    // back to its own cell (false).
    static bool drop(const CardPtr& card);
    // The card held, else the one in the hot cell, drawn large over the equipped grid's
    // middle; a tall card stands higher so that it fits. False when no card shows.
    static bool drawpreview();
    // Without a card to show there, the map's backpack says what it is for in that place.
    static void drawguide();
    // Under the equipped grid, the hero's own card, which fights beside the grids' cards.
    static void drawowncard();
    // "Back" once the screen is black: a card still held goes home first, then the
    // player's equipment follows the grids.
    static void leave();

    static void reset();
    static void screeninit();
    static void drawscenery();
    static void update();
    static void decompose();

private:
    static bool widgets();
};

} // namespace states
