#pragma once

#include <functional>

namespace dyn {
class Class;
}

namespace states {

// What the map's node screens share on their way out: the fade whose completion changes
// the scene, and emptying the node the player stands on.
class NodeVisit {
public:
    // A fade-out whose completion runs the step and then fades the new screen in.
    static void fadethen(std::function<void()> step);
    // The used node becomes empty; with movefigure the figure slides back onto it.
    static void emptynode(bool movefigure);
    // The player's equipment follows the grids, then the return music and the map.
    static void reequipandreturn(void (*changescene)(const dyn::Class&));
};

} // namespace states
