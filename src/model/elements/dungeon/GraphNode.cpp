/*
 * Places a node on the lattice, tests points against its cell, edits its links and describes it to
 * scripts. moveto() derives left and top from the position and overlap() reads only those two, so
 * writing x or y directly leaves the pointer test on the old cell. The links are plain pointers
 * that own nothing.
 */
#include "elements/dungeon/GraphNode.h"

#include <algorithm>
#include <cmath>

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/dungeon/FloorViewHooks.h"
#include "elements/templates/FighterTemplate.h"

namespace elements {

void GraphNode::moveto(double nx, double ny) {
    x = nx;
    y = ny;
    left = nx - std::fmod(nx, CELL);
    // For 700, 500 left is 480, which is column 1 and odd, so top is 500 - 20 - 240 = 240. In an
    // even column the same y gives 480.
    const bool odd = std::fmod(left / CELL, 2.0) == 1.0;
    top = ny - std::fmod(ny, CELL) - (odd ? CELL / 2 : 0);
}

void GraphNode::drawdebug() {
    throw dyn::Error("Drawdebug has not been ported to the new v0.11 system, and is not available");
}

bool GraphNode::overlap(double px, double py, double xoffset, double yoffset) const {
    const double tx = px - xoffset, ty = py - yoffset;
    return tx >= left && tx < left + CELL && ty >= top && ty < top + CELL;
}

bool GraphNode::linkedto(const GraphNode* other) const {
    return std::find(connections.begin(), connections.end(), other) != connections.end();
}

// Only this node's side is removed; a link from other back to this node stays. Without a link
// nothing happens.
void GraphNode::unlink(const GraphNode* other) {
    auto it = std::find(connections.begin(), connections.end(), other);
    if (it != connections.end()) connections.erase(it);
}

void GraphNode::update() {
    if (const auto& animate = FloorViewHooks::current().animatenode) animate(*this);
}

std::string GraphNode::toString() const {
    return "GraphNode(" + std::string(DungeonBlockTypes::name(type)) + ")";
}

const dyn::Class& GraphNode::reflection() {
    using N = GraphNode;
    static const dyn::Class& cls =
        dyn::ClassBuilder<N>("elements.GraphNode")
            .constructor<>()
            .field("visited", &N::visited)
            .field("x", &N::x)
            .field("y", &N::y)
            .field("xoff", &N::xoff)
            .field("yoff", &N::yoff)
            .field(
                "type", [](N& n) { return DungeonBlockTypes::toValue(n.type); },
                [](N& n, const dyn::Value& v) {
                    // A value that names no block type leaves the type as it was.
                    if (auto t = DungeonBlockTypes::fromValue(v)) n.type = *t;
                })
            .field("connections",
                   [](N& n) {
                       // Scripts get a newly built array, so adding to it or removing from it does
                       // not change the links.
                       dyn::Array out;
                       for (GraphNode* c : n.connections) out.push_back(c->self());
                       return dyn::Value::array(std::move(out));
                   })
            .field("heatmap", &N::heatmap)
            .field("enemytemplate", &N::enemytemplate)
            .field("enemyissuper", &N::enemyissuper)
            .field("enemysprite", &N::enemysprite)
            .field("enemyanimation", &N::enemyanimation)
            .field("item", &N::item)
            .field("separated", &N::separated)
            .method("moveto", &N::moveto)
            .method("overlap", &N::overlap)
            .defaults({dyn::Value(), dyn::Value(), dyn::Value(0.0), dyn::Value(0.0)})
            .build();
    return cls;
}

} // namespace elements
