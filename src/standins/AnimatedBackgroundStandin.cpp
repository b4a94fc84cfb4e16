/*
 * Keeps the last area and place and a running count of loads, which dispose leaves standing, and
 * lists requested shops.
 */
#include "standins/AnimatedBackgroundStandin.h"

void AnimatedBackgroundStandin::load(elements::RoverorAtyle a, elements::DungeonPlace p, bool) {
    area = a;
    place = p;
    ++loads;
}

void AnimatedBackgroundStandin::dispose() {
    area.reset();
    place.reset();
}

void AnimatedShopBackgroundStandin::load(const std::string& shop) { loaded.push_back(shop); }
