#include "openfl/media/Sound.h"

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
    return fromAudioBuffer(std::move(data));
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
    if (loops > 1) source->loops = loops - 1;
    source->setGain(mixer.volume * t.volume);
    return SoundChannel::create(std::move(source), t);
}

} // namespace openfl::media
