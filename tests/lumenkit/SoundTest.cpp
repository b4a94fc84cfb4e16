/*
 * Checks sound playback by name: pooling, stopping, muting, master volume and the typing sound.
 * Sound::play takes an Audio instance from a shared pool, and stopping or reaching the end gives
 * it back, so totalinuse shows how many are busy. Several tests also render the mixed output and
 * measure its level, because the state alone would not show what is heard.
 */
#include "lumenkit/Sound.h"

#include <gtest/gtest.h>

#include "dyn/Class.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Input.h"
#include "lumenkit/Text.h"
#include "support/lumenkit/SoundFixture.h"
#include "BuildPaths.h"

using lumenkit::Audio;
using lumenkit::Sound;

namespace {

class SoundTest : public testsupport::SoundFixture {
protected:
    // Hands a key-down event straight to Input, without a window or an event queue.
    static void type(std::uint32_t key, std::uint32_t character) {
        kit::app::Event e;
        e.type = kit::app::EventType::KeyDown;
        e.keyCode = key;
        e.charCode = character;
        lumenkit::Input::handlekeydown(e);
    }
};

TEST_F(SoundTest, ThePoolHandsOutInOrderAndSwapsOnReturn) {
    auto& pool = Sound::state().audiopool;
    ASSERT_EQ(pool.audiolist.size(), 64u);
    auto a = pool.get(), b = pool.get(), c = pool.get();
    EXPECT_EQ(pool.totalinuse, 3);
    // Instances in use fill the front of the list. Returning a (index 0) swaps it with the last
    // one in use, c (index 2), then lowers the count from 3 to 2; both poolid values have to
    // follow the swap.
    pool.recycle(a);
    EXPECT_EQ(pool.audiolist[0], c);
    EXPECT_EQ(pool.audiolist[1], b);
    EXPECT_EQ(pool.audiolist[2], a);
    EXPECT_EQ(c->poolid, 0);
    EXPECT_EQ(a->poolid, 2);
    EXPECT_EQ(pool.totalinuse, 2);
    pool.recycle(a); // given back twice: counts stay
    EXPECT_EQ(pool.totalinuse, 2);
    // The next free instance is the one at index totalinuse, here 2, where a was put.
    EXPECT_EQ(pool.get(), a);
    // Three are in use, and 62 more calls make 65, one more than the pool began with, so it has to
    // grow by one.
    for (int i = 3; i < 65; ++i) pool.get();
    EXPECT_EQ(pool.audiolist.size(), 65u);
    EXPECT_EQ(pool.audiolist[64]->poolid, 64);
    EXPECT_TRUE(Sound::state().audiolist.audiolist.empty()); // pool instances stay out of the list
}

TEST_F(SoundTest, PlayStopAndIsplayingByNameInAnyCase) {
    addsound("tone", 1.0);
    addsound("other", 1.0);
    Sound::play("TONE");
    Sound::play("other");
    EXPECT_TRUE(Sound::isplaying("Tone"));
    EXPECT_GT(testsupport::render(50).both(), 0.1);
    Sound::stop("toNE");
    EXPECT_FALSE(Sound::isplaying("tone"));
    EXPECT_TRUE(Sound::isplaying("other"));
    EXPECT_EQ(Sound::state().audiopool.totalinuse, 1);
    Sound::stop();
    EXPECT_EQ(Sound::state().audiopool.totalinuse, 0);
    testsupport::settle();
    EXPECT_LT(testsupport::render(50).both(), 1e-4);
}

TEST_F(SoundTest, APlaybackThatEndsGoesBackToThePool) {
    addsound("blip", 0.05);
    Sound::play("blip");
    EXPECT_EQ(Sound::state().audiopool.totalinuse, 1);
    // Nobody calls stop: running the frames past the end of this short sound is what returns the
    // instance.
    frames(6);
    EXPECT_EQ(Sound::state().audiopool.totalinuse, 0);
}

TEST_F(SoundTest, MissingSoundsAreReportedAndNothingPlays) {
    // A missing name gives false, null or 0, and play() must not leave a pool instance marked as
    // in use.
    EXPECT_FALSE(Sound::load("nosuchsound"));
    EXPECT_EQ(Sound::getaudio("nosuchsound"), nullptr);
    Sound::play("nosuchsound");
    EXPECT_FALSE(Sound::isplaying("nosuchsound"));
    EXPECT_EQ(Sound::length("nosuchsound"), 0);
    EXPECT_EQ(Sound::state().audiopool.totalinuse, 0);
}

// By name as in C++: a load without a volume adjustment keeps the sound at full volume.
TEST_F(SoundTest, LoadByNameDefaultsToNoVolumeAdjustment) {
    lumenkit::Data::state().reset();
    lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(
        std::string(ROLLMIRE_FIXTURES) + "/lumenkit/install"));
    lumenkit::Data::initassets();
    const dyn::Class& cls = Sound::reflection();
    // Only the name is passed, so the volume and the offset have to come from the defaults of the
    // reflected calls. The results are stored under the lower-case key "tone".
    const std::vector<dyn::Value> name = {dyn::Value("Tone")};
    EXPECT_TRUE(cls.callStatic("load", name).asBool());
    EXPECT_EQ(Sound::state().soundvolumeadjustment.at("tone"), 1.0);
    cls.callStatic("offset", name);
    EXPECT_EQ(Sound::state().soundoffsetindex.at("tone").x, 0);
    lumenkit::Data::state().reset();
}

