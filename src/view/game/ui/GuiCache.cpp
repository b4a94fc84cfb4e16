/*
 * Registers the label-width cache entry with the dynamic class system, so that it can be
 * constructed and its fields read or set by name.
 */
#include "game/ui/GuiCache.h"

#include "dyn/ClassBuilder.h"

namespace guiparts {

const dyn::Class& GuiCache::reflection() {
    // Built on the first call; later calls return the same class.
    static const dyn::Class& cls = dyn::ClassBuilder<GuiCache>("_Gui.GuiCache")
                                       .constructor<>()
                                       .field("width", &GuiCache::width)
                                       .field("text", &GuiCache::text)
                                       .field("volatile", &GuiCache::volatile_)
                                       .method("destroy", &GuiCache::destroy)
                                       .build();
    return cls;
}

} // namespace guiparts
