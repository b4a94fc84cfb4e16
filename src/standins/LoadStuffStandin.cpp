#include "standins/LoadStuffStandin.h"

#include "dyn/ClassBuilder.h"
#include "game/app/ApplicationMain.h"
#include "standins/LoadStuffSoundsStandin.h"
#include "game/state/Game.h"
#include "standins/TestFightStandin.h"
#include "standins/TitleStandin.h"
#include "kit/sys/BaseFolder.h"

LoadStuffStandin::State& LoadStuffStandin::state() {
    static State s;
    return s;
}

void LoadStuffStandin::init() {
    ++state().inits;
    audio::LoadStuffSoundsStandin::loadsoundfolder(kit::sys::BaseFolder::dataFolder());
    Game::loadgamedata();
    // Loading done, language chosen: on to the title screen.
    TitleStandin::init();
}

// The first frame after loading runs the test fight the command line asks for.
void LoadStuffStandin::update() {
    if (++state().updates == 1)
        TestFightStandin::start(TestFightStandin::read(ApplicationMain::state().arguments));
}

const dyn::Class& LoadStuffStandin::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<LoadStuffStandin>("LoadStuffStandin")
                                       .constructor<>()
                                       .staticMethod("init", [] { init(); })
                                       .staticMethod("update", [] { update(); })
                                       .build();
    return cls;
}
