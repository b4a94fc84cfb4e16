#include "audio/SoundGenerator.h"

namespace audio {

using lumenkit::Random;

std::int32_t SoundGenerator::int_(std::int32_t min, std::int32_t max) {
    Random::Divert divert(state().random);
    return Random::int_(min, max);
}

double SoundGenerator::float_(double min, double max) {
    Random::Divert divert(state().random);
    return Random::float_(min, max);
}

void SoundGenerator::seed(std::int32_t value) {
    Random::Divert divert(state().random);
    Random::set_seed(value);
}

void SoundGenerator::seedfresh() {
    // The stream has no fresh-seed sequence of its own: set_seed() asks the platform.
    Random::Divert divert(state().random);
    Random::set_seed();
}

} // namespace audio
