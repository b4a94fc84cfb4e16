#pragma once

#include <memory>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class GraphNode;

// An anvil's or copy shop's record: its node and whether the smith has a line to say.
class Smith : public dyn::Reflected {
public:
    Smith() = default;
    static const dyn::Class& reflection();

    std::weak_ptr<GraphNode> node;
    // Set from outside; the anvil screen reads and clears it when it picks its line.
    bool chattyblacksmith = false;

    void setnode(const std::shared_ptr<GraphNode>& n) { node = n; }
};

} // namespace elements
