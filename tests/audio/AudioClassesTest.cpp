/*
 * Drives the audio classes by name through the registry, as a script would, and checks which
 * sounds were played and which names can be found.
 */
#include "audio/AudioClasses.h"

#include <gtest/gtest.h>

#include "dyn/Class.h"
#include "dyn/Registry.h"
#include "support/game/AudioFixture.h"

using V = dyn::Value;

namespace {

class AudioClassesTest : public testsupport::AudioFixture {};

TEST_F(AudioClassesTest, ScriptsPlayEventsAndSetVolumesByName) {
    // Has to come before the lookups, which search by registered name.
    audio::registerClasses();
    const dyn::Class* control = dyn::Registry::global().find("audio.AudioControl");
    ASSERT_NE(control, nullptr);
    std::vector<V> args{V("sizes"), V("large")};
    control->callStatic("play", args);
    // The one play call sets off two sounds, expected in this order.
    EXPECT_EQ(names(), (std::vector<std::string>{"impact/large", "sfx/click"}));
    control->setStatic("volume", V(0.5));
    // 0.5 is exact in binary, so a plain equality check will do.
    EXPECT_EQ(audio::AudioControl::get_volume(), 0.5);
    std::vector<V> raw{V("sfx/bell")};
    control->callStatic("playrawsound", raw);
    EXPECT_EQ(names().back(), "sfx/bell");
    // The converter writes files, so only the program itself reaches it.
    EXPECT_EQ(dyn::Registry::global().find("audio.ConvertOldFormat"), nullptr);
    EXPECT_NE(dyn::Registry::global().find("lumenkit.Music"), nullptr);
}

} // namespace
