#pragma once

#include <functional>

// The view classes the tables and scripts name among the data classes (an animation by
// "elements.Animation"): the screens install what registers them, in its place in the
// order. Unset, they are left to the view's own registration.
struct DataClassHooks {
    std::function<void()> registeranimation;

    static DataClassHooks& current();
};
