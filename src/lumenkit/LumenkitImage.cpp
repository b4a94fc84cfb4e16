/*
 * Holds a kit image together with a copy of its size, and shows both by name. width and height do
 * not follow the image by themselves: fetchsize must be called again after contents or its size
 * changes.
 */
#include "lumenkit/LumenkitImage.h"

#include "dyn/ClassBuilder.h"
#include "kit/display/Image.h"
#include "lumenkit/KitDisplayObject.h"

namespace lumenkit {

void LumenkitImage::fetchsize() {
    // Without an image the last known size stays. A display width of 31.9 is stored as 31.
    if (!contents) return;
    width = static_cast<int>(contents->width());
    height = static_cast<int>(contents->height());
}

void LumenkitImage::dispose() {
    if (!contents) return;
    contents->dispose();
    // The name and size keep their values, and a second dispose returns at the check above.
    contents.reset();
}

std::string LumenkitImage::toString() const {
    return name + " [" + std::to_string(width) + "x" + std::to_string(height) + "]";
}

const dyn::Class& LumenkitImage::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<LumenkitImage>("lumenkit.LumenkitImage")
            .field("contents", [](LumenkitImage& i) { return KitDisplayObject::of(i.contents); })
            .field("name", &LumenkitImage::name)
            .field("width", &LumenkitImage::width)
            .field("height", &LumenkitImage::height)
            .method("fetchsize", &LumenkitImage::fetchsize)
            .method("toString", &LumenkitImage::toString)
            .build();
    return cls;
}

} // namespace lumenkit
