#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the run rules do to the current dungeon and the player's cards. Until the map and the
// fighters exist these parts do nothing; their subsystems install the real work here.
class RulesWorldStandin {
public:
    struct State {
        std::function<void()> switchtofinderskeepers;
        void reset() { *this = State(); }
    };
    static State& state();

    template <class F, class... A>
    static void run(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
};
