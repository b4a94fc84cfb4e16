// The floor's nodes on the dungeon screen, and its connector grid.
#include "displayobjects/OverworldGrid.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/Floor.h"
#include "game/state/Game.h"

namespace elements {

void Floor::precompose() {
    for (const NodePtr& n : nodes) n->drawprelayer(style, tileoffset, false, camerax, cameray);
}

void Floor::compose() {
    const auto* hover = Game::state().hovernode.get();
    for (const NodePtr& n : nodes)
        n->drawellipse(style, tileoffset, n.get() == hover, camerax, cameray);
    for (const NodePtr& n : nodes)
        n->drawfeaturegraphic(style, tileoffset, n.get() == hover, camerax, cameray);
    for (const NodePtr& n : nodes)
        n->drawdetailstext(style, tileoffset, n.get() == hover, camerax, cameray);
}

void Floor::decompose() {
    for (const NodePtr& n : nodes) n->decompose();
}

void Floor::regenerategrid() {
    auto& grid = elements::DungeonRun::state().overworldgrid;
    if (grid) grid->dispose();
    grid = std::make_shared<displayobjects::OverworldGrid>();
    grid->generate(*this, camerax, cameray);
}

void Floor::debugrender() {
    if (!nodes.empty()) GraphNode::drawdebug();
}

} // namespace elements
