#pragma once

#include "dyn/Value.h"

namespace elements {
class GraphNode;
}

namespace utils {

// The run save's record of one map node, named by its position: its kind and whether it
// was visited.
class NodeState {
public:
    static dyn::Value nodeid(const elements::GraphNode& node);
    static dyn::Value from(const elements::GraphNode& node);
    // Sets only the node's visited mark and kind; a kind that is not a block type leaves
    // the node empty.
    static void apply(const dyn::Value& record, elements::GraphNode& node);
    // The position of a node record's id equals the node's, exactly.
    static bool names(const dyn::Value& id, const elements::GraphNode& node);
};

} // namespace utils
