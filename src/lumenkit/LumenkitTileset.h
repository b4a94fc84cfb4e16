#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace kit::display {
class Image;
}

namespace lumenkit {

// A named tileset of the drawing API: equal-sized tiles numbered from 0.
class LumenkitTileset : public dyn::Reflected {
public:
    // "lumenkit.LumenkitTileset".
    static const dyn::Class& reflection();

    LumenkitTileset(std::string name_, int width_, int height_)
        : name(std::move(name_)), width(width_), height(height_) {}

    std::vector<std::shared_ptr<kit::display::Image>> tiles;
    std::string name;
    int width = 0;
    int height = 0;
    // The tiles are cut from one shared texture.
    bool sharedatlas = true;
};

} // namespace lumenkit
