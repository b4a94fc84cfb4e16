// Bakes a TrueType or OpenType font into a BMFont XML file and its PNG pages:
//   fontbake <font file>[:<face>][@<px>][*<narrow>][+<grow>][,<fallback font file>...]
//            <out folder> <name> <pixel size> <first-last>[,...] [sdf] [<text folder>...]
// A collection (.ttc) takes the face's index after a colon (the regional faces of one CJK
// collection differ). "*<narrow>" sets a face's letters at that share of their width, so a wider
// face with the letters another lacks runs as narrow as the display face. "+<grow>" swells a face's
// letters by that many pixels all round, their corners rounded, so a leaner face with the letters
// another lacks stands as heavy and as soft as the display face beside it. Each character comes
// from the first font that has it; the lines (base and line height) are the last font's, so a
// display face baked over the face the layout was made for keeps every text on the lines it had.
// Besides the ranges, every character of the texts in the given folders (their .csv, .json and .txt
// files) is baked, in both cases, so a font holds what its language's tables show; a folder that is
// not there yet adds nothing. Glyphs fill pages of kPageWidth x kMaxPageHeight at most, in as many
// pages as they take ("<name>_<n>.png"). Character 0 is a hollow box: the layout draws it for a
// character the font lacks. Glyphs are white with coverage as alpha; kerning pairs among the baked
// characters come from the font's kerning table. With "sdf" the alpha holds a signed distance field
// instead (0.5 on the outline, spread kSdfSpread pixels each way), so the font stays sharp at any
// size.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/display/Utf8.h"
#include "kit/gpu/Bitmap.h"
#include "kit/log/Log.h"

namespace {

constexpr int kPageWidth = 512;
// A CJK font of a few thousand glyphs spreads over several pages rather than one texture
// taller than small GPUs take.
constexpr int kMaxPageHeight = 2048;
// Every drawn glyph's rectangle keeps a clear border of kMargin pixels: shrunk to a quarter
// (card text at 1280 x 720), a thin letter's quad still covers a pixel centre instead of
// falling between two and vanishing. Smoothing at the border samples the gap, not a neighbour.
constexpr int kMargin = 2;
constexpr int kPad = 1;
constexpr int kSdfSpread = 4;

struct Face {
    FT_Face face = nullptr;
    double grow = 0;
};

struct Glyph {
    unsigned code = 0;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    std::vector<unsigned char> pixels;
};

std::vector<unsigned> parseRanges(const std::string& ranges) {
    std::vector<unsigned> codes;
    std::stringstream ss(ranges);
    std::string part;
    while (std::getline(ss, part, ',')) {
        const auto dash = part.find('-');
        const unsigned a = std::stoul(part.substr(0, dash));
        const unsigned b = dash == std::string::npos ? a : std::stoul(part.substr(dash + 1));
        for (unsigned c = a; c <= b; ++c) codes.push_back(c);
    }
    return codes;
}

// The characters of every text file in the folders, with their other-case forms.
void addTextCharacters(const std::vector<std::string>& folders, std::set<unsigned>& codes) {
    namespace fs = std::filesystem;
    std::setlocale(LC_CTYPE, "C.UTF-8");
    for (const std::string& folder : folders) {
        if (!fs::is_directory(folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".csv" || ext == ".json" || ext == ".txt") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            for (char32_t c : kit::display::Utf8::decode(text)) {
                if (c < 32) continue;
                codes.insert(c);
                codes.insert(static_cast<unsigned>(std::towupper(static_cast<wint_t>(c))));
                codes.insert(static_cast<unsigned>(std::towlower(static_cast<wint_t>(c))));
            }
        }
    }
}

// A hollow box as character 0, drawn as coverage or, for a distance field, as the
// distance to its outline.
Glyph replacementBox(int size, int base, bool sdf) {
    Glyph g;
    g.w = std::max(4, size * 5 / 8);
    g.h = std::max(6, base * 4 / 5);
    g.xoffset = std::max(1, size / 16);
    g.yoffset = base - g.h;
    g.xadvance = g.w + 2 * g.xoffset;
    const double half = std::max(1.0, size / 16.0) / 2;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double inside = std::min(std::min(px, g.w - px), std::min(py, g.h - py));
            const double d = std::abs(inside - half - 0.5);
            const double a = sdf ? 0.5 + (half - d) / (2.0 * kSdfSpread) : half - d + 0.5;
            g.pixels.push_back(static_cast<unsigned char>(std::clamp(a, 0.0, 1.0) * 255));
        }
    return g;
}

