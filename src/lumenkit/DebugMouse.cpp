#include "lumenkit/DebugMouse.h"

#if __has_include("lumenkit/Mouse.h")
#include "lumenkit/Mouse.h"
#define LUMENKIT_HAS_MOUSE 1
#endif

namespace lumenkit {

MouseView DebugMouse::view() {
    MouseView v;
#ifdef LUMENKIT_HAS_MOUSE
    v.x = Mouse::get_x();
    v.y = Mouse::get_y();
    v.leftheld = Mouse::leftheld();
    v.wheel = &Mouse::state().mousewheel;
#endif
    return v;
}

}  // namespace lumenkit
