/*
 * Points the hook that registers animation classes at AEAnimationManager; a repeat stores the same
 * pointer.
 */
#include "game/app/ScreenHooks.h"

#include "game/data/ClassRegistrationHooks.h"
#include "utils/animation/AEAnimationManager.h"

void screenhooks::installUtilities() {
    ClassRegistrationHooks::current().registerAnimationClasses =
        &utils::AEAnimationManager::registerClasses;
}
