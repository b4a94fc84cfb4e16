/*
 * Turns the links between a floor's nodes into drawable line pieces. generate clears the former
 * pieces, picks the line style and walks each node's connections; addpieces chooses a direction
 * and addpiece builds the image. The created flag gates draw and dispose, so generate must run
 * before anything shows.
 */
#include "displayobjects/sprites/OverworldGrid.h"

#include <cmath>

#include "game/art/Art.h"
#include "game/ui/Pal.h"

namespace displayobjects {

void OverworldGrid::generate(const elements::Floor& floor, double ox, double oy) {
    dispose();
    // A floor without a style asks for -1, and a missing result becomes an empty prefix.
    linetype = Pal::getgridtiles(floor.style ? static_cast<int>(*floor.style) : -1).value_or("");
    pieces.clear();
    for (const auto& node : floor.nodes) addpieces(*node, ox, oy);
    created = true;
}

void OverworldGrid::addpieces(const elements::GraphNode& node, double ox, double oy) {
    for (const elements::GraphNode* n : node.connections) {
        // The midpoint is cut to a whole number before the offset is added: nodes at 3 and 6 give
        // 4.5, then 4, plus ox.
        const double mx = std::trunc((node.x + n->x) * 0.5) + ox;
        const double my = std::trunc((node.y + n->y) * 0.5) + oy;
        if (n->x == node.x)
            addpiece(mx, my, 0, linetype + "linevertical");
        else if ((n->x > node.x) == (n->y > node.y) && n->y != node.y)
            addpiece(mx, my, 1, linetype + "lineright");
        else if (n->y != node.y)
            addpiece(mx, my, 2, linetype + "lineleft");
    }
}

void OverworldGrid::addpiece(double x, double y, int kind, const std::string& name) {
    // Half a piece's drawn size, its middle on the link's: a slanted piece spans the gap
    // between two diagonal neighbours' spots along their line, where a short one stopped
    // short of both.
    static const double corner[3][2] = {{118, 152}, {168, 92}, {168, 92}};
    if (kind < 0 || kind > 2) return;
    auto piece = std::make_unique<DrawImage>();
    piece->show(x - corner[kind][0], y - corner[kind][1], name, Art::getspritesoverworldatlas(), 0);
    pieces.push_back(std::move(piece));
}

void OverworldGrid::draw() {
    if (!created) return;
    for (auto& p : pieces) {
        if (p->img) p->img->set_alpha(1);
        p->draw();
    }
}

void OverworldGrid::remove() {
    for (auto& p : pieces) p->remove();
}

void OverworldGrid::dispose() {
    if (!created) return;
    for (auto& p : pieces) p->dispose();
    pieces.clear();
    created = false;
}

} // namespace displayobjects
