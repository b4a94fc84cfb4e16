#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "kit/audio/AudioBuffer.h"
#include "kit/audio/Buffer.h"
#include "openfl/events/EventDispatcher.h"
#include "openfl/media/ID3Info.h"
#include "openfl/media/SoundTransform.h"

namespace openfl::media {

class SoundChannel;

// One sound file decoded whole; each play starts a new channel over a new source.
class Sound : public openfl::events::EventDispatcher {
public:
    Sound() = default;
    static std::shared_ptr<Sound>
    fromAudioBuffer(std::shared_ptr<const kit::audio::AudioBuffer> data);
    // A sound with no data when the file cannot be decoded; error then names the file.
    static std::shared_ptr<Sound> fromFile(const std::string& path, std::string* error = nullptr);
    // The file is decoded at once, so the sound comes back ready: with no data when the
    // file cannot be decoded.
    static std::shared_future<std::shared_ptr<Sound>> loadFromFile(const std::string& path);
    // The first of the paths that decodes (one file in several formats).
    static std::shared_future<std::shared_ptr<Sound>>
    loadFromFiles(const std::vector<std::string>& paths);

    // Decodes the file now and then dispatches "complete", or "ioError" (the data stays).
    void load(const std::string& path);
    // A file's bytes (the first length of them): "complete" or "ioError".
    void loadCompressedDataFromByteArray(const std::vector<std::uint8_t>& bytes, int length);
    // Raw samples: 32-bit floats when format is "float", else 16-bit; kept as 16-bit.
    void loadPCMFromByteArray(const std::vector<std::uint8_t>& bytes, int samples = 0,
                              const std::string& format = "float", bool stereo = true,
                              double sampleRate = 44100);
    // Loading is never partial, so nothing moves these.
    int bytesLoaded = 0;
    int bytesTotal = 0;
    bool isBuffering = false;
    std::string url;
    ID3Info get_id3() const { return {}; }

    // Drops the decoded data; channels already playing go on.
    void close();
    // Whole milliseconds; 0 without data.
    int get_length() const;
    bool hasdata() const { return data_ != nullptr; }
    const std::shared_ptr<const kit::audio::AudioBuffer>& data() const { return data_; }

    // Null without data, when the mixer's registry is full or no device can play it.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const SoundTransform* sndTransform = nullptr);

private:
    void loaded(std::shared_ptr<const kit::audio::AudioBuffer> data);
    std::shared_ptr<const kit::audio::AudioBuffer> data_;
    std::shared_ptr<kit::audio::Buffer> buffer_; // made on the first play
};

} // namespace openfl::media
