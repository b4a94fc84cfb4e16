#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

// One scripted turn of a special enemy: the cards it holds, the dice it rolls and the
// names of the turns that may follow. Its owner walks a list of them with walk().
class NonRandomTurn : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<NonRandomTurn>;

    NonRandomTurn() = default;
    // The lists are copied: later changes to the caller's lists do not reach the turn.
    NonRandomTurn(std::string state, std::vector<std::string> equipment,
                  std::vector<std::int32_t> dice, std::vector<std::string> nextturn = {},
                  std::vector<std::int32_t> nextturnodds = {});

    static Ptr make(std::string state, std::vector<std::string> equipment,
                    std::vector<std::int32_t> dice, std::vector<std::string> nextturn = {},
                    std::vector<std::int32_t> nextturnodds = {});

    bool changeequipment = false;
    std::vector<std::string> equipment;
    bool changedice = false;
    std::vector<std::int32_t> dice;
    std::vector<std::string> nextturn;
    // Weights, one per entry of nextturn; empty means every entry is equally likely.
    std::vector<std::int32_t> nextturnodds;
    std::string state;

    // The owner's getnextturn: the first turn when nothing is played yet, else the turn
    // named by a draw among the successors (the last of equal names); a name that matches
    // nothing keeps the current turn. Sets last and returns it.
    static Ptr walk(const std::vector<Ptr>& turnlist, Ptr& last);

    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements
