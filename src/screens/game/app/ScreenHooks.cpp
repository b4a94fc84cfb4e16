/*
 * Runs the seven area installers one after another, in a fixed order.
 */
#include "game/app/ScreenHooks.h"

namespace screenhooks {

void installAll() {
    installFight();
    installDungeon();
    installFrontEnd();
    installFighterView();
    installCardView();
    installSceneryView();
    installUtilities();
}

} // namespace screenhooks
