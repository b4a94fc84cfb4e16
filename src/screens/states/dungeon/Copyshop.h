#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "states/dungeon/ShopScreen.h"

namespace dyn {
class Class;
}
namespace elements {
class Collectible;
class Smith;
} // namespace elements

namespace states {

// The copy shop: one card picked from the equipped grid is copied into the backpack, free,
// once per visit. A map node is emptied once a copy was made; a reward visit may look into
// the backpack first. It has the anvil's scenery and neither keeper nor status bar.
class Copyshop : public ShopScreen<Copyshop> {
public:
    using SmithPtr = std::shared_ptr<elements::Smith>;

    static constexpr double ROWRISE = 252;
    static constexpr const char* BACKDROP = "blacksmith";

    // The scene's buttons: 0 "Ok", 1 "Copy", 2 "Backpack", 3 "Leave", 4 the unavailable
    // "Copy"; its text fields: 0 the confirmation, 1 the instruction.
    struct State : ShopScene {
        // "shop" from a map node, "levelup" from a reward or a bought copy.
        std::string type;
        // The node's anvil record; kept for the visit only.
        SmithPtr smith;
        // Copies made this visit; the screen allows one.
        std::int32_t numbought = 0;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.Copyshop".
    static const dyn::Class& reflection();

    static void open(const std::string& type, const SmithPtr& smith);
    static std::int32_t upgradecost();
    // The card a copy would be made of: the equipped grid's selection.
    static std::shared_ptr<elements::Collectible> selected();
    // Whether the backpack has a place for a copy of the selected card.
    static bool canCopy();
    // The "Copy" click: false, and nothing counted, when there is nothing to copy or no room.
    static bool copy();
    // The completions of "Ok" and "Backpack" once the screen is black; "Leave" is
    // reequipandleave.
    static void done();
    static void backpack();

    static void reset();
    static void screeninit();
    static void update();
    static void decompose();

private:
    static bool widgets();
    static void buttons();
    static void drawcopy();
    static void drawafter();
    static void drawbefore();
};

} // namespace states
