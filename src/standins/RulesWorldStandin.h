#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace elements {
class Shop;
}

// What the run rules do to the current dungeon and the player's cards, and where they find
// the dungeon's shop shelves. Until the map and the fighters exist these parts do nothing;
// their subsystems install the real work here.
class RulesWorldStandin {
public:
    struct State {
        // The map's location hint starts over.
        std::function<void()> newrun;
        std::function<void()> switchtofinderskeepers;
        // The shelves of the current dungeon's shop nodes, visited or not, floors and nodes
        // in order.
        std::function<std::vector<std::shared_ptr<elements::Shop>>()> shops;
        void reset() { *this = State(); }
    };
    static State& state();

    template <class F, class... A>
    static void run(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
};
