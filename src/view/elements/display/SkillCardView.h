#pragma once

#include <memory>

namespace displayobjects {
class LumenkitSprite;
}

namespace elements {

class Equipment;
class Spell;

// The skill cards that draw more than a panel: the witch's spellbook (in the fight, in the
// viewers and offered for pick-up) and the inventor's gadget card, whose click uses a gadget.
class SkillCardView {
public:
    using CardPtr = std::shared_ptr<Equipment>;
    static void witchskillcard(const CardPtr& card, double x, double y, bool flashing);
    static void inventorywitchskillcard(const CardPtr& card, const std::shared_ptr<Spell>& spell);
    static void drawwitchpickup(double x, double y, const std::shared_ptr<Spell>& spell,
                                const CardPtr& card,
                                const std::shared_ptr<displayobjects::LumenkitSprite>& backing,
                                bool pickup);
    static void inventorskillcard(const CardPtr& card, bool flashing);
};

} // namespace elements
