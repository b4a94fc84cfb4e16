#pragma once

#include <memory>

#include "dyn/Value.h"

namespace elements {
class LevelUpReward;
class Shop;
} // namespace elements

namespace utils {

// The run save's record of one shop: its node's position and its reward cards in order.
class ShopState {
public:
    static dyn::Value reward(const elements::LevelUpReward& card);
    static std::shared_ptr<elements::LevelUpReward> toreward(const dyn::Value& record);
    static dyn::Value from(const elements::Shop& shop);
    // The shop's cards become the saved ones.
    static void apply(const dyn::Value& record, elements::Shop& shop);
};

} // namespace utils
