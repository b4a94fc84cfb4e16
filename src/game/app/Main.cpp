/*
 * Starts the game and ends it. Start-up is one fixed chain that goes from settings through screen,
 * art and interface to scripts and game, then sets the sound levels and opens the first scene. The
 * exit hook registered near the end of that chain saves if it may and ends the process. Reflection
 * offers init and update by name.
 */
#include "game/app/Main.h"

#include "dyn/ClassBuilder.h"
#include "game/app/ApplicationMain.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/script/Script.h"
#include "game/ui/Screen.h"
#include "standins/Standins.h"
#include "kit/sys/CrashLog.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Music.h"
#include "lumenkit/Sound.h"
#include "lumenkit/Scene.h"

void Main::init() {
    // Comes first so that the steps below run with the crash dumper already set up.
    Game::initcrashdumper();
    Standins::symbolinit();
    Standins::localeinit("en");
    Standins::cloudsync();
    Standins::clearpendingsaves();
    Standins::loadsettings();
    Standins::loadlanguagesettings();
    // Has to follow the loads above, since it applies what they read.
    Standins::applyloadedsettings();
    Standins::screeninit();
    Art::boot();
    Art::init();
    Standins::guiinit();
    lumenkit::Gfx::set_linethickness(8);
    Standins::particlesenable();
    Standins::jesterinit();
    Standins::zizaravainit();
    Standins::cutsceneinit();
    Standins::tutorialinit();
    Script::init();
    Game::init();
    Standins::fadeinit();
    Standins::cuttoblack();
    Inventory::prepare();
    Standins::combatassetsunloaded();
    lumenkit::Sound::set_volume(1);
    lumenkit::Music::set_volume(1);
    lumenkit::Music::state().crossfade = 1;
    Standins::gamefontchange();
    // Registered only after the set-up above, so an exit during those steps does not come through
    // this hook.
    ApplicationMain::onexit(quithook);
    lumenkit::Scene::change(Standins::loadingscreen());
    // The fade starts once the loading screen has been chosen, leading out of the black set by
    // cuttoblack earlier in the chain.
    Standins::fadein();
}

// The exit code handed in is ignored and the process ends with 0. Ending it is the last step,
// because the save has to be finished by then.
void Main::quithook(int) {
    lumenkit::Debug::log(QUITLINE);
    // After a crash nothing may be saved: the state that crashed is not to be trusted.
    if (!kit::sys::CrashLog::crashed()) Screen::savebeforequit();
    ApplicationMain::endprocess(0);
}

const dyn::Class& Main::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<Main>("Main")
                                       .constructor<>()
                                       .staticMethod("init", [] { init(); })
                                       .hidden()
                                       .staticMethod("update", [] { update(); })
                                       .build();
    return cls;
}
