#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dyn/ClassBuilder.h"
#include "dyn/Value.h"

namespace elements {
class Smith;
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

    // The grids of an anvil or copy shop: both active, laid out for upgrading, refilled.
    static void opengrids();
    // What the grids report under the pointer is found anew every frame.
    static void clearhover();
    // The grids' cards and a card still dragged are freed.
    static void disposegrids();

    // The operations the anvil and the copy shop answer by name besides the scene's own.
    template <class S>
    static dyn::ClassBuilder<S>& smithoperations(dyn::ClassBuilder<S>& b) {
        return b
            .staticMethod(
                "open",
                [](const std::string& type, dyn::Value smith) {
                    S::open(type, std::dynamic_pointer_cast<elements::Smith>(smith.instancePtr()));
                })
            .staticMethod("upgradecost", [] { return S::upgradecost(); });
    }
};

} // namespace states
