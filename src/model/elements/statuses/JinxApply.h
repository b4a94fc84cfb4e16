#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dyn {
class Class;
}

namespace elements {

class Fighter;
class Jinx;

// The jinx countdown at a fighter's turn start and the play-out of the jinxes that fired:
// one at a time their cards slide in and out, their scripts run, and a fallen fighter ends
// the show.
class JinxApply {
public:
    struct State {
        // Fired jinxes still to show and run; the first is the one on show.
        std::vector<std::shared_ptr<Jinx>> jinxes;
        // "start", "start_withdelay", "draw", "checknext" or "end".
        std::string jinxstate = "end";
        // A play-out begun mid-turn, which the fight screen drives.
        bool midturnjinx = false;
        void reset() { *this = State(); }
    };
    static State& state();

    static void countdownjinxes(Fighter& f);
    // One step of the play-out; true when it is over.
    static bool executejinxes();
    static void drawjinxes();
    static void reset();

    static const dyn::Class& reflection();

private:
    static void beginshow(Jinx& j, bool withdelay);
    static void checknext();
};

} // namespace elements
