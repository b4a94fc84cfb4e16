#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/locale/MyLocale.h"
#include "states/dungeon/NodeScreen.h"
#include "states/dungeon/ShopScene.h"

namespace states {

// A shop of the map. Its state derives from ShopScene, it names its scenery in BACKDROP and
// its keeper in KEEPER; the steps below build, greet, draw and free what the scene holds, and
// the shop adds what is its own.
template <class S>
class ShopScreen : public NodeScreen<S> {
public:
    static void screeninit() { S::state().build(S::BACKDROP, true); }
    // Every entry the keeper's voice is due again after the delay.
    static void reset() { S::state().greet(); }
    static void decompose() { S::state().free(); }
    static void drawscenery() { S::state().drawbackdrop(); }

    static bool waited() { return S::state().waited(S::KEEPER); }
    static void say(double x, double y, const std::vector<std::string>& lines, int halign,
                    bool clicktodismiss = true,
                    const std::string& title = MyLocale::translate(S::KEEPER.name)) {
        S::state().say(S::KEEPER, title, x, y, lines, halign, clicktodismiss);
    }
    // The finale's frame with the keeper speaking at x, y up to the last line.
    static void finale(double x, double y, int halign, std::int32_t lastline, void (*leave)()) {
        S::state().gift.frame({S::KEEPER.name, S::KEEPER.chat, x, y, halign, lastline}, leave);
    }
};

} // namespace states
