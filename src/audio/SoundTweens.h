#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// Transitions of sound properties (volume, pan, pitch) with an exponential ease-out,
// stepped once per frame on the game clock. A new transition of the same property of the
// same object replaces the running one; a transition of an object that is gone ends.
class SoundTweens {
public:
    using Setter = std::function<void(double)>;

    struct Tween {
        std::weak_ptr<void> target;
        std::string property;
        double from = 0;
        double to = 0;
        double startms = 0;
        double durationms = 0;
        Setter set;
    };
    struct State {
        std::vector<Tween> running;
        void reset() { *this = State(); }
    };
    static State& state();

    static void tween(const std::shared_ptr<void>& target, const std::string& property, double from,
                      double to, double seconds, Setter set);
    static void update();
    static std::size_t count() { return state().running.size(); }
};

} // namespace audio
