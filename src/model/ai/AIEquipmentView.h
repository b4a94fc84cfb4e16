#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace ai {

struct AIEquipment;
class AIFighterView;

// A simulated card as card scripts see it by name ("ai.AIEquipment"). The real card
// behind it is not reachable from scripts: the look-ahead must not change the fight.
class AIEquipmentView : public dyn::Reflected {
public:
    AIEquipmentView(std::shared_ptr<AIFighterView> owner, int card)
        : owner_(std::move(owner)), card_(card) {}
    AIEquipment& card() const;
    const std::shared_ptr<AIFighterView>& owner() const { return owner_; }
    int index() const { return card_; }
    std::string toString() const override;
    static const dyn::Class& reflection();

private:
    std::shared_ptr<AIFighterView> owner_;
    int card_;
};

} // namespace ai
