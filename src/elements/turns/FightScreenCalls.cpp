/*
 * Passes a fight's requests to the screens through the installed FightHooks. With a hook unset,
 * the request does nothing, or answers false in the case of onscenelist.
 */
#include "elements/turns/Fight.h"
#include "elements/turns/FightHooks.h"

namespace elements {

namespace {

// The test is needed because calling an empty std::function throws.
template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

} // namespace

void Fight::changescene(const std::string& screen, const std::string& mode) {
    (void)mode;
    State& s = state();
    // The state is written before the hook runs, so a leavefight handler that reads it already
    // finds the new scene.
    s.forcescenechange = true;
    s.onscreen = false;
    s.scene = screen;
    call(FightHooks::installed().leavefight, screen);
}

bool Fight::onscenelist() {
    const auto& hook = FightHooks::installed().onscenelist;
    return hook && hook();
}

void Fight::openfight(const FighterPtr& enemy) { call(FightHooks::installed().openfight, enemy); }

void Fight::rebuildscreen() { call(FightHooks::installed().rebuildscreen); }

void Fight::showfleeprompt() { call(FightHooks::installed().showfleeprompt); }

void Fight::previewenemymoves() { call(FightHooks::installed().previewenemymoves); }

void Fight::endpreviewenemymoves() { call(FightHooks::installed().endpreviewenemymoves); }

} // namespace elements
