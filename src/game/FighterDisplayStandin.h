#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace elements {
class Fighter;
}

// What a hit or a heal shows on a fighter until fighters are drawn on screen (fighters and
// combat turns: elements.Fighter.tint, hplossparticle and symbolparticle): each call is
// kept in order as "NAME what argument", nothing is drawn.
class FighterDisplayStandin {
public:
    struct State {
        std::vector<std::string> shown;
        void reset() { *this = State(); }
    };
    static State& state();

    static void tint(const elements::Fighter& f, std::int32_t col, bool shake);
    static void hplossparticle(const elements::Fighter& f, std::int32_t amount);
    static void symbolparticle(const elements::Fighter& f, const std::string& symbol);
};
