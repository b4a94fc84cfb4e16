#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedShopBackground;
class Button;
class Print;
} // namespace displayobjects
namespace elements {
class Collectible;
class Smith;
} // namespace elements

namespace states {

// The copy shop: one card picked from the equipped grid is copied into the backpack, free,
// once per visit. A map node is emptied once a copy was made; a reward visit may look into
// the backpack first.
class Copyshop : public GameScreen<Copyshop> {
public:
    using SmithPtr = std::shared_ptr<elements::Smith>;

    static constexpr double ROWRISE = 252;

    struct State {
        // "shop" from a map node, "levelup" from a reward or a bought copy.
        std::string type;
        // The node's anvil record; kept for the visit only.
        SmithPtr smith;
        // Copies made this visit; the screen allows one.
        std::int32_t numbought = 0;
        // 0 "Ok", 1 "Copy", 2 "Backpack", 3 "Leave", 4 the unavailable "Copy".
        std::array<std::shared_ptr<displayobjects::Button>, 5> button;
        // 0 the confirmation, 1 the instruction.
        std::array<std::shared_ptr<displayobjects::Print>, 5> textfield;
        std::shared_ptr<displayobjects::AnimatedShopBackground> background;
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
    // The completions of "Ok", "Backpack" and "Leave" once the screen is black.
    static void done();
    static void backpack();
    static void leave();

    static void init();
    static void reset();
    static void screeninit();
    static void update();
    static void localresize() {}
    static void decompose();
    static void changescene(const dyn::Class& next);

private:
    static void buttons();
    static void drawafter();
    static void drawbefore();
};

} // namespace states
