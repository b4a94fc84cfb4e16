/*
 * Runs a floor's nodes through GraphNodeView in separate passes, so that no spot is drawn after a
 * neighbour's content graphic. Each pass adds the floor's camera to the node positions.
 */
#include "elements/display/FloorView.h"

#include "elements/display/GraphNodeView.h"
#include "elements/dungeon/Floor.h"
#include "game/state/Game.h"

namespace elements {

void FloorView::precompose(Floor& floor) {
    for (const auto& n : floor.nodes)
        GraphNodeView::drawprelayer(*n, floor.style, floor.camerax, floor.cameray);
}

void FloorView::compose(Floor& floor) {
    // Compared by address, so a null hover matches no node and every spot takes its plain look.
    const auto* hover = Game::ui().hovernode.get();
    const double cx = floor.camerax, cy = floor.cameray;
    for (const auto& n : floor.nodes)
        GraphNodeView::drawellipse(*n, floor.style, n.get() == hover, cx, cy);
    for (const auto& n : floor.nodes) GraphNodeView::drawfeaturegraphic(*n, cx, cy);
}

void FloorView::labels(Floor& floor) {
    const auto* hover = Game::ui().hovernode.get();
    for (const auto& n : floor.nodes)
        GraphNodeView::drawdetailstext(*n, n.get() == hover, floor.camerax, floor.cameray);
}

void FloorView::decompose(Floor& floor) {
    for (const auto& n : floor.nodes) GraphNodeView::decompose(*n);
}

} // namespace elements
