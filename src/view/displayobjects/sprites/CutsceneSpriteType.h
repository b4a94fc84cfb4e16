#pragma once

namespace displayobjects {

// How a cutscene state was made; kept as a named type for scripts.
enum class CutsceneSpriteType { UNKNOWN, ANIMATED, ANIMATED_LOOPING, IMAGE };

} // namespace displayobjects
