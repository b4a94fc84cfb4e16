#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the run rules do to the current dungeon, the player's cards, shops and rewards.
// Until the map, the shops and the fighters exist these parts do nothing; their
// subsystems install the real work here.
class RulesWorldStandin {
public:
    struct State {
        std::function<void()> switchtofinderskeepers;
        std::function<void()> mixedupshops;
        std::function<void()> makeallequipmentbig;
        std::function<void()> switchtoitllbefine;
        void reset() { *this = State(); }
    };
    static State& state();

    template <class F, class... A>
    static void run(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
};
