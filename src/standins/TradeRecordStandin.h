#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace elements {
class GraphNode;
}

// A trading post's offer until the trades exist (rewards and shops: elements.Trade): the
// wanted and offered names, the price and its node.
struct TradeRecordStandin {
    std::vector<std::string> wanted, offered;
    std::int32_t price = 0;
    std::weak_ptr<elements::GraphNode> node;
};
