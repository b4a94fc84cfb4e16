#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioControl.h"
#include "audio/SoundAssets.h"
#include "dyn/ClassBuilder.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "dyn/Registry.h"
#include "game/app/ApplicationMain.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "game/config/BuildConfig.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/RemixPublic.h"
#include "game/state/RunEpisode.h"
#include "game/ui/Screen.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/fight/LevelUpScreen.h"
#include "states/runsetup/Remixstate.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/log/Log.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/FolderSource.h"
#include "states/frontend/Credits.h"
#include "states/options/DebugSettings.h"
#include "states/runsetup/DoYouWantToContinue.h"
#include "states/frontend/Errorstate.h"
#include "states/frontend/LanguageSelection.h"
#include "states/frontend/LoadStuff.h"
#include "states/frontend/Title.h"
#include "states/options/TranslatorState.h"
#include "support/game/FreshContexts.h"
#include "support/game/PlayedSounds.h"

// A real fighter with test conveniences: twenty hit points, statuses given outright, and
// disposal counted (the game disposes fighters by name).
struct FakeFighter : elements::Fighter {
    FakeFighter() {
        hp = maxhp = 20;
        equipmenthistory = std::make_shared<dyn::Array>();
    }
    int disposed = 0;

    void countdispose() {
        ++disposed;
        dispose();
    }
    void give(const std::string& type, std::int32_t value) {
        removestatus(type);
        addstatus(type, value);
    }
    std::int32_t status(const std::string& type) const { return statusvalue(type); }
};

// Game, its switches and its stand-ins start clean on a clock that moves only when told;
// an install folder of the test's own serves the assets; log lines are captured.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registerfighter();
        freshgamecontexts();
        Game::boot();
        // The finale's party and boss outlive a run's fights, not a test.
        elements::ZizaRavaCommands::disable();
        elements::ZizaRavaCommands::state().reset();
        resetlocale();
        kit::app::Timers::shared().clear();
        lumenkit::Debug::state().reset();
        install = std::filesystem::temp_directory_path() /
                  ("game_install_" + std::to_string(::getpid()) + "_" + testfoldername());
        std::filesystem::remove_all(install);
        std::filesystem::create_directories(install);
        useinstall();
        // Whatever a test saves stays in its own folder.
        kit::sys::Storage::setFolder((install / "storage").string());
        previous =
            kit::log::Log::setCallback([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        kit::log::Log::setCallback(previous);
        kit::app::Timers::shared().clear();
        lumenkit::Data::state().reset();
        freshgamecontexts();
        resetlocale();
        Game::boot();
        kit::sys::Storage::reset();
        std::filesystem::remove_all(install);
    }

    // A parameterised test's name holds a slash, which would leave its parent folder behind.
    static std::string testfoldername() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    // A floor's start waits for its sounds: set once a descent started a floor.
    static bool floorstarting() { return audio::AudioControl::state().waitforevent; }
    static void forgetfloorstart() { audio::AudioControl::state().waitforevent = false; }

    // The locale's symbols also hold the framework's text locale.
    static void resetlocale() { Symbol::reset(); }

    // Writes a file below the install folder and indexes the folder again.
    void file(const std::string& path, const std::string& text = "x") {
        const auto full = install / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
        useinstall();
    }
    void useinstall() {
        lumenkit::Data::state().reset();
        lumenkit::Data::setinstallsource(
            std::make_shared<lumenkit::FolderSource>(install.string()));
        lumenkit::Data::initassets();
    }
    // In the log sink or in the framework's debug log.
    bool logged(const std::string& text) const {
        auto has = [&](const std::vector<std::string>& all) {
            return std::any_of(all.begin(), all.end(),
                               [&](const std::string& l) { return l.find(text) != l.npos; });
        };
        return has(lines) || has(lumenkit::Debug::state().history);
    }

    static std::shared_ptr<FakeFighter> fighter(const std::string& name, bool isplayer = false) {
        auto f = std::make_shared<FakeFighter>();
        f->name = name;
        f->isplayer = isplayer;
        return f;
    }

    // The real fighter class, and the test fighter as a kind of it.
    static void registerfighter() {
        elements::Fighter::registerclass();
        if (dyn::Registry::global().find("tests.FakeFighter", dyn::Access::Host)) return;
        dyn::ClassBuilder<FakeFighter>("tests.FakeFighter", &elements::Fighter::reflection())
            .method("dispose", &FakeFighter::countdispose)
            .build();
    }

    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::filesystem::path install;
    std::vector<std::string> lines;
    PlayedSounds soundlog{lines};
    kit::log::Log::Callback previous;
};
