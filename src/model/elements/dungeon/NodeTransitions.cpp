/*
 * Passes a node's requests for fades, floating text and the backdrop to the handlers held in one
 * shared instance. A request with a step gives that step away to its handler, which must then call
 * it, or whatever waits for the covered screen never happens.
 */
#include "elements/dungeon/NodeTransitions.h"

#include <utility>

namespace elements {

NodeTransitions& NodeTransitions::current() {
    static NodeTransitions installed;
    return installed;
}

bool NodeTransitions::fading() { return current().onfading && current().onfading(); }

// The step must be callable: without a handler it is called directly, and an empty std::function
// throws.
void NodeTransitions::fadeout(Step covered) {
    if (current().onfadeout)
        current().onfadeout(std::move(covered));
    else
        covered();
}

void NodeTransitions::circlefadeout(double x, double y, Step covered) {
    if (current().oncirclefadeout)
        current().oncirclefadeout(x, y, std::move(covered));
    else
        covered();
}

void NodeTransitions::fadein() {
    if (current().onfadein) current().onfadein();
}

void NodeTransitions::combatfadeout(bool super, Step covered) {
    if (current().oncombatfadeout)
        current().oncombatfadeout(super, std::move(covered));
    else
        covered();
}

void NodeTransitions::combatfadein() {
    if (current().oncombatfadein) current().oncombatfadein();
}

void NodeTransitions::floattext(double x, double y, const std::string& text) {
    if (current().onfloattext) current().onfloattext(x, y, text);
}

void NodeTransitions::backdropentrance() {
    if (current().onbackdropentrance) current().onbackdropentrance();
}

} // namespace elements
