#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace kit::display {
class Image;
class Texture;
} // namespace kit::display

namespace guiparts {

// A prepared image of a printed text. The GUI itself never fills one.
class GuiPrintCache : public dyn::Reflected {
public:
    std::shared_ptr<kit::display::Image> imagecache;
    std::shared_ptr<kit::display::Texture> imagetexure;
    std::string text;
    bool volatile_ = false;
    int width = 0;
    int height = 0;
    int halfwidth = 0;

    // Disposes the image, then the texture, each when present.
    void destroy();

    // "_Gui.GuiPrintCache" by name.
    static const dyn::Class& reflection();
};

} // namespace guiparts
