/*
 * Reads an XML description of named regions and cuts a page texture into sub-textures. parse turns
 * the text into a Description without touching the page; build then checks the regions against the
 * page and adds them, and fromXml joins the two. Lookups use entries_, sorted by name, while
 * order_ keeps names in the order they were first added, so adding and removing must update both.
 * Failures come back as false or null with a message in error.
 */
#include "kit/display/TextureAtlas.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

namespace kit::display {

namespace {

// Counts lines up to offset: call only for a message, never once per element, or a large
// description would cost the square of its size.
std::string lineOf(std::string_view text, std::ptrdiff_t offset) {
    // A negative offset gives no position, so the message gets no prefix.
    if (offset < 0) return "";
    std::size_t end = std::min(static_cast<std::size_t>(offset), text.size());
    std::size_t line = 1;
    for (std::size_t i = 0; i < end; ++i) line += text[i] == '\n';
    return "line " + std::to_string(line) + ": ";
}

// Reads a number attribute. Absent: fallback. Present and not a finite number: false.
bool readNumber(const pugi::xml_node& node, const char* name, std::optional<float>& out) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return true;
    const char* s = a.value();
    const char* end = s + std::strlen(s);
    while (s < end && *s == ' ') ++s;
    // std::from_chars does not accept a leading plus sign.
    if (s < end && *s == '+') ++s;
    double v = 0;
    auto [p, ec] = std::from_chars(s, end, v);
    while (p < end && *p == ' ') ++p;
    // p must reach the end, so "12px" fails, as do a blank value and "inf".
    if (ec != std::errc() || p != end || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool parseRegion(const pugi::xml_node& node, TextureAtlas::Region& out, std::string& error) {
    out.name = node.attribute("name").value();
    if (out.name.empty()) {
        error = "SubTexture without a name";
        return false;
    }
    // The order fixes the indexes used below: 0 to 3 region, 4 to 7 frame, 8 and 9 pivot.
    const char* names[] = {"x",      "y",          "width",       "height", "frameX",
                           "frameY", "frameWidth", "frameHeight", "pivotX", "pivotY"};
    std::optional<float> v[10];
    for (int i = 0; i < 10; ++i) {
        if (!readNumber(node, names[i], v[i])) {
            error = "SubTexture \"" + out.name + "\": " + names[i] + " is not a number";
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (!v[i]) {
            error = "SubTexture \"" + out.name + "\": missing " + names[i];
            return false;
        }
    }
    if (*v[2] < 0 || *v[3] < 0) {
        error = "SubTexture \"" + out.name + "\": negative size";
        return false;
    }
    out.region = gpu::Rect{*v[0], *v[1], *v[2], *v[3]};
    // A frame needs frameWidth or frameHeight; frameX or frameY alone is ignored, and a missing
    // part counts as 0.
    if (v[6] || v[7]) {
        out.frame =
            gpu::Rect{v[4].value_or(0), v[5].value_or(0), v[6].value_or(0), v[7].value_or(0)};
    }
    out.pivotX = v[8];
    out.pivotY = v[9];
    std::string rotated = node.attribute("rotated").value();
    out.rotated = rotated == "true" || rotated == "1";
    return true;
}

} // namespace

bool TextureAtlas::parse(std::string_view xml, Description& out, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = lineOf(xml, result.offset) + "malformed XML: " + result.description();
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "TextureAtlas") != 0) {
        error = std::string("the first element is <") + root.name() + ">, not <TextureAtlas>";
        return false;
    }
    out.imagePath = root.attribute("imagePath").value();
    // Regions are appended as they are read, so after a failure out may hold the ones before the
    // bad element.
    out.regions.clear();
    for (pugi::xml_node node : root.children("SubTexture")) {
        Region region;
        if (!parseRegion(node, region, error)) {
            error = lineOf(xml, node.offset_debug()) + error;
            return false;
        }
        out.regions.push_back(std::move(region));
    }
    return true;
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> page,
                                                    std::string_view xml, std::string& error) {
    Description description;
    if (!parse(xml, description, error)) return nullptr;
    auto atlas = std::make_shared<TextureAtlas>(std::move(page));
    if (!atlas->build(description, error)) return nullptr;
    return atlas;
}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> page) : page_(std::move(page)) {}

bool TextureAtlas::build(const Description& description, std::string& error) {
    // Sizes are in points: a page 1024 pixels wide at scale 2 takes regions up to x = 512. Without
    // a page both are 0, so a region with any area is refused.
    float w = page_ ? page_->regionWidth() : 0, h = page_ ? page_->regionHeight() : 0;
    // All regions are checked before the first is added, so a refused description leaves the atlas
    // unchanged.
    for (const Region& r : description.regions) {
        if (r.region.x < 0 || r.region.y < 0 || r.region.right() > w || r.region.bottom() > h) {
            error = "SubTexture \"" + r.name + "\" lies outside the " +
                    std::to_string(static_cast<int>(w)) + " x " +
                    std::to_string(static_cast<int>(h)) + " page";
            return false;
        }
    }
    imagePath_ = description.imagePath;
    for (const Region& r : description.regions) addRegion(r);
    return true;
}

void TextureAtlas::addRegion(const Region& region) {
    auto texture = Texture::fromTexture(page_, region.region, region.frame, region.rotated);
    // Without a page there is no texture, and nothing is stored.
    if (!texture) return;
    texture->setName(region.name);
    auto [it, inserted] = entries_.insert_or_assign(region.name, Entry{region, std::move(texture)});
    // A repeated name replaces the entry but keeps its first place in order_.
    if (inserted) order_.push_back(region.name);
}

void TextureAtlas::removeRegion(const std::string& name) {
    if (entries_.erase(name) == 0) return;
    std::erase(order_, name);
}

std::shared_ptr<Texture> TextureAtlas::texture(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.texture;
}

const TextureAtlas::Region* TextureAtlas::region(const std::string& name) const {
    auto it = entries_.find(name);
    // Points into the entry itself, so it must not be used after that region is removed.
    return it == entries_.end() ? nullptr : &it->second.region;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    // Names sharing a prefix are adjacent in the sorted map, so the walk starts at the first match
    // and stops at the first mismatch. The order is by character: "walk_10" comes before "walk_2".
    for (auto it = entries_.lower_bound(prefix);
         it != entries_.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->first);
    }
    return out;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (const std::string& name : names(prefix)) out.push_back(texture(name));
    return out;
}

} // namespace kit::display
