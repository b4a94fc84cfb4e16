/*
 * Installs the animation manager's class registration as the shared hook that registers animation
 * classes.
 */
#include "game/app/ScreenHooks.h"

#include "game/data/ClassRegistrationHooks.h"
#include "utils/animation/AEAnimationManager.h"

void screenhooks::installUtilities() {
    ClassRegistrationHooks::get().registerAnimationClasses =
        &utils::AEAnimationManager::registerClasses;
}
