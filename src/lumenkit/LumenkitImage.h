#pragma once

#include <memory>
#include <string>

namespace kit::display {
class Image;
}

namespace lumenkit {

// A named image of the drawing API: one kit image and its size in pixels.
class LumenkitImage {
public:
    explicit LumenkitImage(std::string name_) : name(std::move(name_)) {}

    // width and height from the display size of contents, truncated.
    void fetchsize();
    // Disposes the display object (not its texture) and empties contents.
    void dispose();
    // name [WxH]
    std::string toString() const;

    std::shared_ptr<kit::display::Image> contents;
    std::string name;
    int width = 0;
    int height = 0;
};

} // namespace lumenkit
