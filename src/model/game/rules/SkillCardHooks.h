#pragma once

#include <functional>
#include <memory>

namespace displayobjects {
class LumenkitSprite;
}
namespace elements {
class Equipment;
class Spell;
} // namespace elements

// The skill cards' drawing (elements/display/SkillCardView), which Game and its scripts
// name; the screens install it. An unset one draws nothing.
struct SkillCardHooks {
    using CardPtr = std::shared_ptr<elements::Equipment>;
    using SpellPtr = std::shared_ptr<elements::Spell>;
    std::function<void(const CardPtr&, double x, double y, bool flashing)> witchskillcard;
    std::function<void(const CardPtr&, const SpellPtr&)> inventorywitchskillcard;
    std::function<void(double x, double y, const SpellPtr&, const CardPtr&,
                       const std::shared_ptr<displayobjects::LumenkitSprite>& backing, bool pickup)>
        drawwitchpickup;
    std::function<void(const CardPtr&, bool flashing)> inventorskillcard;

    static SkillCardHooks& current();
};
