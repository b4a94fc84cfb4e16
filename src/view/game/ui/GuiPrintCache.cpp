/*
 * Releases the picture pair held for a printed text and registers the entry's plain fields by
 * name. The image and the texture are left out of that registration, so code working by name can
 * only drop them through destroy.
 */
#include "game/ui/GuiPrintCache.h"

#include "dyn/ClassBuilder.h"
#include "kit/display/Image.h"
#include "kit/display/Texture.h"

namespace guiparts {

void GuiPrintCache::destroy() {
    // Dropping the pointers after disposal makes a second call do nothing.
    if (imagecache) imagecache->dispose();
    if (imagetexure) imagetexure->dispose();
    imagecache.reset();
    imagetexure.reset();
}

const dyn::Class& GuiPrintCache::reflection() {
    using P = GuiPrintCache;
    static const dyn::Class& cls = dyn::ClassBuilder<P>("_Gui.GuiPrintCache")
                                       .constructor<>()
                                       .field("text", &P::text)
                                       .field("volatile", &P::volatile_)
                                       .field("width", &P::width)
                                       .field("height", &P::height)
                                       .field("halfwidth", &P::halfwidth)
                                       .method("destroy", &P::destroy)
                                       .build();
    return cls;
}

} // namespace guiparts
