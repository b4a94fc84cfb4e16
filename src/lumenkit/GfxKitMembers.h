#pragma once

#include "dyn/ClassBuilder.h"

namespace kit::app {
class Window;
}

namespace lumenkit {

class Gfx;

// The drawing module's kit objects by name: its stage, screen, targets, batch, images,
// tilesets and packed textures, and the operations that take or give kit objects. Read
// through handles (starling.display.DisplayObject, starling.textures.Texture) or, for the
// geometry scratch values, as plain records.
class GfxKitMembers {
public:
    static void add(dyn::ClassBuilder<Gfx>& builder);
    // A window as a record (stageWidth, stageHeight, fullScreen); null for none.
    static dyn::Value windowrecord(const kit::app::Window* window);
};

} // namespace lumenkit
