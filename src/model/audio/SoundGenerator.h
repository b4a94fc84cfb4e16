#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lumenkit/Random.h"

namespace audio {

// The random choices of the sound (which take of a line, which of the random sounds, a
// random volume, pitch or pan) draw from this stream, never from the game's: a fight
// plays out alike with or without sound files, in the game and in the simulators.
class SoundGenerator {
public:
    // A fixed start, so tests and headless replays hear the same takes; the program
    // reseeds it at start-up.
    static constexpr std::int32_t STARTSEED = 0x50D1CE;

    struct State {
        lumenkit::Random::State random{
            ._seed = STARTSEED, .steps = 0, .freshsequence = std::nullopt};
        void reset() { *this = State(); }
    };
    static State& state();

    // The game's generator operations with the same draw counts, on this stream.
    static std::int32_t int_(std::int32_t min, std::int32_t max);
    static double float_(double min, double max);
    template <class T>
    static std::vector<T>& shuffle(std::vector<T>& list);

    static void seed(std::int32_t value);
    // From the platform's random source, whatever the game's generator was seeded with.
    static void seedfresh();
};

template <class T>
std::vector<T>& SoundGenerator::shuffle(std::vector<T>& list) {
    lumenkit::Random::Divert divert(state().random);
    return lumenkit::Random::shuffle(list);
}

} // namespace audio
