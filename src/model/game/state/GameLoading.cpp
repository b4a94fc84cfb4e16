// The start-up's loading steps sit apart from the run's state: they reach the tables,
// the saves and the checks, which all read that state.
#include "game/state/Game.h"

#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/data/Safetychecks.h"
#include "game/saves/Achievements.h"
#include "game/saves/Savedata.h"
#include "kit/app/Loading.h"
#include "game/data/EquipmentSoundsJsonGenerator.h"

void Game::loadgamedata() {
    kit::app::Loading::run({
        [] { Gamedata::loadall(); },
        [] {
            if (BuildConfig::state().generate_equipmentsoundsjson)
                utils::EquipmentSoundsJsonGenerator::run();
        },
        [] {
            Savedata::loadenemylastwordsprogress();
            Savedata::loadprogress();
        },
        [] {
            auto achievements = Achievements::create();
            achievements->loadAchievements();
            state().achievements = achievements;
        },
        [] {
            if (!BuildConfig::state().launch_disablesafetychecking) Safetychecks::run();
        },
    });
}