TEST_F(SoundTest, OffsetAppliesToLaterInstances) {
    addsound("tone", 2.0);
    Sound::offset("Tone", 1.5);
    // The offset is read when an instance is made, so it has to be set before getaudio().
    auto audio = Sound::getaudio("tone");
    EXPECT_EQ(audio->soundoffset.x, 1.5);
}

TEST_F(SoundTest, MuteSilencesWhatIsHeardAndUnmuteRestoresIt) {
    addsound("tone", 2.0);
    Sound::play("tone");
    const double before = testsupport::render(50).both();
    EXPECT_GT(before, 0.1);
    Sound::set_mute(true);
    testsupport::settle();
    EXPECT_LT(testsupport::render(50).both(), 1e-4);
    // A sound started while muted is silent too, and its own volume is untouched.
    Sound::play("tone", 0, false, 0.8);
    frames(1);
    testsupport::settle();
    EXPECT_LT(testsupport::render(50).both(), 1e-4);
    Sound::set_mute(false);
    testsupport::settle();
    // Louder than before, because the sound started while muted is now heard along with the first.
    EXPECT_GT(testsupport::render(50).both(), before);
}

TEST_F(SoundTest, MasterVolumeReachesPooledInstancesOnly) {
    addsound("tone", 2.0);
    Sound::play("tone");
    // The only playback so far took the first pool entry; own is created outside the pool and has
    // to keep its volume of 1 and pan of 0.
    auto pooled = Sound::state().audiopool.audiolist[0];
    auto own = Audio::create("tone");
    own->play();
    Sound::set_volume(0.5);
    Sound::set_panning(-0.25);
    EXPECT_DOUBLE_EQ(pooled->currenttransform().volume, 0.5);
    EXPECT_DOUBLE_EQ(pooled->currenttransform().pan, -0.25);
    EXPECT_DOUBLE_EQ(own->currenttransform().volume, 1.0);
    EXPECT_DOUBLE_EQ(own->currenttransform().pan, 0.0);
}

TEST_F(SoundTest, TheTypingSoundPlaysForPrintableKeys) {
    addsound("key", 0.5);
    Sound::state().typingsound = "key";
    type(65, 65);
    EXPECT_TRUE(Sound::isplaying("key"));
    Sound::stop();
    // Character 9 is a control character, so it must not start the sound, unlike the printable 65
    // above.
    type(9, 9);
    EXPECT_FALSE(Sound::isplaying("key"));
    // The typed characters go into a buffer shared by the whole process, so it is emptied for
    // later tests.
    lumenkit::Text::inputbuffer().clear();
}

} // namespace
