#pragma once

#include <map>
#include <memory>
#include <string>

#include "kit/audio/AudioBuffer.h"
#include "openfl/media/Sound.h"

namespace audio {

// Each sound file decoded once and shared by every playable sound of its name; the file
// is closed when its last user lets go. Files decoded ahead (a floor's sounds) wait in
// preloaded, so that playing them decodes nothing.
class SoundFilesPool {
public:
    struct Entry {
        std::shared_ptr<openfl::media::Sound> sound; // null when decoding failed
        int count = 0;
    };
    struct State {
        bool debug = false;
        std::map<std::string, Entry> pool;
        std::map<std::string, std::shared_ptr<const kit::audio::AudioBuffer>> preloaded;
        void reset() { *this = State(); }
    };
    static State& state();

    static std::shared_ptr<openfl::media::Sound> get(const std::string& name);
    static std::shared_ptr<openfl::media::Sound> load(const std::string& name);
    static void remove(const std::string& name);
    static void removeall();
    // Decodes a sound file ahead of its first play; false (logged) when it cannot be used.
    static bool preload(const std::string& name);

private:
    static std::shared_ptr<const kit::audio::AudioBuffer> decode(const std::string& name);
};

} // namespace audio
