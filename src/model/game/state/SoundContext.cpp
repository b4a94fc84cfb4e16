/*
 * Gathers the sound states in one SoundParts object, which reset returns to their start part by
 * part. The audio classes reach their own part through the accessors defined at the end, by way of
 * the current context.
 */
#include "game/state/SoundContext.h"

#include "audio/AudioChannels.h"
#include "audio/AudioControl.h"
#include "audio/SoundAssets.h"
#include "audio/SoundFilesPool.h"
#include "audio/SoundGenerator.h"
#include "audio/SoundHistory.h"

struct SoundParts {
    audio::AudioControl::State audiocontrol;
    audio::SoundAssets::State soundassets;
    audio::AudioChannels::State audiochannels;
    audio::SoundFilesPool::State soundfilespool;
    // SoundHistory is itself the state, with no nested State, and its accessor is called current()
    // instead of state().
    audio::SoundHistory soundhistory;
    audio::SoundGenerator::State soundgenerator;
};

SoundContext::SoundContext() = default;

// Each part is reset in place, so references to it still lead to the same member; a new part needs
// a line here too.
void SoundContext::reset() {
    SoundParts& p = parts();
    p.audiocontrol.reset();
    p.soundassets.reset();
    p.audiochannels.reset();
    p.soundfilespool.reset();
    p.soundhistory.reset();
    p.soundgenerator.reset();
}

audio::AudioControl::State& audio::AudioControl::state() {
    return SoundContext::current().parts().audiocontrol;
}
audio::SoundAssets::State& audio::SoundAssets::state() {
    return SoundContext::current().parts().soundassets;
}
audio::AudioChannels::State& audio::AudioChannels::state() {
    return SoundContext::current().parts().audiochannels;
}
audio::SoundFilesPool::State& audio::SoundFilesPool::state() {
    return SoundContext::current().parts().soundfilespool;
}
audio::SoundHistory& audio::SoundHistory::current() {
    return SoundContext::current().parts().soundhistory;
}
audio::SoundGenerator::State& audio::SoundGenerator::state() {
    return SoundContext::current().parts().soundgenerator;
}
