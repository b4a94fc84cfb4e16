#pragma once

#include <memory>

namespace elements {
class GraphNode;
}

// An anvil's or copy shop's record until the blacksmith exists (rewards and shops:
// elements.Smith): its node and its talkative smith.
struct SmithRecordStandin {
    bool chattyblacksmith = false;
    std::weak_ptr<elements::GraphNode> node;
};
