#include "kit/sys/Storage.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

std::string ensured(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) return "";
    return folder;
}

std::string defaultFolder() {
    const char* env = std::getenv(Storage::ENVIRONMENT);
    if (env != nullptr && *env != '\0') return withSlash(env);
    char* pref = SDL_GetPrefPath(Storage::ORGANISATION, Storage::APPLICATION);
    if (pref == nullptr) return "";
    std::string p = withSlash(pref);
    SDL_free(pref);
    return p;
}

}  // namespace

std::string Storage::folder() {
    State& s = state();
    if (s.cached.empty()) {
        s.cached = ensured(s.override.empty() ? defaultFolder() : s.override);
    }
    return s.cached;
}

std::string Storage::path(const std::string& name) { return folder() + name; }

void Storage::setFolder(const std::string& folder) {
    State& s = state();
    s.override = withSlash(folder);
    s.cached.clear();
}

void Storage::reset() { state().reset(); }

}  // namespace kit::sys
