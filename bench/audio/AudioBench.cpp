// Cost of the per-frame sound step with a busy mix, and decoding speed of our sounds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "audio/AudioChannels.h"
#include "audio/AudioControl.h"
#include "audio/RollmireSoundChannel.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/audio/AudioBuffer.h"
#include "kit/audio/Device.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Sound.h"

namespace {

// The buffer holds 16-bit mono samples, two bytes each, so tone(600) takes 600 * 22050 * 2 =
// 26,460,000 bytes. Filling with the byte 0x10 makes every sample 0x1010: a constant level that is
// not zero.
std::shared_ptr<kit::audio::AudioBuffer> tone(double seconds) {
    auto b = std::make_shared<kit::audio::AudioBuffer>();
    b->channels = 1;
    b->bitsPerSample = 16;
    b->sampleRate = 22050;
    b->data.assign(static_cast<std::size_t>(seconds * 22050) * 2, 0x10);
    return b;
}

// 64 effects from the pool, 8 sounds of their own fading, and a running tween on each of
// those 8, on the four volume channels; one step is the library's update with the front end's.
void BM_AudioUpdate(benchmark::State& state) {
    kit::log::Log::setCallback([](std::string_view) {});
    // Declared before the guard, so the clock is still alive when the guard is destroyed.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard(clock);
    kit::audio::Device::openLoopback(44100);
    lumenkit::Sound::init();
    audio::AudioControl::init();
    auto& library = lumenkit::Sound::state();
    // The sound goes into the library's tables by hand under the name that the play and create
    // calls below use, so it has to be there before them.
    library.soundassets["long"] = openfl::media::Sound::fromAudioBuffer(tone(600));
    library.soundvolumeadjustment["long"] = 1.0;
    for (int i = 0; i < 64; ++i) lumenkit::Sound::play("long", 0, true);
    std::vector<std::shared_ptr<lumenkit::Audio>> own;
    for (int i = 0; i < 8; ++i) {
        auto audio = lumenkit::Audio::create("long");
        audio->set_loop(true);
        audio->play(1e6); // a fade-in that lasts the whole run
        kit::tween::Tweens::Spec spec;
        spec.seconds = 1e6;
        // The setter captures a bare pointer and keeps nothing alive by itself; own holds the
        // sounds until the tweens have been cleared.
        auto* const a = audio.get();
        kit::tween::Tweens::shared().to(
            audio, {{"panning", [] { return -1.0; }, [a](double p) { a->set_panning(p); }, 1}},
            std::move(spec));
        own.push_back(audio);
    }
    for (auto _ : state) {
        // Time moves first, so that the tweens and the library both work on the new frame's time.
        clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
        lumenkit::Sound::update();
    }
    // Read before the teardown, while the channels of the run still exist.
    state.counters["playing"] = static_cast<double>(openfl::media::SoundChannel::playing());
    audio::AudioControl::state().reset();
    // The tweens go before own is emptied, because their setters point at those sounds.
    kit::tween::Tweens::shared().clear();
    audio::AudioChannels::state().reset();
    own.clear();
    lumenkit::Sound::state().reset();
    kit::audio::Device::close();
    kit::log::Log::reset();
}
BENCHMARK(BM_AudioUpdate)->Unit(benchmark::kMicrosecond);

void BM_DecodeOurOggFiles(benchmark::State& state) {
    // The paths are collected ahead of the timed loop, so walking the folder is not part of the
    // measured time.
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(ROLLMIRE_DATA) + "/soundstuff"))
        if (entry.path().extension() == ".ogg") files.push_back(entry.path().string());
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& file : files) {
            std::string error;
            auto buffer = kit::audio::AudioBuffer::fromFile(file, error);
            // This counts decoded data, not the size of the compressed files. A file that fails to
            // decode adds 0 bytes but still counts in the files counter.
            bytes += buffer != nullptr ? buffer->data.size() : 0;
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeOurOggFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
