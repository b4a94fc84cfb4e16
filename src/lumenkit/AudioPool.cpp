/*
 * Lends out Audio instances from one vector split at totalinuse. get takes the first free entry,
 * and recycle, called by Audio::set_free when a pooled sound ends, moves the returned one back
 * behind the split.
 */
#include "lumenkit/AudioPool.h"

#include "kit/log/Log.h"
#include "lumenkit/Audio.h"
#include "lumenkit/Sound.h"

namespace lumenkit {

AudioPool::AudioPool(int count) {
    for (int i = 0; i < count; ++i) append();
}

void AudioPool::append() {
    const bool before = Sound::state().addtopool;
    // While set, create leaves the instance off Sound's own list; the earlier value is put back
    // afterwards.
    Sound::state().addtopool = true;
    audiolist.push_back(Audio::create());
    Sound::state().addtopool = before;
    audiolist.back()->poolid = static_cast<int>(audiolist.size()) - 1;
}

std::shared_ptr<Audio> AudioPool::get() {
    if (totalinuse == static_cast<int>(audiolist.size())) append();
    return audiolist[static_cast<std::size_t>(totalinuse++)];
}

void AudioPool::check() const {
    for (std::size_t i = 0; i < audiolist.size(); ++i)
        if (audiolist[i]->poolid != static_cast<int>(i)) kit::log::Log::trace("Pool corruption!");
}

void AudioPool::recycle(const std::shared_ptr<Audio>& audio) {
    audio->dispose();
    check();
    const int id = audio->poolid;
    // An index past the split is already free, and recycling it again would lower the count twice.
    if (id < 0 || id >= totalinuse) return;
    if (totalinuse >= 1) {
        const auto last = static_cast<std::size_t>(totalinuse - 1);
        // With three in use, returning entry 0 swaps it with entry 2, renumbers both and leaves
        // two in use.
        std::swap(audiolist[static_cast<std::size_t>(id)], audiolist[last]);
        audiolist[static_cast<std::size_t>(id)]->poolid = id;
        audiolist[last]->poolid = static_cast<int>(last);
        check();
    }
    totalinuse -= 1;
}

void AudioPool::foreachaudio(const std::function<void(const std::shared_ptr<Audio>&)>& f) const {
    for (int i = totalinuse - 1; i >= 0; --i) {
        if (i < static_cast<int>(audiolist.size())) {
            auto audio = audiolist[static_cast<std::size_t>(i)];
            f(audio);
        }
    }
}

} // namespace lumenkit
