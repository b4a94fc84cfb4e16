/*
 * Registers the framework's classes first, then has each add-on build its own reflection.
 */
#include "lumenkitaddons/Addons.h"

#include "lumenkit/Core.h"
#include "lumenkitaddons/Easing.h"
#include "lumenkitaddons/Lerp.h"

namespace lumenkitaddons {

void Addons::registerclasses() {
    lumenkit::Core::registerclasses();
    Easing::reflection();
    Lerp::reflection();
}

} // namespace lumenkitaddons
