#include "kit/sys/BaseFolder.h"

#include <SDL2/SDL.h>

namespace kit::sys {

namespace {

struct State {
    std::string override;
    std::string cached;
    void reset() { *this = State(); }
};

State& state() {
    static State s;
    return s;
}

std::string platformFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return "./";
    std::string p = base;
    SDL_free(base);
    if (p.empty()) return "./";
    if (p.back() != '/') p += '/';
    return p;
}

}  // namespace

std::string BaseFolder::folder() {
    State& s = state();
    if (!s.override.empty()) return s.override;
    if (s.cached.empty()) s.cached = platformFolder();
    return s.cached;
}

std::string BaseFolder::dataFolder() { return folder() + "data/"; }

void BaseFolder::setFolder(const std::string& folder) {
    State& s = state();
    s.override = folder;
    if (!s.override.empty() && s.override.back() != '/') s.override += '/';
}

void BaseFolder::reset() { state().reset(); }

}  // namespace kit::sys
