/*
 * Guards the split between the random numbers spent on sound and those of the game. Sounds are
 * played through AudioControl and SoundEvent, and the tests then compare the step counters and
 * seeds of SoundGenerator with those of Random. A sound that drew from the game's stream would
 * change how a seeded game runs on.
 */
#include "audio/SoundGenerator.h"

#include <gtest/gtest.h>

#include <functional>

#include "audio/SoundEvent.h"
#include "support/game/AudioFixture.h"

using audio::AudioControl;
using audio::SoundGenerator;
using lumenkit::Random;

namespace {

class SoundGeneratorTest : public testsupport::AudioFixture {
protected:
    static std::uint64_t soundsteps() { return SoundGenerator::state().random.steps; }
    // Voice lines, one after another, with the history of takes forgotten first.
    static std::vector<std::string> voicelines(int n) {
        // Takes already heard could influence the next ones, so two lists are comparable only when
        // both start without a history.
        AudioControl::state().folderhistory.clear();
        std::vector<std::string> heard;
        for (int i = 0; i < n; ++i) {
            AudioControl::playvoice("val", "action");
            // The newest sound is the last one in playing().
            heard.push_back(playing().back()->settings.name);
        }
        return heard;
    }
};

TEST_F(SoundGeneratorTest, EverySoundChoiceDrawsItsOwnStreamAndLeavesTheGamesAlone) {
    struct Case {
        const char* what;
        std::function<void()> play;
        std::uint64_t sounddraws;
    };
    audio::SoundEvent hits("hits");
    for (const char* hit : {"hits/hit1", "hits/hit2", "hits/hit3"})
        hits.add("randomsound", {{"file", hit}});
    // The number is the exact count of draws: "randompick" needs one each for file, volume and
    // pan, while the old event's three random sounds cost the two steps of a shuffle.
    const Case cases[] = {
        {"a voice line's take", [] { AudioControl::playvoice("val", "action"); }, 1},
        {"a folder's take", [] { AudioControl::playrandomfromfolder("hits/"); }, 1},
        {"a raw sound by pattern", [] { AudioControl::playrawsound("coin"); }, 1},
        {"a random file, volume and pan", [] { AudioControl::play("randompick"); }, 3},
        {"a folder event", [] { AudioControl::play("hits"); }, 1},
        {"one of an old event's random sounds", [&hits] { hits.play(); }, 2},
    };
    const std::int32_t gameseed = *Random::get_seed();
    for (const auto& c : cases) {
        const auto before = soundsteps();
        const auto heard = names().size();
        c.play();
        EXPECT_EQ(soundsteps() - before, c.sounddraws) << c.what;
        // Without this, a case that played nothing could go unnoticed.
        EXPECT_GT(names().size(), heard) << c.what << ": nothing played";
    }
    EXPECT_EQ(Random::state().steps, 0u);
    // The game's next draw is the one it would have made without any sound.
    EXPECT_EQ(Random::gen32(), Random::step(gameseed));
}

TEST_F(SoundGeneratorTest, TheSoundSeedAloneDecidesTheTakes) {
    SoundGenerator::seed(7);
    Random::set_seed(1);
    const auto first = voicelines(8);
    SoundGenerator::seed(7);
    // The game seed changes from 1 to 999 while the sound seed stays 7, so equal takes show that
    // the game seed plays no part.
    Random::set_seed(999);
    EXPECT_EQ(voicelines(8), first);
    SoundGenerator::seed(8);
    EXPECT_NE(voicelines(8), first);
}

TEST_F(SoundGeneratorTest, AFreshSoundSeedTakesNothingFromASeededRunsFreshSeeds) {
    Random::fixfreshseeds(42);
    const auto sequence = Random::state().freshsequence;
    SoundGenerator::seedfresh();
    // The sequence that supplies fixed fresh seeds must not advance, or a seeded run would get
    // other seeds once sound had been started.
    EXPECT_EQ(Random::state().freshsequence, sequence);
    EXPECT_EQ(Random::state().steps, 0u);
    const auto seed = SoundGenerator::state().random._seed;
    ASSERT_TRUE(seed.has_value());
    EXPECT_GE(*seed, 1);
}

} // namespace
