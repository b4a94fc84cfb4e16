#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace ai {

struct AIDice;
class AIFighterView;

// A simulated die as card scripts see it by name ("ai.AIDice"): one die of a fighter's
// dice, or of one card's slots (card >= 0), reached through the fighter's view.
class AIDiceView : public dyn::Reflected {
public:
    AIDiceView(std::shared_ptr<AIFighterView> owner, int card, int index)
        : owner_(std::move(owner)), card_(card), index_(index) {}
    AIDice& die() const;
    std::string toString() const override;
    static const dyn::Class& reflection();

private:
    std::shared_ptr<AIFighterView> owner_;
    int card_;
    int index_;
};

} // namespace ai
