/*
 * Keeps the backpack in one shared state and takes cards out of it by name.
 */
#include "game/Inventory.h"

#include <algorithm>

#include "elements/Equipment.h"
#include "lumenkit/S.h"

Inventory::State& Inventory::state() {
    static State s;
    return s;
}

bool Inventory::remove(const std::string& name) {
    auto& pack = state().backpack;
    const std::string want = lumenkit::S::lowercase(name);
    auto at = std::find_if(pack.begin(), pack.end(), [&](const auto& c) {
        // Null entries are passed over, so the name is read only from a real card.
        return c && lumenkit::S::lowercase(c->name) == want;
    });
    if (at == pack.end()) return false;
    (*at)->dispose();
    // Erasing comes last because it invalidates the iterator through which the card was disposed.
    pack.erase(at);
    return true;
}
