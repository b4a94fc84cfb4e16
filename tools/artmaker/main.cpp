// Draws the game's art from a recipe and packs the atlases.
//   artmaker <recipe> <out-data-folder>
// Recipe lines (# starts a comment; names expand braces: {a,b} and {0000..0007}):
//   image <path> <kind> <w> <h> [look]   one PNG at data/graphics/<path>.png, drawn as if
//                                        named look
//   label <path> <w> <h> <text...>       one PNG of the text, white, centred
//   strip <path> <kind> <tile> <name...> one PNG of a row of tile x tile pictures, drawn as
//                                        named <path>/<name>; "-" leaves a tile empty
//   atlas <path>                         starts an atlas at data/graphics/<path>.pck
//   region <name> <kind> <w> <h> [look]  one region of the open atlas, drawn as if named look
//   offset <name> <x> <y>                an offsets.json entry of the open atlas
//   end                                  packs and writes the open atlas
//   root <folder>                        later paths are under data/<folder> (graphics at first)
//   animation <path> <w> <h> <frames> <kind> [look [name@frame...]]
//                                        a document at <path>.json, w x h drawn (twice that in
//                                        the document's 4K units), whose layer shows region
//                                        "body" of pack.pck beside it, drawn as kind; with the
//                                        kind "-" the layer shows region look of the folder's
//                                        own atlas and no pack is written; markers (name@frame),
//                                        a remap over numbered regions (frames:N), a
//                                        mask (wipe), a bob (bob:D) and a still place of
//                                        the layer (at:X,Y in 4K units) follow look
//   transition <path> <w> <h> <frames> <marker-frame> <marker>
//                                        a screen cover's document at <path>.json (w x h in
//                                        4K units) whose layer "edge" shows that region of
//                                        the folder's own atlas
// The colour of a picture is the first palette word found in its name.
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Animation.h"
#include "Cache.h"
#include "Draw.h"
#include "Expand.h"
#include "Pack.h"

namespace fs = std::filesystem;

