#pragma once

#include <memory>
#include <vector>

// The map node of a floor as the map connectors read it, until the dungeon map exists.
struct GraphNodeStandin {
    double x = 0, y = 0;
    std::vector<GraphNodeStandin*> connections;
};

// A floor as the map connectors read it: its style, its nodes and where its map is drawn.
struct FloorStandin {
    int style = 0;
    std::vector<std::unique_ptr<GraphNodeStandin>> nodes;
    int camerax = 0, cameray = 0;
    // Links two nodes both ways, once.
    static void connect(GraphNodeStandin& a, GraphNodeStandin& b) {
        a.connections.push_back(&b);
        b.connections.push_back(&a);
    }
};
