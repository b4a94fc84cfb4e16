/*
 * Reads the mouse afresh on each call; wheel points at the live value, so zeroing it consumes the
 * turn.
 */
#include "lumenkit/DebugMouse.h"

#include "lumenkit/Mouse.h"

namespace lumenkit {

MouseView DebugMouse::view() {
    MouseView v;
    v.x = Mouse::get_x();
    v.y = Mouse::get_y();
    v.leftheld = Mouse::leftheld();
    v.wheel = &Mouse::state().mousewheel;
    return v;
}

} // namespace lumenkit
