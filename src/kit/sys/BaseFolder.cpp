/*
 * Answers where the program sits by asking SDL once and keeping the answer in a process-wide
 * FolderChoice, which a folder set by hand overrides until it is cleared.
 */
#include "kit/sys/BaseFolder.h"

#include "kit/sys/FolderChoice.h"

#include <SDL2/SDL.h>

namespace kit::sys {

namespace {

FolderChoice& choice() {
    static FolderChoice c;
    return c;
}

std::string platformfolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return "./";
    std::string p = base;
    SDL_free(base);
    return p.empty() ? "./" : p;
}

} // namespace

std::string BaseFolder::folder() { return choice().get(platformfolder); }

std::string BaseFolder::dataFolder() { return folder() + "data/"; }

void BaseFolder::setFolder(const std::string& folder) { choice().set(folder); }

void BaseFolder::reset() { choice().reset(); }

} // namespace kit::sys