bool loadGlyph(FT_Face face, unsigned code, bool sdf) {
    if (!sdf) return FT_Load_Char(face, code, FT_LOAD_RENDER) == 0;
    if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) != 0) return false;
    // An empty outline (a space) has no field; it keeps its advance.
    if (face->glyph->outline.n_points == 0) return true;
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0;
}

// Coverage of the outline swollen by `grow` pixels, read from its distance field: a pixel's
// distance to the swollen outline is its distance to the true one plus `grow`, so convex
// corners come out round.
void swellFromField(FT_Bitmap& field, double grow) {
    for (unsigned y = 0; y < field.rows; ++y)
        for (unsigned x = 0; x < field.width; ++x) {
            unsigned char& v = field.buffer[y * field.pitch + x];
            const double inside = (v / 255.0 - 0.5) * 2 * kSdfSpread;
            v = static_cast<unsigned char>(std::clamp(inside + grow + 0.5, 0.0, 1.0) * 255 + 0.5);
        }
}

// The glyph inside a clear border of kMargin pixels, placed so its ink stays where it was.
Glyph withMargin(Glyph g) {
    if (g.w == 0 || g.h == 0) return g;
    const int w = g.w + 2 * kMargin;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w * (g.h + 2 * kMargin)), 0);
    for (int y = 0; y < g.h; ++y)
        std::copy_n(g.pixels.begin() + y * g.w, g.w, pixels.begin() + (y + kMargin) * w + kMargin);
    g.pixels = std::move(pixels);
    g.w = w;
    g.h += 2 * kMargin;
    g.xoffset -= kMargin;
    g.yoffset -= kMargin;
    return g;
}

// The first face of the chain that holds the character (a space from the first), or null.
const Face* holder(const std::vector<Face>& chain, unsigned code) {
    if (code == 32) return &chain.front();
    for (const Face& face : chain)
        if (FT_Get_Char_Index(face.face, code) != 0) return &face;
    return nullptr;
}

std::vector<Glyph> renderGlyphs(const std::vector<Face>& chain, const std::vector<unsigned>& codes,
                                int base, bool sdf) {
    std::vector<Glyph> out;
    for (unsigned code : codes) {
        const Face* face = holder(chain, code);
        const bool swell = face && face->grow > 0 && !sdf;
        if (!face || !loadGlyph(face->face, code, sdf || swell)) continue;
        const FT_GlyphSlot slot = face->face->glyph;
        if (swell) swellFromField(slot->bitmap, face->grow);
        Glyph g;
        g.code = code;
        g.w = static_cast<int>(slot->bitmap.width);
        g.h = static_cast<int>(slot->bitmap.rows);
        g.xoffset = slot->bitmap_left;
        g.yoffset = base - slot->bitmap_top;
        // A swollen letter keeps its gap to the next one.
        g.xadvance = static_cast<int>((slot->advance.x + 32) / 64) +
                     (swell ? static_cast<int>(std::lround(face->grow)) : 0);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                g.pixels.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
        out.push_back(withMargin(std::move(g)));
    }
    return out;
}

// Shelf packing, tallest first, starting a new page where one is full; returns each page's
// height.
std::vector<int> pack(std::vector<Glyph>& glyphs) {
    std::vector<Glyph*> order;
    for (auto& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](Glyph* a, Glyph* b) { return a->h > b->h; });
    std::vector<int> heights;
    int page = 0, x = kPad, y = kPad, shelf = 0;
    for (Glyph* g : order) {
        if (x + g->w + kPad > kPageWidth) {
            x = kPad;
            y += shelf + kPad;
            shelf = 0;
        }
        if (y + g->h + kPad > kMaxPageHeight) {
            heights.push_back(y);
            ++page;
            x = y = kPad;
        }
        g->page = page;
        g->x = x;
        g->y = y;
        x += g->w + kPad;
        shelf = std::max(shelf, g->h);
    }
    heights.push_back(y + shelf + kPad);
    return heights;
}

