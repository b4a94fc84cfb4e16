/*
 * Connects the front end's hooks to the crash reporter, the cutscenes and the tutorial, and the
 * screen overlays to the options, tutorial and cutscene updates. Two separate hook sets are
 * filled; installing stores the functions and runs none of them.
 */
#include "game/app/CrashReporter.h"
#include "game/app/ScreenHooks.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/FrontEndHooks.h"
#include "game/ui/ScreenOverlays.h"
#include "states/options/Settings.h"

void screenhooks::installFrontEnd() {
    auto& hooks = FrontEndHooks::current();
    hooks.installcrashreporter = &CrashReporter::install;
    hooks.reloadintroductions = &Cutscene::loadintroductions;
    hooks.showfastsmoke = [](double x, double y) { Tutorial::showfastsmoke(x, y); };

    auto& overlays = ScreenOverlays::current();
    overlays.initoptions = &states::Settings::init;
    overlays.startoptionsframe = &states::Settings::startframe;
    overlays.updatetutorial = &Tutorial::update;
    overlays.updatecutscene = &Cutscene::update;
    overlays.endoptionsframe = &states::Settings::endframe;
}
