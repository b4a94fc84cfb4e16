/*
 * Shares one Sound per name among its users and counts them. Each get must be matched by one
 * remove, and the last remove closes the sound. Decoded buffers in preloaded are kept apart from
 * these counts: neither remove nor removeall drops them, so a later load of the same name can use
 * them again.
 */
#include "audio/SoundFilesPool.h"

#include "audio/AudioControl.h"
#include "kit/log/Log.h"
#include "lumenkit/Sound.h"

namespace audio {

namespace {

void trace(const std::string& line) {
    if (SoundFilesPool::state().debug) kit::log::Log::trace(line);
}

} // namespace

std::shared_ptr<openfl::media::Sound> SoundFilesPool::get(const std::string& name) {
    auto& pool = state().pool;
    if (auto it = pool.find(name); it != pool.end()) {
        trace("Reusing pool for " + name);
        it->second.count += 1;
        return it->second.sound;
    }
    auto sound = load(name);
    trace("Adding to pool " + name);
    // A failed load is stored as null too, so later calls return null without decoding again until
    // the entry is removed.
    pool[name] = Entry{sound, 1};
    return sound;
}

std::shared_ptr<const kit::audio::AudioBuffer> SoundFilesPool::decode(const std::string& name) {
    const auto& paths = AudioControl::state().soundpaths;
    auto path = paths.find(name);
    // The name must have been registered in soundpaths first.
    if (path == paths.end()) return nullptr;
    std::string error;
    auto data = kit::audio::AudioBuffer::fromFile(AudioControl::filepath(path->second), error);
    if (data == nullptr) kit::log::Log::trace(error);
    return data;
}

bool SoundFilesPool::preload(const std::string& name) {
    auto& preloaded = state().preloaded;
    if (preloaded.contains(name)) return true;
    auto data = decode(name);
    // A failure is not remembered, so the next call tries the file again.
    if (data == nullptr) return false;
    preloaded[name] = std::move(data);
    return true;
}

std::shared_ptr<openfl::media::Sound> SoundFilesPool::load(const std::string& name) {
    auto& preloaded = state().preloaded;
    auto ready = preloaded.find(name);
    auto data = ready != preloaded.end() ? ready->second : decode(name);
    if (data == nullptr) return nullptr;
    auto sound = openfl::media::Sound::fromAudioBuffer(std::move(data));
    // get_length is in milliseconds, the index in seconds: 2500 becomes 2.5.
    lumenkit::Sound::state().soundlengthindex[name] = sound->get_length() / 1000.0;
    return sound;
}

void SoundFilesPool::remove(const std::string& name) {
    auto& pool = state().pool;
    auto it = pool.find(name);
    if (it == pool.end()) return;
    it->second.count -= 1;
    if (it->second.count > 0) return;
    trace("Removing from pool " + name);
    if (it->second.sound != nullptr) it->second.sound->close();
    pool.erase(it);
}

void SoundFilesPool::removeall() {
    // Closes every sound whatever its count.
    for (auto& [name, entry] : state().pool)
        if (entry.sound != nullptr) entry.sound->close();
    state().pool.clear();
}

} // namespace audio
