#pragma once

#include <cstdint>
#include <memory>

namespace kit::audio {

// An EFX effect in its own auxiliary slot, fed by the sources that use it. Without EFX it
// exists but changes nothing.
class Effect {
public:
    enum class Kind { REVERB, ECHO };

    static std::shared_ptr<Effect> create(Kind kind);
    ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    Kind kind() const { return kind_; }
    // How much of the effect is heard, 0 to 1.
    void setGain(double gain);
    unsigned slot() const;

private:
    explicit Effect(Kind kind) : kind_(kind) {}
    Kind kind_;
    unsigned effect_ = 0;
    unsigned slot_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace kit::audio
