#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/dungeon/ShopScreen.h"

namespace dyn {
class Class;
}
namespace elements {
class Collectible;
class Equipment;
class ItemContainer;
class Smith;
} // namespace elements

namespace states {

// The anvil: one card of the equipped grid or the backpack is upgraded, free, once per
// visit, beside a preview of its upgrade. The chatty anvil's smith speaks on the first
// visit; a map anvil is emptied once it was used.
class Blacksmith : public ShopScreen<Blacksmith> {
public:
    using SmithPtr = std::shared_ptr<elements::Smith>;
    using GridPtr = std::shared_ptr<elements::ItemContainer>;

    static constexpr double EQUIPMENTX = 2138, BACKPACKX = 2037, EQUIPMENTMID = 2750;
    static constexpr double BUTTONRISE = 460;
    static constexpr const char* BACKDROP = "blacksmith";
    static constexpr ShopScene::Keeper KEEPER{"Ned", "chat_ned", {600, 1150}};

    // The scene's buttons: 0 "Ok", 1 "Upgrade", 2 "Backpack" or "Equipment", 3 "Exit", 4 the
    // greyed "Upgrade"; its text fields: 0 "Equipment upgraded!", 1 "Cannot upgrade".
    struct State : ShopScene {
        // "shop", "levelup" or "shop_finale".
        std::string type;
        SmithPtr smith;
        // "equipment" or "backpack": the grid cards are picked from.
        std::string upgradefrom = "equipment";
        // Upgrades made this visit; the screen allows one.
        std::int32_t numbought = 0;
        // The x of the comparison's centre line.
        double upgradeposition = EQUIPMENTMID;
        // The selected card as it would be upgraded; dropped when the selection changes.
        std::shared_ptr<elements::Equipment> upgradedversion;
        // The smith's line untranslated (empty: no speech box) and its translated pieces.
        std::string blacksmithtext;
        std::vector<std::string> blacksmithtext_split;
        // A press this frame that was no button's: the selection goes once the grids drew.
        bool deselectrequest = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Blacksmith".
    static const dyn::Class& reflection();

    static void open(const std::string& type, const SmithPtr& smith);
    static void pickblacksmithtext(const std::string& type, const SmithPtr& smith);
    static std::int32_t upgradecost();
    // The grid of the current mode and its selected card.
    static GridPtr grid();
    static std::shared_ptr<elements::Collectible> selected();
    // Whether the selected card can be upgraded: it has an upgrade, and a card growing tall
    // has a place once its own cells are free, in its grid or, from the equipped grid, in
    // the backpack.
    static bool canupgrade();
    // The "Upgrade" click: false, with nothing changed, when canupgrade says no.
    static bool upgrade();
    static void deselectequipment();
    // The upgraded card shown beside the chosen one is freed.
    static void droppreview();
    static void switchtobackpackmode();
    static void switchtoequipmentmode();
    // The completion of "Ok" and "Exit" once a card was upgraded and the screen is black; a
    // map anvil is emptied. The exit without an upgrade is reequipandleave.
    static void leaveafterupgrading();

    // Every entry builds the screen anew: its reset does it.
    static void init() { reset(); }
    static void reset();
    static void screeninit();
    static void update();
    static void decompose();

private:
    static const std::shared_ptr<elements::Equipment>& preview();
    static GridPtr tallplace(const elements::Collectible& card);
    static bool widgets();
    static void buttons();
    static void drawanvil();
    static void drawcards();
    static void speech();
};

} // namespace states
