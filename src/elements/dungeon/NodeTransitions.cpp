/*
 * Passes the map's fades, floating text and backdrop entrance to whatever hooks are installed.
 * Without a hook, a fade-out runs its covered step at once, so the work meant to happen behind the
 * fade still gets done; the other requests do nothing.
 */
#include "elements/dungeon/NodeTransitions.h"

#include <utility>

namespace elements {

NodeTransitions& NodeTransitions::hooks() {
    static NodeTransitions installed;
    return installed;
}

bool NodeTransitions::fading() { return hooks().onfading && hooks().onfading(); }

// Once a hook is set, running the step is the hook's job; nothing here calls it afterwards.
void NodeTransitions::fadeout(Step covered) {
    if (hooks().onfadeout)
        hooks().onfadeout(std::move(covered));
    else
        covered();
}

void NodeTransitions::circlefadeout(double x, double y, Step covered) {
    if (hooks().oncirclefadeout)
        hooks().oncirclefadeout(x, y, std::move(covered));
    else
        covered();
}

void NodeTransitions::fadein() {
    if (hooks().onfadein) hooks().onfadein();
}

void NodeTransitions::combatfadeout(bool super, Step covered) {
    if (hooks().oncombatfadeout)
        hooks().oncombatfadeout(super, std::move(covered));
    else
        covered();
}

void NodeTransitions::combatfadein() {
    if (hooks().oncombatfadein) hooks().oncombatfadein();
}

void NodeTransitions::floattext(double x, double y, const std::string& text) {
    if (hooks().onfloattext) hooks().onfloattext(x, y, text);
}

void NodeTransitions::backdropentrance() {
    if (hooks().onbackdropentrance) hooks().onbackdropentrance();
}

} // namespace elements
