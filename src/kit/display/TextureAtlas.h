#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/display/Texture.h"

namespace kit::display {

// Named regions of one page texture, read from the atlas XML format:
//   <TextureAtlas imagePath="page.png">
//     <SubTexture name="a" x="0" y="0" width="16" height="16"
//                 frameX="-1" frameY="-1" frameWidth="18" frameHeight="18"
//                 pivotX="9" pivotY="9" rotated="true"/>
//   </TextureAtlas>
class TextureAtlas {
public:
    struct Region {
        std::string name;
        gpu::Rect region;               // in the page, as stored (swapped when rotated)
        std::optional<gpu::Rect> frame; // untrimmed frame
        bool rotated = false;
        std::optional<float> pivotX, pivotY;
    };
    struct Description {
        std::string imagePath;
        std::vector<Region> regions; // document order
    };

    // Reads the XML without a texture (the page is found from imagePath). Returns
    // false and fills error ("line N: problem" where the line is known) when the
    // text is malformed. A missing imagePath is not an error here.
    static bool parse(std::string_view xml, Description& out, std::string& error);
    // Parses and builds in one step; null and error when malformed or when a region
    // lies outside the page.
    static std::shared_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> page,
                                                 std::string_view xml, std::string& error);
    explicit TextureAtlas(std::shared_ptr<Texture> page);
    // Returns false and fills error when the region lies outside the page.
    bool build(const Description& description, std::string& error);

    void addRegion(const Region& region);
    void removeRegion(const std::string& name);
    // Null when no region has the name.
    std::shared_ptr<Texture> texture(const std::string& name) const;
    const Region* region(const std::string& name) const;
    // Names starting with prefix, sorted; and their textures in the same order.
    std::vector<std::string> names(std::string_view prefix = {}) const;
    std::vector<std::shared_ptr<Texture>> textures(std::string_view prefix = {}) const;
    // Region names in the order they were added.
    const std::vector<std::string>& order() const { return order_; }

    const std::shared_ptr<Texture>& page() const { return page_; }
    const std::string& imagePath() const { return imagePath_; }

private:
    struct Entry {
        Region region;
        std::shared_ptr<Texture> texture;
    };
    std::shared_ptr<Texture> page_;
    std::string imagePath_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> order_;
};

} // namespace kit::display
