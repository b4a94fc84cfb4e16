#pragma once

#include <functional>

// What the data's registration of classes by name asks of the layers above it: the
// animation player's classes, which scripts and mods reach, are registered among the data's.
// Installed by the screens at start-up; unset, nothing more is registered.
struct ClassRegistrationHooks {
    std::function<void()> registerAnimationClasses;

    static ClassRegistrationHooks& current();
};
