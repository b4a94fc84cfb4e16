/*
 * Lets a test load game tables from a chosen folder and ask what the loading reported. Setup
 * renews the game's contexts before log capture begins; an install call then points lumenkit::Data
 * at a folder and reads its assets. Log lines and captured output answer one check, Gamedata's
 * load warnings another.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioControl.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "game/state/Game.h"
#include "game/data/Rules.h"
#include "game/data/Safetychecks.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Random.h"
#include "support/game/FreshContexts.h"
#include "BuildPaths.h"

// Loads tables from an install folder (one holding data/) and captures the log.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Gamedata::registerclasses();
        resetall();
        kit::log::Log::setCallback([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The log callback holds this fixture's address, so it is dropped first: a line logged
        // after the fixture is gone would write into a destroyed vector.
        kit::log::Log::reset();
        lumenkit::Data::setinstallsource(nullptr);
        lumenkit::Data::state().reset();
        resetall();
    }
    static void resetall() {
        freshgamecontexts();
    }
    // root holds data/text/...
    void install(const std::string& root) {
        lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(root));
        lumenkit::Data::initassets();
    }
    void installfixture(const std::string& name) {
        install(std::string(ROLLMIRE_FIXTURES) + "/gamedata/" + name);
    }
    // The shipped data, as copied beside the build.
    void installgame() {
        std::string data = ROLLMIRE_DATA;
        // Cuts the "/data" the path must end with, as install wants the folder above: "/b/data"
        // has 7 characters, less 5 leaves "/b".
        install(data.substr(0, data.size() - std::string("/data").size()));
    }
    // Runs f with standard output kept: the framework's debug log still writes there.
    template <class F>
    void quietly(F f) {
        ::testing::internal::CaptureStdout();
        f();
        printed += ::testing::internal::GetCapturedStdout();
    }
    // Output from quietly counts only once that call has returned, since printed is filled after
    // f.
    bool logged(const std::string& part) const {
        for (const std::string& l : log)
            if (l.find(part) != std::string::npos) return true;
        return printed.find(part) != std::string::npos;
    }
    bool warned(const std::string& part) const {
        for (const std::string& w : Gamedata::state().loadwarnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> log;
    std::string printed;
};
