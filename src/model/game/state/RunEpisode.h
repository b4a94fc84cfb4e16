#pragma once

#include <memory>

namespace elements::templates {
class EpisodeTemplate;
}

// The episode of the run in progress; the episode screen also points it at the one under
// the mouse.
class RunEpisode {
public:
    using EpisodePtr = std::shared_ptr<elements::templates::EpisodeTemplate>;

    struct State {
        EpisodePtr activeepisode;
        void reset() { *this = State(); }
    };
    static State& state();
};
