/*
 * Routes the dungeon, reward, error and logo hooks to the screen classes that carry them out. Two
 * of the hooks need more than one step and have helpers of their own; the others pass straight on
 * to a single call.
 */
#include "dyn/Class.h"
#include "elements/dungeon/DungeonHooks.h"
#include "elements/rewards/RewardHooks.h"
#include "game/app/ScreenHooks.h"
#include "game/locale/LocaleHooks.h"
#include "game/state/ErrorHooks.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Blacksmith.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/Errorstate.h"
#include "states/runsetup/GameComplete.h"
#include "states/fight/LevelUpScreen.h"
#include "states/dungeon/NodeScreens.h"
#include "states/frontend/Title.h"

namespace {

void giveexperience(std::int32_t points) {
    // Stored before the scene change, so the points are in place by the time the level-up screen
    // can start.
    states::LevelUpScreen::state().giveexp = points;
    lumenkit::Scene::change(states::LevelUpScreen::reflection());
}

void losegame() {
    // The loss is set up first, because the next step leaves for that screen. Unlike
    // giveexperience, the change goes through Combat and names the screen by its class name.
    states::GameComplete::openfromloss();
    states::Combat::changescene(states::GameComplete::reflection().name());
}

} // namespace

void screenhooks::installDungeon() {
    auto& dungeon = elements::DungeonHooks::get();
    dungeon.clearscreen = [] { states::Dungeon::clearscreen(); };
    dungeon.rebuildscreen = [] { states::Dungeon::rebuildscreen(); };
    dungeon.winfight = [] { states::LevelUpScreen::endfight(); };
    dungeon.losegame = losegame;
    dungeon.opennode = states::NodeScreens::open;
    // Held by reference, as are the dungeon hooks: filling a copy would leave the installed table
    // unchanged.
    auto& rewards = elements::RewardHooks::get();
    rewards.giveexperience = giveexperience;
    rewards.dropupgradepreview = [] { states::Blacksmith::droppreview(); };
    ErrorHooks::get().report = states::Errorstate::report;
    LocaleHooks::current().changelogo = [](const std::string& name) {
        states::Title::changelogo(name);
    };
}
