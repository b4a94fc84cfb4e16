/*
 * Installs no hooks: the function body is empty, so calling it changes nothing.
 */
#include "game/app/ScreenHooks.h"

void screenhooks::installSceneryView() {}
