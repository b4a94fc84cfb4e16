#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "kit/audio/AudioBuffer.h"
#include "kit/audio/Device.h"

namespace testsupport {

// Loudness of a stretch of the loopback mix, per side (root mean square).
struct Level {
    double left = 0;
    double right = 0;
    double both() const { return std::max(left, right); }
};

inline Level level(const std::vector<float>& mix) {
    Level l;
    const std::size_t frames = mix.size() / 2;
    if (frames == 0) return l;
    for (std::size_t i = 0; i < frames; ++i) {
        l.left += mix[2 * i] * mix[2 * i];
        l.right += mix[2 * i + 1] * mix[2 * i + 1];
    }
    l.left = std::sqrt(l.left / frames);
    l.right = std::sqrt(l.right / frames);
    return l;
}

constexpr int RATE = 44100;

// Mixes the next milliseconds of sound and measures them.
inline Level render(double ms) {
    return level(kit::audio::Device::render(static_cast<int>(ms * RATE / 1000)));
}

// OpenAL glides to new gains and places over one mixing step: mix past the glide before
// measuring what a change did.
inline void settle() { kit::audio::Device::render(RATE / 40); }

// A sine at half volume as 16-bit PCM.
inline std::shared_ptr<kit::audio::AudioBuffer> sine(double seconds, int channels = 1,
                                                     double hz = 440, int rate = 22050) {
    auto b = std::make_shared<kit::audio::AudioBuffer>();
    b->channels = channels;
    b->bitsPerSample = 16;
    b->sampleRate = rate;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v =
            static_cast<std::int16_t>(16000 * std::sin(6.283185307179586 * hz * i / rate));
        for (int c = 0; c < channels; ++c) {
            b->data.push_back(static_cast<std::uint8_t>(v & 0xFF));
            b->data.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        }
    }
    return b;
}

} // namespace testsupport
