#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kit/audio/Buffer.h"
#include "kit/audio/Effect.h"
#include "kit/audio/Filter.h"
#include "kit/audio/Vector4.h"

namespace kit::audio {

// One playback of a buffer on an OpenAL source. Loops are counted here; a count of
// kEndless or more loops for good on the source itself. The end of a playback is found by
// polling (update, once per frame), and onComplete is called from there.
class Source : public std::enable_shared_from_this<Source> {
public:
    static constexpr int kEndless = 1 << 30;
    static constexpr double kMinPitch = 1.0 / 1024;

    // Null when the buffer is null or its device is gone.
    static std::shared_ptr<Source> create(std::shared_ptr<Buffer> buffer);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    void play();
    void stop();
    // Frees the AL source; the object stays usable and silent.
    void dispose();
    bool playing() const { return playing_; }

    double gain() const { return gain_; }
    // Not-a-number and negative gains count as 0.
    void setGain(double gain);
    Vector4 position() const { return position_; }
    void setPosition(const Vector4& position);
    double pitch() const { return pitch_; }
    // Kept above 0; returns what was applied.
    double setPitch(double pitch);
    // Milliseconds played since the start offset.
    int currentTime() const;
    int setCurrentTime(int ms);

    // Where playback starts, in milliseconds; read by play.
    int offset = 0;
    // Repetitions after the first playback; read by play.
    int loops = 0;
    std::function<void()> onComplete;

    void useEffect(std::shared_ptr<Effect> effect);
    void removeEffect();
    void useFilter(std::shared_ptr<Filter> filter);
    void removeFilter();

    // Ends the playbacks that finished since the last call, in the order they started.
    static void update();
    static std::size_t live();

private:
    explicit Source(std::shared_ptr<Buffer> buffer) : buffer_(std::move(buffer)) {}
    unsigned id() const;
    void rewind();
    bool finished() const;
    void complete();
    static std::vector<std::weak_ptr<Source>>& registry();

    std::shared_ptr<Buffer> buffer_;
    std::shared_ptr<Effect> effect_;
    std::shared_ptr<Filter> filter_;
    unsigned id_ = 0;
    std::uint64_t generation_ = 0;
    double gain_ = 1;
    double pitch_ = 1;
    Vector4 position_;
    int loopsleft_ = 0;
    bool playing_ = false;
    bool listed_ = false; // in the registry update walks
};

} // namespace kit::audio
