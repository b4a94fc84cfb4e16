#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}

namespace states {

// The last steps every front-end screen takes on its way out, after freeing its own
// widgets: the printed-text cache emptied, the display list checked, the scene changed.
class SceneSwitch {
public:
    static void to(const dyn::Class& next);
    // A screen another part of the game provides, found by its dotted name; false, logged,
    // while no such screen is registered, and the current one stays.
    static bool toname(const std::string& name);
    // The registered screen of that name, or null.
    static const dyn::Class* find(const std::string& name);
    // A class-level operation of a class found by name; false, logged, while there is none.
    static bool call(const std::string& name, const std::string& method,
                     const std::vector<dyn::Value>& args = {});

    // One frame of a screen that draws between the update and render brackets; resize runs
    // after the frame in which the window changed size.
    static void frame(const std::function<void()>& draw, void (*resize)());
    // The end of a frame drawn in the update bracket: the render bracket stays empty, and
    // resize runs when the window changed size.
    static void closeframe(void (*resize)());
    // Runs resize when the window changed size since the last frame.
    static void fitwindow(void (*resize)());
};

} // namespace states
