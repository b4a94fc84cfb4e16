/*
 * Keeps sound names newest first without duplicates: hearing "a" again turns b, a into a, b.
 */
#include "audio/SoundHistory.h"

#include <algorithm>

namespace audio {

void SoundHistory::heard(const std::string& name) {
    std::erase(fullaudiohistory, name);
    fullaudiohistory.insert(fullaudiohistory.begin(), name);
}

SoundHistory& SoundHistory::current() {
    static SoundHistory history;
    return history;
}

} // namespace audio
