// Draws the game's art from a recipe and packs the atlases.
//   artmaker <recipe> <out-data-folder> [4k]
// With 4k it draws the 4K set instead: twice the resolution of every picture the game looks up
// by its quality (names with "_1080" become "_4k"; the areas' still backgrounds, atlases and
// animation packs gain "_4k").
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
//                                        mask (wipe), a bob (bob:D), a still place of the
//                                        layer (at:X,Y in 4K units) and a last picture held
//                                        at the end (hold) follow look; a drawn
//                                        fighter's fights:DX adds its attack.json and
//                                        hurt.json (Animation.h)
//   transition <path> <w> <h> <frames> <marker-frame> <marker>
//                                        a screen cover's document at <path>.json (w x h in
//                                        4K units) whose layer "edge" shows that region of
//                                        the folder's own atlas
// The colour of a picture is the first palette word found in its name.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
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

// One picture at path, drawn as the picture named drawn.
bool writeImage(const fs::path& root, const std::string& path, const std::string& kind, int w,
                int h, const std::string& drawn) {
    cairo_surface_t* s = art::draw(kind, drawn, w, h);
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
    cairo_surface_t* s = art::label(text, path, w, h);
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

// The 4K set's name of a picture or atlas the 1080 set names.
std::string fourk(const std::string& name) {
    const auto at = name.find("_1080");
    if (at == std::string::npos) return name + "_4k";
    return name.substr(0, at) + "_4k" + name.substr(at + 5);
}

// The pack beside an animation document; suffix "_4k" for the 4K set's.
std::string packOf(const std::string& document, const std::string& suffix) {
    return (fs::path(document).parent_path() / ("pack" + suffix)).string();
}

// The picture in red where it is drawn: a fighter's flash when hit. The caller frees it.
cairo_surface_t* reddened(cairo_surface_t* body) {
    cairo_surface_t* out =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(body),
                                   cairo_image_surface_get_height(body));
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, body, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0.92, 0.12, 0.1, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

// The distance a fighter's "fights:DX" word lunges it, 0 without one.
int fightsWord(const std::vector<std::string>& words) {
    for (const auto& w : words)
        if (w.rfind("fights:", 0) == 0) return std::atoi(w.c_str() + 7);
    return 0;
}

// The pack of an animation line whose region "body" is drawn as kind; a fighter's pack also
// holds the body in red for its hurt motion.
bool writePack(const fs::path& root, const std::string& pack, const std::string& kind,
               const std::string& name, int w, int h, bool fighter) {
    cairo_surface_t* body = art::draw(kind, name, w, h);
    Atlas atlas{pack, {{"body", body}}, {}, {}, {}};
    if (fighter) atlas.pieces.push_back({"flash", reddened(body)});
    return writeAtlas(root, atlas);
}

// A fighter's attack and hurt motions beside its idle document: 0.4 s each, the attack
// lunging toward the foe, the hurt recoiling half as far under a red flash.
void writeFightMotions(const fs::path& folder, int w, int h, int lunge) {
    const std::string toward = "lunge:" + std::to_string(lunge);
    const std::string back = "lunge:" + std::to_string(-lunge / 2);
    std::ofstream(folder / "attack.json") << art::animation(w, h, 12, "body", {"parented", toward});
    std::ofstream(folder / "hurt.json")
        << art::animation(w, h, 12, "body", {"parented", back, "flash"});
}

// One document, and the one-region pack beside it unless kind is "-"; a drawn fighter's
// line ("fights:DX") writes its fight motions too.
bool writeAnimation(const fs::path& root, const std::string& path, int w, int h, int frames,
                    const std::string& kind, const std::string& look,
                    const std::vector<std::string>& words) {
    const fs::path json = root / (path + ".json");
    fs::create_directories(json.parent_path());
    const bool own = kind != "-";
    const int lunge = own ? fightsWord(words) : 0;
    std::vector<std::string> idle;
    for (const auto& word : words)
        if (word.rfind("fights:", 0) != 0) idle.push_back(word);
    std::ofstream(json) << art::animation(w * 2, h * 2, frames, own ? "body" : look, idle);
    if (!own) return !look.empty();
    if (lunge) writeFightMotions(json.parent_path(), w * 2, h * 2, lunge);
    return writePack(root, packOf(path, ""), kind, drawnAs(look, path), w, h, lunge != 0);
}

// One recipe line's work, run on a pool thread once the whole recipe is read.
struct Job {
    int lineno;
    std::string line;
    std::function<bool()> make;
};

// Runs the jobs on ARTMAKER_THREADS threads (4 by default); false when one failed.
bool runAll(const std::vector<Job>& jobs, const char* recipe) {
    const char* asked = std::getenv("ARTMAKER_THREADS");
    const int threads = std::clamp(asked ? std::atoi(asked) : 4, 1, 64);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex report;
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            if (jobs[i].make()) continue;
            ok = false;
            const std::lock_guard<std::mutex> hold(report);
            std::cerr << recipe << ":" << jobs[i].lineno << ": cannot make '" << jobs[i].line
                      << "'\n";
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return ok;
}

// Whether the 4K set has a twin of a picture: the "_1080" pictures, and the areas' still
// backgrounds, which the game shows at the art scale.
bool hasFourkTwin(const std::string& name) {
    if (name.find("_1080") != std::string::npos) return true;
    for (const char* folder :
         {"backgrounds/combat/", "backgrounds/equipment/", "backgrounds/overworld/"})
        if (name.starts_with(folder)) return true;
    return false;
}

std::vector<std::string> fourkNames(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& n : art::expand(name))
        if (hasFourkTwin(n)) out.push_back(fourk(n));
    return out;
}

