/*
 * Gives a decoded sound an OpenAL buffer in mono, since OpenAL places only mono sounds in space.
 * The buffer is made on the first positioned() call and kept; a failed upload leaves 0 and is
 * tried again on the next call. The device generation noted in create() tells whether the id still
 * belongs to the open device; when it does not, the id is neither handed out nor deleted.
 */
#include "kit/audio/Buffer.h"

#include <AL/al.h>

#include "kit/audio/Device.h"

namespace kit::audio {

std::shared_ptr<Buffer> Buffer::create(std::shared_ptr<const AudioBuffer> data) {
    if (data == nullptr || data->channels < 1 || !Device::ensure()) return nullptr;
    std::shared_ptr<Buffer> buffer(new Buffer());
    buffer->data_ = std::move(data);
    buffer->generation_ = Device::generation();
    return buffer;
}

Buffer::~Buffer() {
    if (mono_ != 0 && live()) alDeleteBuffers(1, &mono_);
}

bool Buffer::live() const { return Device::isOpen() && generation_ == Device::generation(); }

unsigned Buffer::positioned() {
    if (!live()) return 0;
    if (mono_ == 0) mono_ = data_->channels == 1 ? upload(*data_) : upload(mixdown(*data_));
    return mono_;
}

unsigned Buffer::upload(const AudioBuffer& pcm) {
    if (pcm.data.empty() || pcm.channels != 1) return 0;
    // Clears any earlier error, so the check below sees only this upload's.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    const ALenum format = pcm.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    // alBufferData copies the samples, so the temporary mix made in positioned() may go
    // afterwards.
    alBufferData(id, format, pcm.data.data(), static_cast<ALsizei>(pcm.data.size()),
                 pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    return id;
}

// The average of all channels, as 16-bit samples.
AudioBuffer Buffer::mixdown(const AudioBuffer& pcm) {
    AudioBuffer mono;
    mono.channels = 1;
    mono.bitsPerSample = 16;
    mono.sampleRate = pcm.sampleRate;
    const std::size_t bytes = static_cast<std::size_t>(pcm.bitsPerSample / 8);
    const std::size_t frame = bytes * static_cast<std::size_t>(pcm.channels);
    if (bytes == 0 || frame == 0) return mono;
    const std::size_t frames = pcm.data.size() / frame;
    mono.data.resize(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < pcm.channels; ++c) {
            const std::uint8_t* p =
                pcm.data.data() + f * frame + static_cast<std::size_t>(c) * bytes;
            // 8-bit samples are unsigned around 128, so 128 becomes 0, 255 becomes 32512 and 0
            // becomes -32768 on the 16-bit scale.
            sum += bytes == 1 ? (p[0] - 128) * 256 : static_cast<std::int16_t>(p[0] | (p[1] << 8));
        }
        // Channels at 1000 and -500 average to 250, stored low byte first as FA 00.
        const auto v = static_cast<std::int16_t>(sum / pcm.channels);
        mono.data[2 * f] = static_cast<std::uint8_t>(v & 0xFF);
        mono.data[2 * f + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }
    return mono;
}

} // namespace kit::audio
