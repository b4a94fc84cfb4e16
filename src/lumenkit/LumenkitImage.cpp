#include "lumenkit/LumenkitImage.h"

#include "kit/display/Image.h"

namespace lumenkit {

void LumenkitImage::fetchsize() {
    if (!contents) return;
    width = static_cast<int>(contents->width());
    height = static_cast<int>(contents->height());
}

void LumenkitImage::dispose() {
    if (!contents) return;
    contents->dispose();
    contents.reset();
}

std::string LumenkitImage::toString() const {
    return name + " [" + std::to_string(width) + "x" + std::to_string(height) + "]";
}

} // namespace lumenkit
