// The floor's nodes on the dungeon screen, and its connector grid: drawn by the view
// through the hooks the screens install.
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/FloorDrawingHooks.h"

namespace elements {

namespace {

void draw(const FloorDrawingHooks::Draw FloorDrawingHooks::*which, Floor& floor) {
    const auto& hook = FloorDrawingHooks::current().*which;
    if (hook) hook(floor);
}

} // namespace

void Floor::precompose() { draw(&FloorDrawingHooks::precompose, *this); }

void Floor::compose() { draw(&FloorDrawingHooks::compose, *this); }

void Floor::decompose() { draw(&FloorDrawingHooks::decompose, *this); }

void Floor::regenerategrid() { draw(&FloorDrawingHooks::regenerategrid, *this); }

void Floor::debugrender() {
    if (!nodes.empty()) GraphNode::drawdebug();
}

} // namespace elements
