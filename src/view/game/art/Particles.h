#pragma once

#include <memory>
#include <string>

#include "game/art/ParticlePool.h"
#include "game/art/TextHopPool.h"

// The particle plug-in: its update runs after every scene update and its drawing at the end
// of every frame, above what the screen drew. A class of static members; state in State.
class Particles {
public:
    struct State {
        bool enabled = false;
        std::unique_ptr<ParticlePool> pool;
        std::unique_ptr<TextHopPool> texthoppool;
        void reset();
    };
    static State& state();

    static void enable();
    // Spawns one particle of a kind: "shorthoptext", "symbol", "test" or "text".
    static void create(double x, double y, int factor, const std::string& kind,
                       const std::string& text = "", int colour = 0);
    static void update();
    static void render();
    // Frees every live particle and hopping text; a screen's clean-up calls it.
    static void clear();
};
