/*
 * Connects the dungeon rules to the screens, fades and particles that show them. installDungeon
 * fills the shared hook objects for node transitions, the dungeon, rewards, errors and the locale,
 * and the rules then call through those. Screen changes that need data store it before the scene
 * is changed.
 */
#include "elements/display/MapPictures.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "dyn/Class.h"
#include "elements/dungeon/DungeonHooks.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/NodeTransitions.h"
#include "elements/rewards/RewardHooks.h"
#include "game/app/ScreenHooks.h"
#include "game/art/Particles.h"
#include "game/locale/LocaleHooks.h"
#include "game/state/ErrorHooks.h"
#include "game/ui/FadeControl.h"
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

// The points are stored first, so the level-up screen finds them when it opens.
void giveexperience(std::int32_t points) {
    states::LevelUpScreen::state().giveexp = points;
    lumenkit::Scene::change(states::LevelUpScreen::reflection());
}

// The end screen is prepared for a loss before the change, which goes through Combat by class
// name.
void losegame() {
    states::GameComplete::openfromloss();
    states::Combat::changescene(states::GameComplete::reflection().name());
}

void showbackdropentrance() {
    // A map may have no background at the moment; the entrance is then skipped.
    const auto& stage = elements::MapPictures::current().background;
    if (!stage) return;
    stage->hidelayer("idle");
    stage->showlayer("under_start");
    stage->showlayer("over_start");
}

void installnodetransitions() {
    using Step = elements::NodeTransitions::Step;
    auto& node = elements::NodeTransitions::current();
    // Every mode other than NONE counts as fading.
    node.onfading = [] { return FadeControl::state().fademode != FadeControl::NONE; };
    node.onfadeout = [](Step covered) {
        // The covered step runs as the fade's completion. Unlike onfadethen among the stage
        // effects, nothing here fades back in, so the caller must use onfadein itself.
        FadeControl::fadeout(FadeControl::completion(std::move(covered)));
    };
    node.oncirclefadeout = [](double x, double y, Step covered) {
        FadeControl::circlefadeout(x, y, FadeControl::completion(std::move(covered)));
    };
    node.onfadein = [] { FadeControl::fadein(); };
    // Combat has its own pair of fades; super is handed on to the fade and does not change the
    // step.
    node.oncombatfadeout = [](bool super, Step covered) {
        FadeControl::combatfadeout(super, FadeControl::completion(std::move(covered)));
    };
    node.oncombatfadein = [] { FadeControl::combatfadein(); };
    node.onfloattext = [](double x, double y, const std::string& text) {
        Particles::create(x, y, 1, "text", text);
    };
    node.onbackdropentrance = showbackdropentrance;
}

} // namespace

// Each hook is assigned, so installing again replaces it and adds no second handler.
void screenhooks::installDungeon() {
    installnodetransitions();
    auto& dungeon = elements::DungeonHooks::current();
    dungeon.clearscreen = [] { states::Dungeon::clearscreen(); };
    dungeon.rebuildscreen = [] { states::Dungeon::rebuildscreen(); };
    dungeon.winfight = [] { states::LevelUpScreen::endfight(); };
    dungeon.losegame = losegame;
    dungeon.opennode = states::NodeScreens::open;
    auto& rewards = elements::RewardHooks::current();
    rewards.giveexperience = giveexperience;
    rewards.dropupgradepreview = [] { states::Blacksmith::droppreview(); };
    ErrorHooks::current().report = states::Errorstate::report;
    LocaleHooks::current().changelogo = [](const std::string& name) {
        states::Title::changelogo(name);
    };
}
