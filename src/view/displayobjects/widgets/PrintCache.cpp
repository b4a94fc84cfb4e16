/*
 * Drops a cached print's format and character positions, flagging it for redraw.
 */
#include "displayobjects/widgets/PrintCache.h"

namespace displayobjects {

void PrintCache::destroy() {
    charlocations.reset();
    format.reset();
    forceredraw = true;
}

} // namespace displayobjects
