#pragma once

#include <memory>
#include <string>
#include <vector>

namespace elements {
class Floor;
class GraphNode;
} // namespace elements

// The screen a map node opens until it exists: the finale party's shop (finale party mode:
// Shopstate's finale form). Each visit is recorded and the visited node left empty, as the
// screen does when it returns to the map.
class MapScreenStandin {
public:
    struct Visit {
        // The screen's class name, e.g. "Shopstate".
        std::string screen;
        // The opening variant: "open", "open_bear", "openmultiple", "upgrade" ...
        std::string mode;
        // The item or fighter named, when the screen gets one.
        std::string content;
        // The record handed over (a shop, trade or anvil), null when none.
        std::shared_ptr<const void> record;
    };
    struct State {
        std::vector<Visit> visits;
        void reset() { *this = State(); }
    };
    static State& state();

    // A node's screen, visited and closed: the floor clears the node.
    static void open(Visit visit, elements::Floor& floor, elements::GraphNode& node);

private:
    static void record(Visit visit);
};
