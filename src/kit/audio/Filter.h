#pragma once

#include <cstdint>
#include <memory>

namespace kit::audio {

// An EFX filter on a source's direct path. Without EFX it exists but changes nothing.
class Filter {
public:
    enum class Kind { LOWPASS, HIGHPASS, BANDPASS };

    static std::shared_ptr<Filter> create(Kind kind);
    ~Filter();
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    Kind kind() const { return kind_; }
    // Overall gain, and the gain of the band the kind cuts (high for low-pass, low for
    // high-pass; band-pass uses both): 0 to 1.
    void set(double gain, double bandgain = 1.0);
    unsigned id() const;

private:
    explicit Filter(Kind kind) : kind_(kind) {}
    Kind kind_;
    unsigned id_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace kit::audio
