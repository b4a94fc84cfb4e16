#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "audio/AudioChannels.h"
#include "audio/AudioControl.h"
#include "audio/SoundAssets.h"
#include "game/state/Game.h"
#include "states/frontend/LoadStuff.h"
#include "states/options/Settings.h"
#include "audio/RollmireAudio.h"
#include "audio/SoundFilesPool.h"
#include "kit/app/Timers.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "support/lumenkit/SoundFixture.h"
#include "support/kit/TempFolder.h"
#include "support/game/FreshContexts.h"
#include "BuildPaths.h"

namespace testsupport {

namespace fs = std::filesystem;

// The audio front end started from a sound folder: the game's built sounds with the
// fixture tables, a file that does not decode, a stray file and an unknown table.
class AudioFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        kit::log::Log::setCallback([this](std::string_view line) { logged.emplace_back(line); });
        folder = std::make_unique<testsupport::TempFolder>("rollmire-audio");
        root = folder->path();
        const fs::path sounds = root / "soundstuff";
        fs::copy(fs::path(ROLLMIRE_DATA) / "soundstuff", sounds, fs::copy_options::recursive);
        for (const char* table :
             {"new_soundevents.json", "soundvolumes.json", "equipmentsounds.json"})
            fs::remove(sounds / table);
        const fs::path fixtures = fs::path(ROLLMIRE_FIXTURES) / "audio" / "soundstuff";
        for (const char* table :
             {"new_soundevents.json", "soundvolumes.json", "equipmentsounds.json", "notes.json"})
            fs::copy_file(fixtures / table, sounds / table);
        fs::copy_file(fixtures / "broken.ogg.bytes", sounds / "sfx" / "broken.ogg");
        fs::copy_file(fixtures / "readme.txt.bytes",
                      sounds / "voiceovers" / "val" / "action" / "readme.txt");
        lumenkit::Random::set_seed(12345);
        audio::SoundAssets::loadsounds(root.string());
    }
    void TearDown() override {
        freshgamecontexts();
        kit::tween::Tweens::shared().clear();
        kit::app::Timers::shared().clear();
        lumenkit::Random::state().reset();
        SoundFixture::TearDown();
        kit::log::Log::reset();
        folder.reset();
    }
    // Frames of 1/60 s with everything a frame runs for sound: timers, tweens, the mix, and
    // the library's update, which steps the front end too.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            kit::app::Timers::shared().runDue();
            kit::tween::Tweens::shared().update();
            kit::audio::Device::render(RATE / 60);
            // A frame as a screen brackets it: its start runs the game's sound step, the
            // library's step comes after the scene.
            audio::AudioControl::update();
            lumenkit::Sound::update();
        }
    }
    static const std::vector<std::shared_ptr<audio::RollmireAudio>>& playing() {
        return audio::AudioControl::state().currentaudios;
    }
    // The names of the sounds playing now, in the order they started.
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& sound : playing()) out.push_back(sound->settings.name);
        return out;
    }
    static double gain(const std::shared_ptr<audio::RollmireAudio>& sound) {
        return sound->audio->_soundchannel->source()->gain();
    }
    bool wasLogged(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<testsupport::TempFolder> folder;
    fs::path root;
    std::vector<std::string> logged;
};

} // namespace testsupport
