// The floor's nodes on the dungeon screen, and its connector grid: drawn by the view
// through the hooks the screens install.
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/FloorViewHooks.h"

namespace elements {

namespace {

void draw(const FloorViewHooks::Draw FloorViewHooks::*which, Floor& floor) {
    const auto& hook = FloorViewHooks::current().*which;
    if (hook) hook(floor);
}

} // namespace

void Floor::precompose() { draw(&FloorViewHooks::precompose, *this); }

void Floor::compose() { draw(&FloorViewHooks::compose, *this); }

void Floor::decompose() { draw(&FloorViewHooks::decompose, *this); }

void Floor::regenerategrid() { draw(&FloorViewHooks::regenerategrid, *this); }

void Floor::debugrender() {
    if (!nodes.empty()) GraphNode::drawdebug();
}

} // namespace elements
