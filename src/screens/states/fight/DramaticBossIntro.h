#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedBackground;
}
namespace elements {
class Fighter;
}

namespace states {

// The boss's title card before the last floor: the heading, the boss and its name slide in,
// the boss speaks, and a click goes on to the floor.
class DramaticBossIntro : public GameScreen<DramaticBossIntro> {
public:
    enum Step : std::int32_t { NOTSTARTED = 0, SLIDINGIN = 1, WAITING = 2, LEAVING = 3 };
    struct Point {
        double x = 0, y = 0;
    };
    struct State {
        std::shared_ptr<elements::Fighter> enemy;
        std::int32_t state = NOTSTARTED;
        // The heading's, the boss's and the name's slide offsets.
        std::array<Point, 3> position{};
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.DramaticBossIntro".
    static const dyn::Class& reflection();

    // Builds the card: the boss centred, everything off screen.
    static void reset();
    static void screeninit();
    static void update();
    static void decompose();
    // Starts the slide-in; called by the first frame.
    static void slidein();
    // A click once the boss has spoken: everything slides out and the floor follows.
    static void leave();
};

} // namespace states
