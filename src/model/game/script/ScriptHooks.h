#pragma once

#include <functional>

// The script host binds a few statics of the view by name ("Screen.shake"): the screens
// install what registers those classes before the bindings look them up.
struct ScriptHooks {
    std::function<void()> registerviewclasses;

    static ScriptHooks& current();
};
