#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace elements::templates {
class RemixTemplate;
}

// The run's rule changes: the slots they fill and how many are usable.
class RunRemixes {
public:
    using RemixPtr = std::shared_ptr<elements::templates::RemixTemplate>;
    static constexpr std::int32_t SLOTS = 5;

    struct State {
        // The run's slots; an empty slot is null. Empty before the first run.
        std::vector<RemixPtr> remixes;
        bool hardmode = false;
        // Usable slots: 4, or 5 in hard mode.
        std::int32_t totalremixes = 4;
        void reset() { *this = State(); }
    };
    static State& state();

    static void resetfornewrun();
    static void sethardmode(bool flag);
    // The first empty usable slot, -1 when every usable slot is taken.
    static std::int32_t getfirstemptyslot();
};
