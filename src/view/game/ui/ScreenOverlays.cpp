/*
 * Holds the one shared set of overlay callbacks, created on first use.
 */
#include "game/ui/ScreenOverlays.h"

ScreenOverlays& ScreenOverlays::current() {
    static ScreenOverlays overlays;
    return overlays;
}
