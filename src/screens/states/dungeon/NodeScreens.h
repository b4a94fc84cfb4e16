#pragma once

namespace elements {
struct NodeAction;
}

namespace states {

// The floor screen's answer to a node's action: the screen it names opens on the node's
// content.
class NodeScreens {
public:
    static void open(const elements::NodeAction& action);
};

} // namespace states
