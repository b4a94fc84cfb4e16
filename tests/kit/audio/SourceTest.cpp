/*
 * Plays generated sine tones on a loopback device and judges sources by the loudness of what is
 * rendered. Audio advances as the tests render it, while ends and loop restarts are handled when
 * Source::update polls. Each test opens the device in SetUp and closes it in TearDown, so sources
 * are created in between.
 */
#include "kit/audio/Source.h"

#include <gtest/gtest.h>

#include "kit/audio/Device.h"
#include "support/kit/Loopback.h"

using kit::audio::Buffer;
using kit::audio::Device;
using kit::audio::Source;
using kit::audio::Vector4;
using testsupport::render;
using testsupport::sine;

namespace {

class SourceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Device::openLoopback(testsupport::RATE)); }
    void TearDown() override { Device::close(); }

    static std::shared_ptr<Source> playing(double seconds, int channels = 1) {
        auto source = Source::create(Buffer::create(sine(seconds, channels)));
        EXPECT_NE(source, nullptr);
        source->play();
        return source;
    }
    static void pan(Source& source, double x) {
        // Keeps x * x + z * z = 1, so the source stays at distance 1 and only its direction
        // changes; x = -1 is fully left.
        source.setPosition(Vector4{x, 0, -std::sqrt(1 - x * x), 0});
    }
};

TEST_F(SourceTest, PlaysAtItsGainUntilTheEndIsPolled) {
    int completions = 0;
    auto source = playing(0.2);
    source->onComplete = [&] { ++completions; };
    const double full = render(100).both();
    EXPECT_GT(full, 0.1);
    source->setGain(0.5);
    // Lets the gain change take effect before measuring, so the ratio is not taken during the
    // transition.
    testsupport::settle();
    EXPECT_NEAR(render(50).both() / full, 0.5, 0.05);
    render(200);
    EXPECT_EQ(completions, 0); // the end is only noticed by the poll
    Source::update();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(source->playing());
    Source::update();
    EXPECT_EQ(completions, 1);
    EXPECT_LT(render(50).both(), 1e-4);
}

TEST_F(SourceTest, BadGainsAndPitchesAreKeptSafe) {
    auto source = playing(0.3);
    // NaN is stored as gain 0, so it silences the source instead of reaching the output.
    source->setGain(std::nan(""));
    EXPECT_EQ(source->gain(), 0);
    testsupport::settle();
    EXPECT_LT(render(50).both(), 1e-4);
    EXPECT_GT(source->setPitch(0), 0);
    EXPECT_GT(source->setPitch(-2), 0);
    EXPECT_EQ(source->setPitch(1.5), 1.5);
}

TEST_F(SourceTest, PanningIsHeardForMonoAndStereoFiles) {
    for (int channels : {1, 2}) {
        auto left = playing(0.5, channels);
        pan(*left, -1);
        testsupport::settle();
        const auto l = render(100);
        EXPECT_GT(l.left, 4 * l.right) << channels << " channels";
        pan(*left, 1);
        testsupport::settle();
        const auto r = render(100);
        EXPECT_GT(r.right, 4 * r.left) << channels << " channels";
        // The tone lasts 500 ms, so without this its rest could sound into the next pass.
        left->stop();
    }
}

TEST_F(SourceTest, CountedLoopsReplayFromTheOffset) {
    int completions = 0;
    auto source = Source::create(Buffer::create(sine(0.1)));
    source->loops = 2;
    source->offset = 50;
    source->onComplete = [&] { ++completions; };
    source->play();
    // From offset 50 a 100 ms tone has 50 ms left. Each pass hears 20 ms, renders 60 more to run
    // past the end, and polls. Two loops mean three plays, and only the last one completes.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(render(20).both(), 0.1) << i;
        render(60);
        Source::update();
    }
    EXPECT_EQ(completions, 1);
    EXPECT_LT(render(50).both(), 1e-4);
}

TEST_F(SourceTest, EndlessLoopsNeverComplete) {
    int completions = 0;
    auto source = Source::create(Buffer::create(sine(0.05)));
    source->loops = Source::kEndless;
    source->onComplete = [&] { ++completions; };
    source->play();
    for (int i = 0; i < 5; ++i) {
        render(40);
        Source::update();
    }
    EXPECT_EQ(completions, 0);
    EXPECT_GT(render(40).both(), 0.1);
}

TEST_F(SourceTest, AFilterOnTheDirectPathCanSilence) {
    ASSERT_TRUE(Device::hasEfx()) << "OpenAL Soft always has EFX";
    auto source = playing(0.5);
    auto filter = kit::audio::Filter::create(kit::audio::Filter::Kind::LOWPASS);
    // Zero gain on the direct path mutes the source without touching its own gain.
    filter->set(0, 0);
    source->useFilter(filter);
    testsupport::settle();
    EXPECT_LT(render(50).both(), 1e-3);
    source->removeFilter();
    testsupport::settle();
    EXPECT_GT(render(50).both(), 0.1);
}

TEST_F(SourceTest, ClosingTheDeviceLeavesObjectsHarmless) {
    auto source = playing(0.5);
    Device::close();
    source->setGain(1);
    source->play();
    EXPECT_EQ(source->currentTime(), 0);
    Source::update();
    // With no device open, rendering yields no samples.
    EXPECT_EQ(Device::render(10).size(), 0u);
    ASSERT_TRUE(Device::openLoopback(testsupport::RATE));
}

} // namespace
