/*
 * Finds walking routes over the floor's graph by flooding step counts out from the start and then
 * following them back from the target. The counts live in the nodes' heatmap, so each search
 * overwrites the last one's.
 */
#include <algorithm>

#include "elements/dungeon/Floor.h"
#include "game/state/Game.h"

namespace elements {

namespace {

// Both are below zero, so one test for heat of 0 or more finds the reached nodes.
constexpr std::int32_t BLOCKED = -1, UNREACHED = -2;

// The first neighbour, in link order, with the lowest reached heat; null when none.
GraphNode* coolest(const GraphNode& node) {
    GraphNode* best = nullptr;
    std::int32_t bestheat = 10000;
    for (GraphNode* n : node.connections)
        if (n != &node && n->heatmap >= 0 && n->heatmap < bestheat) {
            best = n;
            bestheat = n->heatmap;
        }
    return best;
}

} // namespace

void Floor::updateheatmap(GraphNode& start) {
    for (const NodePtr& node : nodes)
        node->heatmap = Game::checkcollidable(node->type) ? BLOCKED : UNREACHED;
    heatmapfill(start, 0);
}

void Floor::heatmapfill(GraphNode& node, std::int32_t value) {
    // Blocked nodes stop the flood because no step count is below -1. A reached node is entered
    // again only by a shorter way, which also ends loops.
    if (node.heatmap != UNREACHED && value >= node.heatmap) return;
    node.heatmap = value;
    for (GraphNode* n : node.connections) heatmapfill(*n, value + 1);
}

std::vector<GraphNode*> Floor::pathfind(GraphNode& from, GraphNode& to) {
    updateheatmap(from);
    std::vector<GraphNode*> path;
    // A target that is blocked or out of reach is still the goal when it adjoins the start;
    // otherwise the route ends at its coolest reached neighbour and reducedpath is set.
    if (to.heatmap < 0) {
        if (to.connections.empty()) return path;
        if (to.linkedto(&from)) return {&to};
        GraphNode* beside = coolest(to);
        if (!beside) return path;
        reducedpath = true;
        return pathfind(from, *beside);
    }
    // Runs backwards from the target, leaving the start out of the path; equal ends give an empty
    // one.
    for (GraphNode* at = &to; at != &from;) {
        GraphNode* next = coolest(*at);
        if (!next) break;
        path.push_back(at);
        at = next;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace elements
