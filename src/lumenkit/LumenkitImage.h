#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace kit::display {
class Image;
}

namespace lumenkit {

// A named image of the drawing API: one kit image and its size in pixels.
class LumenkitImage : public dyn::Reflected {
public:
    explicit LumenkitImage(std::string name_) : name(std::move(name_)) {}

    // width and height from the display size of contents, truncated.
    void fetchsize();
    // Disposes the display object (not its texture) and empties contents.
    void dispose();
    // name [WxH]
    std::string toString() const override;
    // "lumenkit.LumenkitImage".
    static const dyn::Class& reflection();

    std::shared_ptr<kit::display::Image> contents;
    std::string name;
    int width = 0;
    int height = 0;
};

} // namespace lumenkit
