/*
 * Runs the program's start-up as a list of steps, handles the quit at the other end and exposes
 * the class to the reflection system as a scene. init hands the steps to Loading::run, and the
 * last one installs quithook and changes to the loading screen. quithook then decides from the
 * loading and crash flags whether Screen may save before the process ends.
 */
#include "game/app/Main.h"

#include "dyn/ClassBuilder.h"
#include "elements/special/SpecialEnemies.h"
#include "game/app/ApplicationMain.h"
#include "game/art/Art.h"
#include "game/art/Particles.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/Tutorial.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/saves/Savedata.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "kit/app/Loading.h"
#include "kit/sys/CrashLog.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Music.h"
#include "lumenkit/Sound.h"
#include "lumenkit/Scene.h"
#include "states/fight/Combat.h"
#include "states/frontend/LoadStuff.h"

// A quit asked for in between ends the start-up after the step it came in.
void Main::init() {
    kit::app::Loading::run({
        [] {
            Game::initcrashdumper();
            Symbol::init();
        },
        [] { states::LoadStuff::preloadsymbolimages(); },
        [] {
            MyLocale::registerclasses();
            // English is in place before the next step loads the saved settings and language
            // choice.
            MyLocale::init("en");
        },
        [] {
            Savedata::cloudsync();
            Savedata::loadsettings();
            Savedata::loadlanguagesettings();
            // Comes last in the step, since it applies what the loads above have read.
            Savedata::applyloadedsettings();
        },
        [] { Screen::init(); },
        [] { Art::boot(); },
        [] { Art::init(); },
        [] { ExtendedGui::init(); },
        [] {
            lumenkit::Gfx::set_linethickness(8);
            Particles::enable();
            elements::SpecialEnemies::init();
        },
        [] { Cutscene::init(); },
        [] { Tutorial::init(); },
        [] { Script::init(); },
        [] { Game::init(); },
        [] {
            FadeControl::init();
            // The screen is cut to black here and fades in at the end of the next step, so the
            // change to the first screen happens in the dark.
            FadeControl::cuttoblack();
            Inventory::prepare();
        },
        [] {
            states::Combat::state().assetspreloaded = false;
            lumenkit::Sound::set_volume(1);
            lumenkit::Music::set_volume(1);
            lumenkit::Music::state().crossfade = 1;
            if (MyLocale::state().gamefont) MyLocale::state().gamefont->change();
            ApplicationMain::onexit(quithook);
            lumenkit::Scene::change(states::LoadStuff::reflection());
            FadeControl::fadein();
        },
    });
}

void Main::quithook(int) {
    // After a crash nothing may be saved: the state that crashed is not to be trusted; nor
    // may a half-loaded one.
    if (kit::app::Loading::cutshort()) {
        lumenkit::Debug::log(CUTSHORTLINE);
    } else {
        lumenkit::Debug::log(QUITLINE);
        if (!kit::sys::CrashLog::crashed()) Screen::savebeforequit();
    }
    // Reached on both branches, whether or not anything was saved.
    ApplicationMain::endprocess(0);
}

const dyn::Class& Main::reflection() {
    // Built on the first call and kept; later calls return the same class.
    static const dyn::Class& cls = dyn::ClassBuilder<Main>("Main")
                                       .constructor<>()
                                       .staticMethod("init", [] { init(); })
                                       .hidden()
                                       .staticMethod("update", [] { update(); })
                                       .build();
    return cls;
}
