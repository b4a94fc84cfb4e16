#pragma once

namespace displayobjects {

// Registers the widget classes that scripts and mods reach by name.
void registerclasses();

} // namespace displayobjects
