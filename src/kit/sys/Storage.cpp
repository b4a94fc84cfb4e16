#include "kit/sys/Storage.h"

#include "kit/sys/FolderChoice.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kit::sys {

namespace {

FolderChoice& choice() {
    static FolderChoice c;
    return c;
}

std::string defaultfolder() {
    const char* env = std::getenv(Storage::ENVIRONMENT);
    if (env != nullptr && *env != '\0') return env;
    char* pref = SDL_GetPrefPath(Storage::ORGANISATION, Storage::APPLICATION);
    if (pref == nullptr) return "";
    std::string p = pref;
    SDL_free(pref);
    return p;
}

} // namespace

std::string Storage::folder() {
    const std::string& folder = choice().get(defaultfolder);
    std::error_code ec;
    if (folder.empty()) return "";
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec) ? folder : "";
}

std::string Storage::path(const std::string& name) { return folder() + name; }

void Storage::setFolder(const std::string& folder) { choice().set(folder); }

void Storage::reset() { choice().reset(); }

} // namespace kit::sys