namespace {

struct Atlas {
    std::string path;
    std::vector<art::Piece> pieces;
    std::vector<std::string> offsets;
    // The block's lines and its regions, drawn only when the block is made.
    std::string block;
    std::vector<std::function<art::Piece()>> regions;
};

// What a picture is drawn as: its look (when given) with its own name, so an atlas region keeps
// its frame and facing.
std::string drawnAs(const std::string& look, const std::string& name) {
    return look.empty() ? name : look + "/" + name;
}

bool writeSurface(cairo_surface_t* s, const fs::path& file) {
    fs::create_directories(file.parent_path());
    return cairo_surface_write_to_png(s, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
}

bool writeImage(const fs::path& root, const std::string& path, const std::string& kind, int w,
                int h, const std::string& look) {
    cairo_surface_t* s = art::draw(kind, drawnAs(look, path), w, h);
    const bool ok = writeSurface(s, root / (path + ".png"));
    cairo_surface_destroy(s);
    return ok;
}

// Makes a line's files unless an earlier run made the same line with this program.
bool cached(art::Cache& cache, const std::string& key, const std::vector<fs::path>& files,
            const std::function<bool()>& make) {
    const bool ok = cache.fresh(key, files) || make();
    if (ok) cache.made(key);
    return ok;
}

std::vector<fs::path> outputs(const fs::path& root, const std::string& name, const char* ext) {
    std::vector<fs::path> files;
    for (const auto& n : art::expand(name)) files.push_back(root / (n + ext));
    return files;
}

// strip <path> <kind> <tile> <name...>: the names are the rest of the line.
bool writeStrip(const fs::path& root, std::istringstream& words) {
    std::string path, kind;
    int tile = 0;
    words >> path >> kind >> tile;
    std::vector<std::string> names;
    for (std::string n; words >> n;) names.push_back(n);
    if (path.empty() || tile <= 0 || names.empty()) return false;
    cairo_surface_t* s = art::strip(kind, path, names, tile);
    const bool ok = writeSurface(s, root / (path + ".png"));
    cairo_surface_destroy(s);
    return ok;
}

// label <path> <w> <h> <text...>: the text is the rest of the line.
bool writeLabel(const fs::path& root, std::istringstream& words) {
    std::string path, text;
    int w = 0, h = 0;
    words >> path >> w >> h;
    std::getline(words >> std::ws, text);
    if (path.empty() || w <= 0 || h <= 0 || text.empty()) return false;
    cairo_surface_t* s = art::label(text, w, h);
    const bool ok = writeSurface(s, root / (path + ".png"));
    cairo_surface_destroy(s);
    return ok;
}

bool writeAtlas(const fs::path& root, Atlas& atlas) {
    const fs::path pck = root / (atlas.path + ".pck");
    const std::string page = pck.stem().string() + ".png";
    std::string xml;
    cairo_surface_t* s = art::pack(atlas.pieces, page, xml);
    if (!s) return false;
    bool ok = writeSurface(s, pck.parent_path() / page);
    cairo_surface_destroy(s);
    std::ofstream(pck) << xml;
    if (!atlas.offsets.empty()) {
        std::ofstream json(pck.parent_path() / "offsets.json");
        json << "{";
        for (std::size_t i = 0; i < atlas.offsets.size(); ++i)
            json << (i ? ",\n " : "\n ") << atlas.offsets[i];
        json << "\n}\n";
    }
    return ok;
}

// One document, and the one-region pack beside it unless kind is "-".
bool writeAnimation(const fs::path& root, const std::string& path, int w, int h, int frames,
                    const std::string& kind, const std::string& look,
                    const std::vector<std::string>& markers) {
    const fs::path json = root / (path + ".json");
    fs::create_directories(json.parent_path());
    const bool own = kind != "-";
    std::ofstream(json) << art::animation(w * 2, h * 2, frames, own ? "body" : look, markers);
    if (!own) return !look.empty();
    Atlas pack{(fs::path(path).parent_path() / "pack").string(),
               {{"body", art::draw(kind, drawnAs(look, path), w, h)}},
               {},
               {},
               {}};
    return writeAtlas(root, pack);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: artmaker <recipe> <out-data-folder>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    fs::path root = fs::path(argv[2]) / "graphics";
    art::Cache cache(root / ".artcache", argv[0]);
    Atlas atlas;
    bool open = false;
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        std::istringstream words(line);
        std::string cmd, name, kind, look;
        int w = 0, h = 0;
        words >> cmd;
        if (cmd.empty() || cmd[0] == '#') continue;
        if (cmd != "label" && cmd != "strip" && cmd != "animation" && cmd != "transition")
            words >> name >> kind >> w >> h >> look;
        bool ok = true;
        if (cmd == "root") {
            root = fs::path(argv[2]) / name;
        } else if (cmd == "animation") {
            int frames = 0;
            words >> name >> w >> h >> frames >> kind >> look;
            std::vector<std::string> markers;
            for (std::string m; words >> m;) markers.push_back(m);
            ok = w > 0 && h > 0 && frames > 0 && !kind.empty();
            ok = ok && cached(cache, root.string() + " " + line, outputs(root, name, ".json"), [&] {
                     bool made = true;
                     for (const auto& n : art::expand(name))
                         made = made && writeAnimation(root, n, w, h, frames, kind, look, markers);
                     return made;
                 });
        } else if (cmd == "transition") {
            int frames = 0, marker = 0;
            words >> name >> w >> h >> frames >> marker >> look;
            ok = w > 0 && h > 0 && marker > 0 && frames > marker && !look.empty();
            ok = ok && cached(cache, root.string() + " " + line, outputs(root, name, ".json"), [&] {
                     const fs::path json = root / (name + ".json");
                     fs::create_directories(json.parent_path());
                     std::ofstream(json) << art::transition(w, h, frames, marker, look);
                     return true;
                 });
        } else if (cmd == "label") {
            ok = writeLabel(root, words);
        } else if (cmd == "strip") {
            ok = writeStrip(root, words);
        } else if (cmd == "image") {
            ok = cached(cache, root.string() + " " + line, outputs(root, name, ".png"), [&] {
                bool made = true;
                for (const auto& n : art::expand(name))
                    made = made && writeImage(root, n, kind, w, h, look);
                return made;
            });
        } else if (cmd == "atlas") {
            atlas = Atlas{name, {}, {}, line, {}};
            open = true;
        } else if (cmd == "region" && open) {
            atlas.block += "\n" + line;
            for (const auto& n : art::expand(name))
                atlas.regions.push_back([=] {
                    return art::Piece{n, art::draw(kind, drawnAs(look, n), w, h)};
                });
        } else if (cmd == "offset" && open) {
            atlas.block += "\n" + line;
            // kind and w hold x and y here
            atlas.offsets.push_back("\"" + name + "\": {\"x\": " + kind +
                                    ", \"y\": " + std::to_string(w) + "}");
        } else if (cmd == "end" && open) {
            const std::string key = root.string() + " " + atlas.path + " " +
                                    std::to_string(std::hash<std::string>{}(atlas.block));
            ok = cached(cache, key, outputs(root, atlas.path, ".pck"), [&] {
                for (const auto& r : atlas.regions) atlas.pieces.push_back(r());
                return writeAtlas(root, atlas);
            });
            open = false;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << argv[1] << ":" << lineno << ": cannot make '" << line << "'\n";
            return 1;
        }
    }
    cache.save();
    return 0;
}
