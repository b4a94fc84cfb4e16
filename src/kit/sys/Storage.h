#pragma once

#include <string>

namespace kit::sys {

// The per-user folder where settings, progress and saves live. Its place comes from, in
// order: setFolder, the environment variable ROLLMIRE_STORAGE, SDL's preference path for
// ORGANISATION/APPLICATION. The folder is created on first use. Whoever writes into it
// first takes its lock, so that a second running copy of the program is told instead of
// writing beside the first.
class Storage {
public:
    static constexpr const char* ORGANISATION = "Fenwhistle";
    static constexpr const char* APPLICATION = "rollmire";
    static constexpr const char* ENVIRONMENT = "ROLLMIRE_STORAGE";
    static constexpr const char* LOCKFILE = "rollmire.lock";

    // The folder with a trailing '/'; empty when none can be had (then nothing persists).
    static std::string folder();
    // folder() + name.
    static std::string path(const std::string& name);
    // Use this folder from now on; the empty text goes back to the default.
    static void setFolder(const std::string& folder);
    // Holds the folder's lock for this process from now on; false with error filled when
    // there is no folder or another process holds it. Cheap once held.
    static bool lock(std::string* error = nullptr);
    // Lets the lock go and forgets the folder.
    static void reset();
};

} // namespace kit::sys
