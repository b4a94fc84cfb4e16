#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "elements/dungeon/Floor.h"

namespace elements::templates {
class EpisodeTemplate;
}

namespace elements {

// An episode's dungeon built headless, for tools and tests: the run's super-enemy rules
// from the episode, the seed, then Game::createdungeon. And a walk of a built floor from
// its start to its goal, every enemy in the way beaten: the stairs, or on the finale's
// last floor, which has none, Ziza Rava's node.
class EpisodeDungeon {
public:
    using EpisodePtr = std::shared_ptr<templates::EpisodeTemplate>;
    // By generator name ("warrior_1") or episode name; null when no episode has it.
    static EpisodePtr find(const std::string& name);
    // False when the dungeon could not be built.
    static bool build(const templates::EpisodeTemplate& episode, std::int32_t seed);

    struct Walk {
        bool arrived = false;
        std::int32_t steps = 0, fights = 0;
    };
    // The node a walk of the floor ends on; null when it has neither.
    static Floor::NodePtr goal(const Floor& floor);
    // Makes the floor the current one and clicks, through Floor.update on a fake clock, the
    // goal, or when it cannot be reached the first reachable enemy; the fight at the end
    // of a walk is won (its stand-in) and the clicking goes on until the goal is reached or
    // nothing can be reached any more.
    static Walk walk(Floor& floor);
    // Where a walk from the node goes next: the goal when a path leads there, else the
    // first enemy in node order a path reaches; null when neither can be reached.
    static GraphNode* nexttarget(Floor& floor, GraphNode& at);
    // The same walk's next node towards another node than the goal.
    static GraphNode* towards(Floor& floor, GraphNode& at, GraphNode& to);
    // A careful walk's next node: the first node in node order that the path reaches with
    // no fight on the way and that wanted accepts, else nexttarget.
    static GraphNode* nexttarget(Floor& floor, GraphNode& at,
                                 const std::function<bool(const GraphNode&)>& wanted);
};

} // namespace elements
