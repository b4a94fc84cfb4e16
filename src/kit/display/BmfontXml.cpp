/*
 * Turns BMFont XML text into plain numbers and file names, then derives views of them. parse loads
 * the text and hands the root element to read, which fills a fresh struct or throws, so a caller
 * gets no half-read font. Values stay as written in the file until inPointsOf makes a scaled copy
 * for a page texture. charsOfPage and inPointsOf leave the struct they are called on unchanged.
 */
#include "kit/display/BmfontXml.h"

#include <stdexcept>

#include "kit/display/Texture.h"

namespace kit::display {

BmfontXml BmfontXml::parse(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) throw std::invalid_argument(kNotXml);
    return read(doc.document_element());
}

BmfontXml BmfontXml::read(pugi::xml_node font) {
    pugi::xml_node info = font.child("info");
    // A node without an info child is taken for a wrapper, and its first element child is tried as
    // the font. Queries on a null pugi node give null nodes, so an empty wrapper ends in the throw
    // below.
    if (!info) {
        font = font.first_child();
        while (font && font.type() != pugi::node_element) font = font.next_sibling();
        info = font.child("info");
    }
    const pugi::xml_node common = font.child("common");
    const pugi::xml_node chars = font.child("chars");
    if (!info || !common || !chars) throw std::invalid_argument(kNotXml);

    BmfontXml x;
    x.face = info.attribute("face").as_string();
    x.size = info.attribute("size").as_double();
    x.smooth = info.attribute("smooth").as_string();
    x.lineHeight = common.attribute("lineHeight").as_double();
    x.base = common.attribute("base").as_double();
    x.firstPage = font.child("pages").child("page").attribute("file").as_string();
    for (pugi::xml_node p = font.child("pages").child("page"); p; p = p.next_sibling("page")) {
        // A page without an id takes the current count as its id. Ids may leave gaps or come out
        // of order: ids 0 and 2 give three entries, with an empty name at 1.
        const unsigned id = p.attribute("id").as_uint(static_cast<unsigned>(x.pages.size()));
        // A page id far past the count is a broken file, not a reason to allocate.
        if (id > kMaxPages) throw std::invalid_argument(kNotXml);
        if (id >= x.pages.size()) x.pages.resize(id + 1);
        x.pages[id] = p.attribute("file").as_string();
    }
    const pugi::xml_node df = font.child("distanceField");
    if (df && df.attribute("distanceRange") && df.attribute("fieldType")) {
        x.hasDistanceField = true;
        x.distanceRange = df.attribute("distanceRange").as_double();
        x.fieldType = df.attribute("fieldType").as_string();
    }
    for (pugi::xml_node c = chars.child("char"); c; c = c.next_sibling("char")) {
        x.chars.push_back({c.attribute("id").as_int(0), c.attribute("page").as_int(0),
                           c.attribute("x").as_double(), c.attribute("y").as_double(),
                           c.attribute("width").as_double(), c.attribute("height").as_double(),
                           c.attribute("xoffset").as_double(), c.attribute("yoffset").as_double(),
                           c.attribute("xadvance").as_double()});
    }
    for (pugi::xml_node k = font.child("kernings").child("kerning"); k;
         k = k.next_sibling("kerning")) {
        x.kernings.push_back({k.attribute("first").as_int(), k.attribute("second").as_int(),
                              k.attribute("amount").as_double()});
    }
    return x;
}

std::vector<BmfontXml::Char> BmfontXml::charsOfPage(int page) const {
    std::vector<Char> out;
    for (const Char& c : chars)
        if (c.page == page) out.push_back(c);
    return out;
}

BmfontXml BmfontXml::inPointsOf(const Texture* page) const {
    BmfontXml x = *this;
    if (page == nullptr) return x;
    const double s = page->scale();
    const double fx = page->frame() ? page->frame()->x : 0.0;
    const double fy = page->frame() ? page->frame()->y : 0.0;
    x.size /= s;
    x.lineHeight /= s;
    x.base /= s;
    for (Char& c : x.chars) {
        // The frame is added undivided: at scale 2 with a frame x of 10, an x of 64 becomes 42.
        // Offsets and advances are distances, so they get no shift.
        c.x = c.x / s + fx;
        c.y = c.y / s + fy;
        c.width /= s;
        c.height /= s;
        c.xoffset /= s;
        c.yoffset /= s;
        c.xadvance /= s;
    }
    for (Kerning& k : x.kernings) k.amount /= s;
    return x;
}

} // namespace kit::display
