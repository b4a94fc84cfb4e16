/*
 * Passes the fight's screen requests on to the handlers in FightHooks. changescene also records
 * the switch in the fight's state before calling out, so the leavefight handler already finds the
 * new scene name there.
 */
#include "elements/turns/Fight.h"
#include "elements/turns/FightHooks.h"

namespace elements {

namespace {

template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

} // namespace

void Fight::changescene(const std::string& screen, const std::string& mode) {
    (void)mode;
    State& s = state();
    s.forcescenechange = true;
    s.onscreen = false;
    s.scene = screen;
    call(FightHooks::current().leavefight, screen);
}

bool Fight::onscenelist() {
    const auto& hook = FightHooks::current().onscenelist;
    // An unset hook answers false, as if the scene list did not run the fight.
    return hook && hook();
}

void Fight::openfight(const FighterPtr& enemy) { call(FightHooks::current().openfight, enemy); }

void Fight::rebuildscreen() { call(FightHooks::current().rebuildscreen); }

void Fight::showfleeprompt() { call(FightHooks::current().showfleeprompt); }

void Fight::previewenemymoves() { call(FightHooks::current().previewenemymoves); }

void Fight::endpreviewenemymoves() { call(FightHooks::current().endpreviewenemymoves); }

} // namespace elements
