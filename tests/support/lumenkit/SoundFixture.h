#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/audio/Device.h"
#include "lumenkit/Music.h"
#include "lumenkit/Sound.h"
#include "openfl/media/SoundChannel.h"
#include "openfl/media/SoundMixer.h"
#include "support/kit/Loopback.h"

namespace testsupport {

// A started sound library on a loopback device and a fake clock, with sine sounds that
// tests register by name.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit::audio::Device::openLoopback(RATE));
        lumenkit::Sound::init();
    }
    void TearDown() override {
        lumenkit::Music::state().reset();
        lumenkit::Sound::state().reset();
        openfl::media::SoundMixer::state().reset();
        kit::audio::Device::close();
    }
    static void addsound(const std::string& name, double seconds, int channels = 1) {
        auto& s = lumenkit::Sound::state();
        s.soundassets[name] = openfl::media::Sound::fromAudioBuffer(sine(seconds, channels));
        s.soundvolumeadjustment[name] = 1.0;
        s.soundoffsetindex[name] = {};
        s.soundlengthindex[name] = seconds;
    }
    // Frames of exactly 1/60 s: the clock moves, the mix advances, the library updates.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            kit::audio::Device::render(RATE / 60);
            lumenkit::Sound::update();
        }
    }
    void ms(int n) {
        clock.advanceMs(n);
        lumenkit::Sound::update();
    }

    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

} // namespace testsupport
