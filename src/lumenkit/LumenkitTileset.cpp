/*
 * Shows a tileset's tiles, name and size to code that reaches it by name.
 */
#include "lumenkit/LumenkitTileset.h"

#include "dyn/ClassBuilder.h"
#include "kit/display/Image.h"
#include "lumenkit/KitDisplayObject.h"

namespace lumenkit {

const dyn::Class& LumenkitTileset::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<LumenkitTileset>("lumenkit.LumenkitTileset")
            .field("tiles",
                   [](LumenkitTileset& t) {
                       // A new list is built on every read, so adding to it does not change the
                       // tileset, while its entries are handles on the same images. The order is
                       // kept, so list index and tile number agree.
                       dyn::Value list = dyn::Value::array();
                       for (const auto& tile : t.tiles)
                           list.asArray().push_back(KitDisplayObject::of(tile));
                       return list;
                   })
            .field("name", &LumenkitTileset::name)
            .field("width", &LumenkitTileset::width)
            .field("height", &LumenkitTileset::height)
            .field("sharedatlas", &LumenkitTileset::sharedatlas)
            .build();
    return cls;
}

} // namespace lumenkit