std::string pagefile(const std::string& name, std::size_t page) {
    return name + "_" + std::to_string(page) + ".png";
}

std::string xml(const std::string& name, int size, int lineHeight, int base,
                const std::vector<int>& heights, const std::vector<Glyph>& glyphs, FT_Face face,
                bool sdf) {
    std::ostringstream s;
    s << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"" << name << "\" size=\"" << size
      << "\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\""
      << " aa=\"1\" padding=\"0,0,0,0\" spacing=\"1,1\"/>\n  <common lineHeight=\"" << lineHeight
      << "\" base=\"" << base << "\" scaleW=\"" << kPageWidth << "\" scaleH=\""
      << *std::max_element(heights.begin(), heights.end()) << "\" pages=\"" << heights.size()
      << "\" packed=\"0\"/>\n  <pages>\n";
    for (std::size_t p = 0; p < heights.size(); ++p)
        s << "    <page id=\"" << p << "\" file=\"" << pagefile(name, p) << "\"/>\n";
    s << "  </pages>\n";
    if (sdf)
        s << "  <distanceField fieldType=\"sdf\" distanceRange=\"" << 2 * kSdfSpread << "\"/>\n";
    s << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& g : glyphs)
        s << "    <char id=\"" << g.code << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\""
          << g.w << "\" height=\"" << g.h << "\" xoffset=\"" << g.xoffset << "\" yoffset=\""
          << g.yoffset << "\" xadvance=\"" << g.xadvance << "\" page=\"" << g.page
          << "\" chnl=\"15\"/>\n";
    s << "  </chars>\n";
    std::ostringstream k;
    int pairs = 0;
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& a : glyphs)
            for (const Glyph& b : glyphs) {
                if (a.code > 127 || b.code > 127) continue;
                const FT_UInt first = FT_Get_Char_Index(face, a.code);
                const FT_UInt second = FT_Get_Char_Index(face, b.code);
                // A pair with a character from a fallback face has no kerning in this one.
                if (first == 0 || second == 0) continue;
                FT_Vector v{0, 0};
                FT_Get_Kerning(face, first, second, FT_KERNING_DEFAULT, &v);
                const long amount = (v.x + (v.x < 0 ? -32 : 32)) / 64;
                if (amount == 0) continue;
                k << "    <kerning first=\"" << a.code << "\" second=\"" << b.code << "\" amount=\""
                  << amount << "\"/>\n";
                ++pairs;
            }
    }
    if (pairs > 0) s << "  <kernings count=\"" << pairs << "\">\n" << k.str() << "  </kernings>\n";
    s << "</font>\n";
    return s.str();
}

// Each page's glyphs, white with coverage (or distance) as alpha.
bool writePages(const std::string& outDir, const std::string& name, const std::vector<int>& heights,
                const std::vector<Glyph>& glyphs) {
    for (std::size_t p = 0; p < heights.size(); ++p) {
        kit::gpu::Bitmap page(kPageWidth, heights[p], 0x00000000);
        for (const Glyph& g : glyphs) {
            if (g.page != static_cast<int>(p)) continue;
            for (int y = 0; y < g.h; ++y)
                for (int x = 0; x < g.w; ++x)
                    page.setPixel(g.x + x, g.y + y, 0xFFFFFF00u | g.pixels[y * g.w + x]);
        }
        std::string error;
        if (!page.writePng(outDir + "/" + pagefile(name, p), error)) {
            kit::log::Log::error(std::string("fontbake: ") + error);
            return false;
        }
    }
    return true;
}

