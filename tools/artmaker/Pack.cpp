/*
 * Lays images out on one square page and writes the XML that says where each one landed. pack
 * measures every surface with its gap, has place try larger and larger squares, then paints the
 * pieces at the positions left in the rectangles. The input surfaces are destroyed and the list
 * emptied whether or not a page is made.
 */
#include "Pack.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace art {

namespace {

constexpr int kGap = 2;
// The 4K set's atlases hold four times the pixels of the 1080 set's.
constexpr int kMaxPage = 8192;

bool place(std::vector<stbrp_rect>& rects, int size) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(size));
    stbrp_context ctx;
    // With one node per pixel of width the packer keeps exact widths; with fewer it may round them
    // up.
    stbrp_init_target(&ctx, size, size, nodes.data(), size);
    return stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) == 1;
}

} // namespace

cairo_surface_t* pack(std::vector<Piece>& pieces, const std::string& page, std::string& xml) {
    std::vector<stbrp_rect> rects(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = cairo_image_surface_get_width(pieces[i].surface) + kGap;
        rects[i].h = cairo_image_surface_get_height(pieces[i].surface) + kGap;
    }
    int size = 64;
    while (size <= kMaxPage && !place(rects, size)) size *= 2;
    cairo_surface_t* out = nullptr;
    // If 8192 failed too, size is now 16384, so no page is made and xml stays untouched.
    if (size <= kMaxPage) {
        out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(out);
        xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + page +
              "\">\n";
        for (const auto& r : rects) {
            const Piece& p = pieces[static_cast<std::size_t>(r.id)];
            cairo_set_source_surface(cr, p.surface, r.x, r.y);
            cairo_paint(cr);
            // r.w and r.h still include the gap: a 30 pixel wide image is packed as 32 and listed
            // as 30.
            xml += "  <SubTexture name=\"" + p.name + "\" x=\"" + std::to_string(r.x) + "\" y=\"" +
                   std::to_string(r.y) + "\" width=\"" + std::to_string(r.w - kGap) +
                   "\" height=\"" + std::to_string(r.h - kGap) + "\"/>\n";
        }
        xml += "</TextureAtlas>\n";
        cairo_destroy(cr);
    }
    for (auto& p : pieces) cairo_surface_destroy(p.surface);
    pieces.clear();
    return out;
}

} // namespace art