std::vector<fs::path> files(const fs::path& root, const std::vector<std::string>& names,
                            const char* ext) {
    std::vector<fs::path> out;
    for (const auto& n : names) out.push_back(root / (n + ext));
    return out;
}

// The recipe's lines as jobs: the 1080 set, or with big the 4K set.
struct Reader {
    Reader(fs::path folder, bool fourkSet, art::Cache& made)
        : data(std::move(folder)), big(fourkSet), cache(made) {}

    const fs::path data;
    const bool big;
    art::Cache& cache;
    fs::path root = data / "graphics";
    Atlas atlas;
    bool open = false;
    std::vector<Job> jobs;

    void add(int lineno, const std::string& line, std::function<bool()> make) {
        jobs.push_back({lineno, line, std::move(make)});
    }
    // A line made unless an earlier run made it: its files, and what makes them.
    void addCached(int lineno, const std::string& line, const std::string& key,
                   std::vector<fs::path> out, std::function<bool()> make) {
        add(lineno, line, [this, key, out = std::move(out), make = std::move(make)] {
            return cached(cache, key, out, make);
        });
    }
    void image(int lineno, const std::string& line, const std::string& name,
               const std::string& kind, int w, int h, const std::string& look);
    void animation(int lineno, const std::string& line, std::istringstream& words);
    void transition(int lineno, const std::string& line, std::istringstream& words);
    bool atlasLine(int lineno, const std::string& line, const std::string& cmd,
                   const std::string& name, const std::string& kind, int w, int h,
                   const std::string& look);
    bool read(int lineno, const std::string& line);
};

void Reader::image(int lineno, const std::string& line, const std::string& name,
                   const std::string& kind, int w, int h, const std::string& look) {
    const std::string key = root.string() + (big ? " 4k " : " ") + line;
    if (!big) {
        addCached(lineno, line, key, outputs(root, name, ".png"), [=, r = root] {
            bool made = true;
            for (const auto& n : art::expand(name))
                made = made && writeImage(r, n, kind, w, h, drawnAs(look, n));
            return made;
        });
        return;
    }
    const auto names = fourkNames(name);
    if (names.empty()) return;
    addCached(lineno, line, key, files(root, names, ".png"), [=, r = root] {
        bool made = true;
        for (const auto& n : art::expand(name))
            if (hasFourkTwin(n))
                made = made && writeImage(r, fourk(n), kind, w, h, drawnAs(look, n));
        return made;
    });
}

void Reader::animation(int lineno, const std::string& line, std::istringstream& words) {
    std::string name, kind, look;
    int w = 0, h = 0, frames = 0;
    words >> name >> w >> h >> frames >> kind >> look;
    std::vector<std::string> markers;
    // A drawn figure may go without its look: its motion words follow at once.
    if (kind != "-" && art::motionword(look)) {
        markers.push_back(look);
        look.clear();
    }
    for (std::string m; words >> m;) markers.push_back(m);
    if (w <= 0 || h <= 0 || frames <= 0 || kind.empty()) {
        add(lineno, line, [] { return false; });
        return;
    }
    const std::string key = root.string() + (big ? " 4k " : " ") + line;
    if (!big) {
        addCached(lineno, line, key, outputs(root, name, ".json"), [=, r = root] {
            bool made = true;
            for (const auto& n : art::expand(name))
                made = made && writeAnimation(r, n, w, h, frames, kind, look, markers);
            return made;
        });
        return;
    }
    if (kind == "-") return; // shows its folder's atlas, which has its own 4K twin
    std::vector<std::string> packs;
    for (const auto& n : art::expand(name)) packs.push_back(packOf(n, "_4k"));
    addCached(lineno, line, key, files(root, packs, ".pck"), [=, r = root] {
        bool made = true;
        for (const auto& n : art::expand(name))
            made = made && writePack(r, packOf(n, "_4k"), kind, drawnAs(look, n), w, h,
                                     fightsWord(markers) != 0);
        return made;
    });
}

