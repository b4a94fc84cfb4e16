/*
 * Passes requests for scenery effects on to handlers kept in one shared object. Each helper tests
 * its handler first, because calling an empty std::function throws std::bad_function_call.
 */
#include "game/state/SceneryHooks.h"

SceneryHooks& SceneryHooks::current() {
    // Outlives every reset: the screens install it once.
    static SceneryHooks hooks;
    // The same object each time, so a handler assigned through this reference is the one the
    // helpers call.
    return hooks;
}

void SceneryHooks::shakefor(double seconds) {
    if (current().shake) current().shake(seconds);
}

void SceneryHooks::changeplayer(elements::Fighter& fighter) {
    if (current().changeplayerpicture) current().changeplayerpicture(fighter);
}

void SceneryHooks::changemonster(elements::Fighter& fighter) {
    if (current().changemonsterpicture) current().changemonsterpicture(fighter);
}

void SceneryHooks::pan(double amount) {
    if (current().panbackdrop) current().panbackdrop(amount);
}

void SceneryHooks::showlayer(const std::string& layer, bool shown) {
    if (current().showbackdroplayer) current().showbackdroplayer(layer, shown);
}

void SceneryHooks::removepanel(elements::Equipment& card) {
    if (current().removecardpanel) current().removecardpanel(card);
}
