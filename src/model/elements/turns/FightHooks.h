#pragma once

#include <functional>
#include <memory>
#include <string>

namespace elements {

class Fighter;

// What the fight's rules ask of the fight screen: leaving it, opening it from a node,
// rebuilding it and its prompts and slides. The screens install the handlers once at
// start-up; no fight's reset clears them, and an unset one does nothing.
struct FightHooks {
    // Disposes of the screen's objects and, when the scene list runs the fight, switches
    // to the screen of that name.
    std::function<void(const std::string& screen)> leavefight;
    std::function<bool()> onscenelist;
    std::function<void(const std::shared_ptr<Fighter>& enemy)> openfight;
    std::function<void()> rebuildscreen;
    std::function<void()> showfleeprompt;
    std::function<void()> previewenemymoves;
    std::function<void()> endpreviewenemymoves;

    static FightHooks& current();
};

} // namespace elements
