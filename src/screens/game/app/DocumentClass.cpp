/*
 * Puts the Bootstrap on the stage as soon as it is built.
 */
#include "game/app/DocumentClass.h"

DocumentClass::DocumentClass(kit::app::Window& window) : Bootstrap(window) { addedtostage(); }
