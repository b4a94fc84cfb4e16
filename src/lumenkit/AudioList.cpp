/*
 * Holds sounds made outside the pool. remove only nulls a slot, which keeps indexes steady during
 * foreachaudio; cleanup shifts entries and belongs outside such a walk.
 */
#include "lumenkit/AudioList.h"

#include <algorithm>

#include "lumenkit/Audio.h"

namespace lumenkit {

void AudioList::add(std::shared_ptr<Audio> audio) { audiolist.push_back(std::move(audio)); }

std::shared_ptr<Audio> AudioList::get() {
    auto audio = Audio::create();
    // create may already have listed it, and a second entry would be visited twice.
    if (!contains(audio)) add(audio);
    return audio;
}

bool AudioList::contains(const std::shared_ptr<Audio>& audio) const {
    return std::find(audiolist.begin(), audiolist.end(), audio) != audiolist.end();
}

void AudioList::remove(const std::shared_ptr<Audio>& audio) {
    auto it = std::find(audiolist.begin(), audiolist.end(), audio);
    if (it == audiolist.end()) return;
    // The argument may refer to this very slot, so a copy is needed before it is nulled.
    auto keep = *it;
    *it = nullptr;
    keep->dispose();
}

void AudioList::cleanup() { std::erase(audiolist, nullptr); }

void AudioList::foreachaudio(const std::function<void(const std::shared_ptr<Audio>&)>& f) const {
    for (std::size_t i = 0; i < audiolist.size(); ++i) {
        auto audio = audiolist[i];
        if (audio != nullptr) f(audio);
    }
}

} // namespace lumenkit
