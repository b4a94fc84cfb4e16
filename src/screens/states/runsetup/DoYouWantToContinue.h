#pragma once

#include <memory>

#include "states/frontend/GameScreen.h"
#include "states/frontend/StageBackdrop.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class SavedataInfobox;
}

namespace states {

// After "Play" with a run still saved: continue it on the dungeon screen, or delete it and
// choose a character.
class DoYouWantToContinue : public GameScreen<DoYouWantToContinue> {
public:
    static constexpr const char* SAVESLOT = "continuesave";

    struct State {
        StageBackdrop backdrop;
        std::shared_ptr<displayobjects::SavedataInfobox> savedatainfobox;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.DoYouWantToContinue".
    static const dyn::Class& reflection();

    static void reset() { screeninit(); }
    static void screeninit();
    static void update();
    static void decompose();
    static void localresize() { state().backdrop.fitscreen(); }

    // What the buttons do once the screen is black. A run the record cannot restore keeps
    // the prompt, logged, rather than opening an empty dungeon; false then.
    static bool continuerun();
    static void newgame();

private:
    static void drawframe();
};

} // namespace states
