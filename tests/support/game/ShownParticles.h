#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "elements/display/BattleVFX.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Particles.h"

// What the fighters have shown over themselves since the particles were last reset: each
// symbol as "[name]" (ten particles each, listed once), each floating text as written, and
// the battle effects a fighter plays instead.
namespace shownparticles {

inline std::vector<std::string> live(const ParticlePool* pool) {
    std::vector<std::string> out;
    if (!pool) return out;
    for (int i = 0; i < pool->totalinuse; ++i) {
        const std::string& t = pool->objlist[static_cast<std::size_t>(i)]->txt;
        if (out.empty() || out.back() != t) out.push_back(t);
    }
    return out;
}

inline std::vector<std::string> symbols() { return live(Particles::state().pool.get()); }
inline std::vector<std::string> texts() { return live(Particles::state().texthoppool.get()); }

inline bool has(const std::vector<std::string>& shown, const std::string& t) {
    return std::find(shown.begin(), shown.end(), t) != shown.end();
}

// The symbol shown over the fighter: its battle effect playing when it has one of that name,
// else the symbol's particles with the fighter tinted in its colour.
inline bool shownover(const elements::Fighter& f, const std::string& symbol) {
    if (f.battlevfx && elements::BattleVFX::issupported(symbol)) return f.battlevfx->isplaying();
    return has(symbols(), "[" + symbol + "]") && f.tinttime > 0;
}

} // namespace shownparticles
