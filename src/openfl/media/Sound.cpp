/*
 * Decodes audio into shared sample data and plays it. The load methods pass their result to
 * loaded, which swaps the data in and dispatches "complete", or keeps the old data and dispatches
 * "ioError"; the static loaders return a new Sound and dispatch nothing. play reuses one platform
 * buffer, while each successful call gets its own source and channel. Code that replaces data_
 * must also drop buffer_, or later plays would use the old samples.
 */
#include "openfl/media/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "openfl/media/SoundChannel.h"
#include "openfl/media/SoundMixer.h"

namespace openfl::media {

std::shared_ptr<Sound> Sound::fromAudioBuffer(std::shared_ptr<const kit::audio::AudioBuffer> data) {
    auto sound = std::make_shared<Sound>();
    sound->data_ = std::move(data);
    return sound;
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path, std::string* error) {
    std::string problem;
    auto data = kit::audio::AudioBuffer::fromFile(path, problem);
    if (error != nullptr) *error = problem;
    // The sound is made even when decoding fails, so callers test hasdata, not the pointer.
    return fromAudioBuffer(std::move(data));
}

namespace {

std::shared_future<std::shared_ptr<Sound>> ready(std::shared_ptr<Sound> sound) {
    std::promise<std::shared_ptr<Sound>> done;
    // The value is set before the future is handed out, so waiting on it returns at once.
    done.set_value(std::move(sound));
    return done.get_future().share();
}

} // namespace

std::shared_future<std::shared_ptr<Sound>> Sound::loadFromFile(const std::string& path) {
    return ready(fromFile(path));
}

std::shared_future<std::shared_ptr<Sound>>
Sound::loadFromFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto sound = fromFile(path);
        if (sound->hasdata()) return ready(std::move(sound));
    }
    // Reached when no path decodes or the list is empty; the future still holds a sound.
    return ready(fromAudioBuffer(nullptr));
}

void Sound::loaded(std::shared_ptr<const kit::audio::AudioBuffer> data) {
    if (data == nullptr) {
        dispatchEvent("ioError");
        return;
    }
    data_ = std::move(data);
    // Both members are settled before the event goes out, so a "complete" listener can call play
    // at once.
    buffer_.reset();
    dispatchEvent("complete");
}

void Sound::load(const std::string& path) {
    url = path;
    std::string error;
    loaded(kit::audio::AudioBuffer::fromFile(path, error));
}

void Sound::loadCompressedDataFromByteArray(const std::vector<std::uint8_t>& bytes, int length) {
    // The length is tested before the cast below, which would turn a negative one into a huge
    // count.
    if (bytes.empty() || length < 1) {
        dispatchEvent("ioError");
        return;
    }
    const auto n = std::min(bytes.size(), static_cast<std::size_t>(length));
    std::string error;
    loaded(kit::audio::AudioBuffer::fromMemory(
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n)),
        "sound bytes", error));
}

void Sound::loadPCMFromByteArray(const std::vector<std::uint8_t>& bytes, int,
                                 const std::string& format, bool stereo, double sampleRate) {
    auto data = std::make_shared<kit::audio::AudioBuffer>();
    data->channels = stereo ? 2 : 1;
    data->bitsPerSample = 16;
    data->sampleRate = static_cast<int>(sampleRate);
    if (format == "float") {
        // OpenAL takes 8- and 16-bit samples; floats are kept as 16-bit.
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            float f = 0;
            std::memcpy(&f, bytes.data() + i, 4);
            // Clamping keeps the result within 16 bits. 0.5 gives 16383.5, rounds to 16384
            // (0x4000) and is stored low byte first as 00 40.
            const auto v =
                static_cast<std::int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767));
            data->data.push_back(static_cast<std::uint8_t>(v & 0xFF));
            data->data.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        }
    } else {
        // An odd last byte is dropped: 7 bytes keep 6.
        data->data.assign(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2 * 2));
    }
    // A rate below 1 becomes null, which loaded answers with "ioError".
    if (data->sampleRate < 1) data = nullptr;
    loaded(std::move(data));
}

void Sound::close() {
    data_.reset();
    buffer_.reset();
}

int Sound::get_length() const { return data_ != nullptr ? data_->lengthms() : 0; }

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops,
                                          const SoundTransform* sndTransform) {
    if (data_ == nullptr || SoundMixer::state().__soundChannels.size() >= SoundMixer::MAXCHANNELS)
        return nullptr;
    if (buffer_ == nullptr || !buffer_->live()) buffer_ = kit::audio::Buffer::create(data_);
    auto source = kit::audio::Source::create(buffer_);
    if (source == nullptr) return nullptr;
    const SoundTransform t = sndTransform != nullptr ? sndTransform->clone() : SoundTransform();
    const SoundTransform& mixer = SoundMixer::get_soundTransform();
    source->offset = static_cast<int>(startTime);
    // A loops of 3 sets 2, while 0 and 1 leave the source's own default.
    if (loops > 1) source->loops = loops - 1;
    // Set before create, because start plays the source before it applies the transform.
    source->setGain(mixer.volume * t.volume);
    SoundChannel::place(*source, mixer.pan + t.pan);
    return SoundChannel::create(std::move(source), t);
}

} // namespace openfl::media