void Reader::transition(int lineno, const std::string& line, std::istringstream& words) {
    std::string name, look;
    int w = 0, h = 0, frames = 0, marker = 0;
    words >> name >> w >> h >> frames >> marker >> look;
    if (w <= 0 || h <= 0 || marker <= 0 || frames <= marker || look.empty()) {
        add(lineno, line, [] { return false; });
        return;
    }
    if (big) return; // a document only: both sets share it
    addCached(lineno, line, root.string() + " " + line, outputs(root, name, ".json"),
              [=, r = root] {
                  const fs::path json = r / (name + ".json");
                  fs::create_directories(json.parent_path());
                  std::ofstream(json) << art::transition(w, h, frames, marker, look);
                  return true;
              });
}

bool Reader::atlasLine(int lineno, const std::string& line, const std::string& cmd,
                       const std::string& name, const std::string& kind, int w, int h,
                       const std::string& look) {
    if (cmd == "atlas") {
        atlas = Atlas{big ? fourk(name) : name, {}, {}, line, {}};
        open = true;
    } else if (cmd == "region" && open) {
        atlas.block += "\n" + line;
        for (const auto& n : art::expand(name))
            atlas.regions.push_back([=] {
                return art::Piece{n, art::draw(kind, drawnAs(look, n), w, h)};
            });
    } else if (cmd == "offset" && open) {
        atlas.block += "\n" + line;
        // kind and w hold x and y here; both sets share the 1080 set's offsets file
        if (!big)
            atlas.offsets.push_back("\"" + name + "\": {\"x\": " + kind +
                                    ", \"y\": " + std::to_string(w) + "}");
    } else if (cmd == "end" && open) {
        const std::string key = root.string() + " " + atlas.path + " " +
                                std::to_string(std::hash<std::string>{}(atlas.block));
        // the files are named before the atlas moves into its job
        std::vector<fs::path> files = outputs(root, atlas.path, ".pck");
        addCached(lineno, line, key, std::move(files), [a = std::move(atlas), r = root]() mutable {
            for (const auto& region : a.regions) a.pieces.push_back(region());
            return writeAtlas(r, a);
        });
        atlas = Atlas{};
        open = false;
    } else {
        return false;
    }
    return true;
}

// False on a line it cannot read.
bool Reader::read(int lineno, const std::string& line) {
    std::istringstream words(line);
    std::string cmd, name, kind, look;
    int w = 0, h = 0;
    words >> cmd;
    if (cmd.empty() || cmd[0] == '#') return true;
    if (cmd == "animation") {
        animation(lineno, line, words);
    } else if (cmd == "transition") {
        transition(lineno, line, words);
    } else if (cmd == "label" || cmd == "strip") {
        // the 4K set looks neither up by its quality
        const auto write = cmd == "label" ? writeLabel : writeStrip;
        if (!big)
            add(lineno, line, [r = root, line, write] {
                std::istringstream again(line);
                std::string skip;
                again >> skip;
                return write(r, again);
            });
    } else {
        words >> name >> kind >> w >> h >> look;
        if (cmd == "root") {
            root = data / name;
        } else if (cmd == "image") {
            image(lineno, line, name, kind, w, h, look);
        } else {
            return atlasLine(lineno, line, cmd, name, kind, w, h, look);
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool big = argc == 4 && std::string(argv[3]) == "4k";
    if (argc != 3 && !big) {
        std::cerr << "usage: artmaker <recipe> <out-data-folder> [4k]\n";
        return 2;
    }
    art::setResolution(big ? 2 : 1);
    std::ifstream in(argv[1]);
    const fs::path data = argv[2];
    art::Cache cache(data / "graphics" / (big ? ".artcache4k" : ".artcache"), argv[0]);
    Reader reader(data, big, cache);
    std::string line;
    for (int lineno = 1; std::getline(in, line); ++lineno) {
        if (reader.read(lineno, line)) continue;
        std::cerr << argv[1] << ":" << lineno << ": cannot make '" << line << "'\n";
        return 1;
    }
    if (!runAll(reader.jobs, argv[1])) return 1;
    cache.save();
    return 0;
}
