/*
 * Keeps heard names newest first; a repeated name moves to the front.
 */
#include "audio/SoundHistory.h"

#include <algorithm>

namespace audio {

void SoundHistory::heard(const std::string& name) {
    std::erase(fullaudiohistory, name);
    fullaudiohistory.insert(fullaudiohistory.begin(), name);
}

} // namespace audio
