#pragma once

#include <functional>
#include <utility>

#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/GameScreen.h"
#include "states/viewers/ViewerFrame.h"

namespace states {

// What a viewer is beyond a screen. Every viewer S runs the same frame, its updateframe()
// between the update brackets and its renderframe() between the render ones, and leaves
// through a fade. A viewer opened from the map also keeps a ViewerFrame in its state: the
// backdrop and status bar come down around what its disposecontent() frees, and going back
// to the map stops the fight music.
template <class S>
class ViewerScreen : public GameScreen<S> {
public:
    static void update() {
        Screen::startupdate();
        S::updateframe();
        Screen::endupdate();
        Screen::startrender();
        S::renderframe();
        Screen::endrender();
        if (lumenkit::Gfx::onwindowresized()) S::localresize();
    }
    static void renderframe() {}

    static void decompose() {
        const ViewerFrame& frame = S::state();
        frame.decompose(&S::disposecontent);
    }
    static void disposecontent() {}

    // Fades out, runs leaving (which changes the scene), fades in on the next screen.
    static void fadeto(std::function<void()> leaving) {
        FadeControl::fadeout(FadeControl::completion([leaving = std::move(leaving)] {
            leaving();
            FadeControl::fadein();
        }));
    }
    static void backtodungeon() {
        Game::endcombatmusic();
        S::changescene(Dungeon::reflection());
    }
};

} // namespace states
