#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "dyn/Reflected.h"
#include "kit/display/TextureAtlas.h"

namespace elements {

// A texture atlas as the game loads it: the folder it came from (for exclusion keys), the
// name its caller gave, and per-region offsets read from the folder's offsets.json. The
// atlas owns its page texture.
class ExtendedTextureAtlas : public kit::display::TextureAtlas, public dyn::Reflected {
public:
    struct Point {
        double x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };

    explicit ExtendedTextureAtlas(std::shared_ptr<kit::display::Texture> page);
    virtual ~ExtendedTextureAtlas() = default;

    bool has(const std::string& region) const { return this->region(region) != nullptr; }
    bool hasOffset(const std::string& region) const { return offsets.count(region) != 0; }
    std::optional<Point> getOffset(const std::string& region) const;
    void setOffset(const std::string& region, double x, double y);
    // Frees the page texture; the atlas keeps its regions but shows nothing afterwards.
    virtual void dispose();

    // "elements.ExtendedTextureAtlas": its names, regions and offsets.
    static const dyn::Class& reflection();
    std::string toString() const override { return "[ExtendedTextureAtlas " + name + "]"; }

    std::string name;
    std::string path;
    std::map<std::string, Point> offsets;
    // Clear rows over each region's first opaque pixel, in the region's points as shown (its
    // frame's when trimmed): where the picture's drawn top sits below its frame's.
    std::map<std::string, float> cleartops;
    bool disposed = false;
};

} // namespace elements
