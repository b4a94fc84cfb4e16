/*
 * Points the fight hooks that the elements code calls at the combat screen, so a fight can be
 * opened, left or redrawn through elements::FightHooks without that code naming states::Combat.
 */
#include "game/app/ScreenHooks.h"

#include "elements/turns/FightHooks.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"

void screenhooks::installFight() {
    auto& hooks = elements::FightHooks::current();
    hooks.leavefight = [](const std::string& screen) { states::Combat::leavefight(screen); };
    hooks.onscenelist = [] { return states::Combat::onscenelist(); };
    // The fight is set up before the scene changes, so the combat screen opens with its enemy
    // already handed to startcombat.
    hooks.openfight = [](const std::shared_ptr<elements::Fighter>& enemy) {
        states::Combat::startcombat(enemy);
        states::Dungeon::changescene(states::Combat::reflection());
    };
    hooks.rebuildscreen = [] { states::Combat::rebuildscreen(); };
    hooks.showfleeprompt = [] { states::Combat::showfleeprompt(); };
    hooks.previewenemymoves = [] { states::Combat::previewenemymoves(); };
    hooks.endpreviewenemymoves = [] { states::Combat::endpreviewenemymoves(); };
}