// Splits "<rest><mark><number>" off the end of an entry: the number, or fallback when the entry
// does not end so (then rest is the whole entry).
double trailingNumber(const std::string& entry, char mark, double fallback, std::string& rest) {
    const auto at = entry.rfind(mark);
    const bool has = at != std::string::npos && at + 1 < entry.size() &&
                     entry.find_first_not_of("0123456789.", at + 1) == std::string::npos;
    rest = has ? entry.substr(0, at) : entry;
    return has ? std::stod(entry.substr(at + 1)) : fallback;
}

// One face of the chain: "<file>[:<face index>][@<pixel size>][*<narrow>][+<grow>]". A face of a
// smaller eye than the one whose lines it sits on is set a few pixels larger, so its small letters
// stand as tall.
Face openFace(FT_Library lib, const std::string& grown, int size) {
    std::string narrowed, sized, entry;
    const double grow = trailingNumber(grown, '+', 0, narrowed);
    const double narrow = trailingNumber(narrowed, '*', 1, sized);
    size = static_cast<int>(trailingNumber(sized, '@', size, entry));
    const auto colon = entry.rfind(':');
    const bool indexed = colon != std::string::npos && colon + 1 < entry.size() &&
                         entry.find_first_not_of("0123456789", colon + 1) == std::string::npos;
    const std::string file = indexed ? entry.substr(0, colon) : entry;
    const FT_Long faceIndex = indexed ? std::stol(entry.substr(colon + 1)) : 0;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), faceIndex, &face) != 0) {
        kit::log::Log::error(std::string("fontbake: cannot open ") + entry);
        return {};
    }
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(std::lround(narrow * size)),
                       static_cast<FT_UInt>(size));
    return {face, grow};
}

std::vector<std::string> chainEntries(const std::string& list) {
    std::vector<std::string> entries;
    std::stringstream ss(list);
    std::string entry;
    while (std::getline(ss, entry, ','))
        if (!entry.empty()) entries.push_back(entry);
    return entries;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        kit::log::Log::error("usage: fontbake <font file>[:<face>][,<fallback>...] <out folder> "
                             "<name> <size> <ranges> [sdf] [<text folder>...]");
        return 2;
    }
    const bool sdf = argc > 6 && std::string(argv[6]) == "sdf";
    const std::vector<std::string> folders(argv + (sdf ? 7 : 6), argv + argc);
    const std::string outDir = argv[2], name = argv[3];
    const int size = std::stoi(argv[4]);
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) {
        kit::log::Log::error("fontbake: FreeType does not start");
        return 1;
    }
    std::vector<Face> chain;
    for (const std::string& entry : chainEntries(argv[1])) {
        const Face face = openFace(lib, entry, size);
        if (!face.face) return 1;
        chain.push_back(face);
    }
    if (chain.empty()) {
        kit::log::Log::error(std::string("fontbake: no font in ") + argv[1]);
        return 1;
    }
    const FT_Int spread = kSdfSpread;
    const bool fields =
        sdf || std::any_of(chain.begin(), chain.end(), [](const Face& f) { return f.grow > 0; });
    if (fields && FT_Property_Set(lib, "sdf", "spread", &spread) != 0) {
        kit::log::Log::error("fontbake: this FreeType cannot make distance fields");
        return 1;
    }
    const FT_Size_Metrics& lines = chain.back().face->size->metrics;
    const int base = static_cast<int>(lines.ascender / 64);
    const int lineHeight = static_cast<int>(lines.height / 64);
    std::set<unsigned> codes;
    for (unsigned c : parseRanges(argv[5])) codes.insert(c);
    addTextCharacters(folders, codes);
    std::vector<Glyph> glyphs{replacementBox(size, base, sdf)};
    for (Glyph& g : renderGlyphs(chain, {codes.begin(), codes.end()}, base, sdf))
        glyphs.push_back(std::move(g));
    const std::vector<int> heights = pack(glyphs);
    if (!writePages(outDir, name, heights, glyphs)) return 1;
    std::ofstream(outDir + "/" + name + ".fnt")
        << xml(name, size, lineHeight, base, heights, glyphs, chain.front().face, sdf);
    for (const Face& face : chain) FT_Done_Face(face.face);
    FT_Done_FreeType(lib);
    return 0;
}
