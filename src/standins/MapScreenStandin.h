#pragma once

#include <memory>
#include <string>
#include <vector>

namespace elements {
class Fighter;
class GraphNode;
} // namespace elements

// The screen a map node opens until it exists: the fight (combat screens: states.Combat
// entered from the map). Each visit is recorded; a fight is won at once and the visited node
// left empty, as the screen does when it returns to the map.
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

    // The fight against the enemy, won: the node is emptied through Game.removeandclearfog.
    static void startcombat(const std::shared_ptr<elements::Fighter>& enemy,
                            const std::shared_ptr<elements::GraphNode>& node);

private:
    static void record(Visit visit);
};
