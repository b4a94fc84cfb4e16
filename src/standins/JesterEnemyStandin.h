#pragma once

#include <string>
#include <vector>

#include "dyn/Value.h"

// The jester enemy's card changes until the special enemies exist (special enemies:
// elements.JesterEnemy.startturn and endcombat): each call is kept, nothing changes.
class JesterEnemyStandin {
public:
    struct State {
        // "startturn NAME" or "endcombat", in call order.
        std::vector<std::string> calls;
        void reset() { *this = State(); }
    };
    static State& state();

    static void startturn(const dyn::InstancePtr& monster);
    static void endcombat();
};
