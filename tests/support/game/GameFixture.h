#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dyn/ClassBuilder.h"
#include "game/LocaleStandins.h"
#include "game/MyLocale.h"
#include "game/Symbol.h"
#include "dyn/Registry.h"
#include "game/ApplicationMain.h"
#include "game/BuildConfig.h"
#include "game/Game.h"
#include "game/Standins.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/FolderSource.h"

// A status as a fighter hands it out: its value.
struct FakeStatus : dyn::Reflected {
    std::int32_t value = 0;
};

// A fighter as the game state, cards and dice see it: a name, the player flag, hit points,
// statuses by type, the lists cards write to, script variables, and disposal counted.
struct FakeFighter : dyn::Reflected {
    std::string name;
    bool isplayer = false;
    int disposed = 0;
    std::int32_t hp = 20;
    std::string voice;
    std::string layout = "EQUIPMENT";
    std::int32_t equipmentused = 0;
    std::int32_t equipmentslotsleft = 0;
    dyn::ArrayPtr equipmenthistory = std::make_shared<dyn::Array>();
    dyn::ArrayPtr dicepool = std::make_shared<dyn::Array>();
    std::map<std::string, std::shared_ptr<FakeStatus>> statuses;
    std::map<std::string, std::int32_t> vars;

    void dispose() { ++disposed; }
    void give(const std::string& type, std::int32_t value) {
        statuses[type] = std::make_shared<FakeStatus>();
        statuses[type]->value = value;
    }
    bool hasstatus(const std::string& type) const { return statuses.count(type) > 0; }
    std::shared_ptr<FakeStatus> getstatus(const std::string& type) const {
        auto at = statuses.find(type);
        return at == statuses.end() ? nullptr : at->second;
    }
    void decrementstatus(const std::string& type) {
        auto at = statuses.find(type);
        if (at != statuses.end() && --at->second->value <= 0) statuses.erase(at);
    }
    void removestatus(const std::string& type) { statuses.erase(type); }
    std::int32_t getvar(const std::string& n) const { return vars.count(n) ? vars.at(n) : 0; }
    void setvar(const std::string& n, std::int32_t v) { vars[n] = v; }
    std::int32_t status(const std::string& type) const {
        return hasstatus(type) ? statuses.at(type)->value : 0;
    }
};

// Game, its switches and its stand-ins start clean on a clock that moves only when told;
// an install folder of the test's own serves the assets; log lines are captured.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registerfighter();
        Game::boot();
        BuildConfig::state().reset();
        Standins::state().reset();
        resetlocale();
        kit::app::Timers::shared().clear();
        ApplicationMain::state().reset();
        lumenkit::Debug::state().reset();
        install = std::filesystem::temp_directory_path() /
                  ("game_install_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(install);
        std::filesystem::create_directories(install);
        useinstall();
        previous =
            kit::log::Log::setCallback([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        kit::log::Log::setCallback(previous);
        kit::app::Timers::shared().clear();
        lumenkit::Data::state().reset();
        Standins::state().reset();
        resetlocale();
        BuildConfig::state().reset();
        ApplicationMain::state().reset();
        Game::boot();
        std::filesystem::remove_all(install);
    }

    static void resetlocale() {
        MyLocale::reset();
        Symbol::reset();
        LocaleStandins::state().reset();
    }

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

    // The fighter class by its real name until the fighters themselves are built.
    static void registerfighter() {
        if (dyn::Registry::global().find("elements.Fighter", dyn::Access::Host)) return;
        dyn::ClassBuilder<FakeStatus>("tests.FakeStatus")
            .field("value", &FakeStatus::value)
            .build();
        dyn::ClassBuilder<FakeFighter>("elements.Fighter")
            .field("name", &FakeFighter::name)
            .field("isplayer", &FakeFighter::isplayer)
            .field("hp", &FakeFighter::hp)
            .field("voice", &FakeFighter::voice)
            .field("layout", &FakeFighter::layout)
            .field("equipmentused", &FakeFighter::equipmentused)
            .field("equipmentslotsleft", &FakeFighter::equipmentslotsleft)
            .field("equipmenthistory", &FakeFighter::equipmenthistory)
            .field("dicepool", &FakeFighter::dicepool)
            .method("dispose", &FakeFighter::dispose)
            .method("hasstatus", &FakeFighter::hasstatus)
            .method("getstatus", &FakeFighter::getstatus)
            .method("decrementstatus", &FakeFighter::decrementstatus)
            .method("removestatus", &FakeFighter::removestatus)
            .method("getvar", &FakeFighter::getvar)
            .method("setvar", &FakeFighter::setvar)
            .build();
    }

    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::filesystem::path install;
    std::vector<std::string> lines;
    kit::log::Log::Callback previous;
};
