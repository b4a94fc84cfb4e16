#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class GraphNode;
class LevelUpReward;

// A shop node's shelf: up to three reward cards, each one's level its price in gold.
class Shop : public dyn::Reflected {
public:
    using RewardPtr = std::shared_ptr<LevelUpReward>;
    static constexpr std::size_t SHELFSIZE = 3;

    Shop() = default;
    static const dyn::Class& reflection();

    // Null (empty optional) once disposed.
    std::optional<std::vector<RewardPtr>> contents = std::vector<RewardPtr>();
    std::weak_ptr<GraphNode> node;
    // Set from outside; the shop screen shows a keeper's line once and clears it.
    bool chattyshopkeeper = false;

    // Takes the list and keeps three of a longer one, shuffled.
    void create(std::vector<RewardPtr> rewards);
    // Keeps three of a longer item list (the caller's list changes), substitutes names by
    // the run's rules, draws three prices when none are given.
    void createfromstrings(std::vector<std::string>& items,
                           const std::optional<std::vector<std::int32_t>>& prices);
    void setnode(const std::shared_ptr<GraphNode>& n) { node = n; }
    void dispose();

    // The run's rule changes: each equipment card of the shelf that rename gives a name is
    // disposed and replaced, at its place and price, by an equipment card of that name.
    using Rename = std::function<std::optional<std::string>(const LevelUpReward&)>;
    void replaceequipment(const Rename& rename);
    // Every equipment card offers its upgraded card (a "+" more on its name).
    void upgradeequipment();
    // Equipment cards named from take the name to.
    void substitute(const std::string& from, const std::string& to);
    // Each equipment card takes the last name of names, which it removes.
    void mixup(std::vector<std::string>& names);
};

} // namespace elements
