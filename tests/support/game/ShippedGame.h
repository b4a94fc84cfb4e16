#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/art/Particles.h"
#include "game/state/Game.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Random.h"
#include "lumenkit/Scene.h"
#include "BuildPaths.h"

// The shipped tables loaded into a clean game state, with the given random seed.
inline void loadshippedgame(int seed) {
    Gamedata::registerclasses();
    Gamedata::state().reset();
    Rules::reset();
    Particles::state().reset();
    kit::tween::Tweens::shared().clear();
    lumenkit::Random::set_seed(seed);
    std::string data = ROLLMIRE_DATA;
    lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(
        data.substr(0, data.size() - std::string("/data").size())));
    lumenkit::Data::initassets();
    Game::init();
    ::testing::internal::CaptureStdout();
    Gamedata::loadall();
    ::testing::internal::GetCapturedStdout();
}

// What a screen of the shipped game leaves: its scenes, tweens, timers, art and tables.
inline void clearshippedscreen() {
    lumenkit::Scene::state().reset();
    kit::tween::Tweens::shared().clear();
    kit::app::Timers::shared().clear();
    Art::state().reset();
    Gamedata::state().reset();
}
