#pragma once

#include <cstdint>
#include <memory>

#include "kit/audio/AudioBuffer.h"

namespace kit::audio {

// A decoded sound handed to OpenAL. OpenAL places only mono sounds in space, so a sound of
// two or more channels also gets a mono mix-down, made once, which positioned sources play.
class Buffer {
public:
    // Null when no device can be opened or OpenAL refuses the data.
    static std::shared_ptr<Buffer> create(std::shared_ptr<const AudioBuffer> data);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    const AudioBuffer& data() const { return *data_; }
    // The AL buffer a positioned source plays: the file itself when mono, else its mix-down.
    unsigned positioned();
    bool live() const;

private:
    Buffer() = default;
    static unsigned upload(const AudioBuffer& pcm);
    static AudioBuffer mixdown(const AudioBuffer& pcm);

    std::shared_ptr<const AudioBuffer> data_;
    unsigned mono_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace kit::audio
