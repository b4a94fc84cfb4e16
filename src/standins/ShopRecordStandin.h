#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace elements {
class GraphNode;
}

// A shop node's stock until the shops exist (rewards and shops: elements.Shop): the item
// names and prices it was made with, its node and its talkative keeper.
struct ShopRecordStandin {
    std::vector<std::string> items;
    std::optional<std::vector<std::int32_t>> prices;
    bool chattyshopkeeper = false;
    std::weak_ptr<elements::GraphNode> node;
};
