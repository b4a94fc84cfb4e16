// Lays every picture under a folder (the 4K set's twins left out), shrunk into cells with its name
// below, on one sheet; or, with --screens, the screens' shots given, in their order, at a third
// of their size.
//   contactsheet <data-folder> <out.png>
//   contactsheet --screens <out.png> <shot.png>...
#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A sheet's grid: cells of cellw x cellh, pictures fitted into picturew x pictureh.
struct Grid {
    // A cell is larger than its picture to leave room for the name: with the art grid the picture
    // starts 4 down, and the text's baseline falls at 4 + 136 + 9 + 3 = 152 of 160.
    int cellw, cellh, picturew, pictureh, columns;
    bool checkered; // a checkerboard behind each picture shows its transparent parts
    double fontsize;
};

constexpr Grid kArtGrid{160, 160, 136, 136, 16, true, 9};
constexpr Grid kScreenGrid{440, 270, 426, 240, 4, false, 14};

// A 4K set's picture beside its 1080 twin: the same drawing, left off the sheet.
bool fourkTwin(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (!stem.ends_with("_4k")) return false;
    // Dropping three characters takes off "_4k": for "ogre_4k" the twin is "ogre.png" or
    // "ogre_1080.png" in the same folder. With neither there, the picture stays on the sheet.
    const std::string base = stem.substr(0, stem.size() - 3);
    const fs::path dir = file.parent_path();
    return fs::exists(dir / (base + ".png")) || fs::exists(dir / (base + "_1080.png"));
}

std::vector<fs::path> pictures(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".png" && !fourkTwin(e.path()))
            out.push_back(e.path());
    // Directory iteration has no set order, so sorting keeps the cells in the same places from run
    // to run and neighbours from one folder together.
    std::sort(out.begin(), out.end());
    return out;
}

void checker(cairo_t* cr, const Grid& g, double x, double y) {
    for (int i = 0; i < g.picturew / 8; ++i)
        for (int j = 0; j < g.pictureh / 8; ++j) {
            const double v = (i + j) % 2 ? 0.32 : 0.26;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
}

void cell(cairo_t* cr, const Grid& g, const fs::path& file, const std::string& name, int index) {
    // The index fills rows from the left: in the art grid, index 17 is column 1 of row 1, so its
    // picture box starts at x 160 + 12 = 172 and y 160 + 4 = 164.
    const double x = (index % g.columns) * g.cellw + (g.cellw - g.picturew) / 2.0;
    const double y = (index / g.columns) * g.cellh + 4;
    if (g.checkered) checker(cr, g, x, y);
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // For a file it can't read, cairo hands back an error surface of size 0. The test then avoids
    // dividing by zero, and the cell keeps its name with no picture.
    if (w > 0 && h > 0) {
        // The cap of 1 keeps small pictures at their own size. A 272 x 136 picture in the art grid
        // gets k = 0.5 and is drawn 136 x 68, centred with 34 free above and below.
        const double k = std::min(1.0, std::min(g.picturew / double(w), g.pictureh / double(h)));
        cairo_save(cr);
        cairo_translate(cr, x + (g.picturew - w * k) / 2, y + (g.pictureh - h * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, s, 0, 0);
        // The filter belongs to the source pattern, so it can be set only once the surface has
        // become the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(s);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_set_font_size(cr, g.fontsize);
    cairo_move_to(cr, (index % g.columns) * g.cellw + 3, y + g.pictureh + g.fontsize + 3);
    // A long name loses its beginning, because its end tells the pictures of one folder apart.
    cairo_show_text(cr, name.substr(name.size() > 30 ? name.size() - 30 : 0).c_str());
}

// The sheet of files, each cell named by names[i], written to out.
bool sheet(const Grid& g, const std::vector<fs::path>& files, const std::vector<std::string>& names,
           const std::string& out) {
    // Rounds up so that a part-filled last row counts: 17 files in 16 columns give (17 + 15) / 16
    // = 2 rows. The names must be at least as many as the files, as both are read by the same
    // index.
    const int rows = static_cast<int>((files.size() + g.columns - 1) / g.columns);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, g.columns * g.cellw, rows * g.cellh);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.12, 0.11, 0.15);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (std::size_t i = 0; i < files.size(); ++i)
        cell(cr, g, files[i], names[i], static_cast<int>(i));
    cairo_destroy(cr);
    const fs::path path = out;
    // A bare file name has no parent folder, so there is nothing to create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const bool ok = cairo_surface_write_to_png(surface, out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    std::cout << "contactsheet: " << files.size() << " pictures in " << out << "\n";
    return ok;
}

int usage() {
    std::cerr << "usage: contactsheet <data-folder> <out.png>\n"
                 "       contactsheet --screens <out.png> <shot.png>...\n";
    return 2;
}

int screens(int argc, char** argv) {
    std::vector<fs::path> files;
    std::vector<std::string> names;
    // The shots start at argument 3, after the option and the output path. One missing shot ends
    // the run before anything is written.
    for (int i = 3; i < argc; ++i) {
        if (!fs::is_regular_file(argv[i])) {
            std::cerr << "contactsheet: no shot " << argv[i] << "\n";
            return 1;
        }
        files.emplace_back(argv[i]);
        names.push_back(files.back().stem().string());
    }
    return sheet(kScreenGrid, files, names, argv[2]) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--screens") return screens(argc, argv);
    if (argc != 3) return usage();
    const fs::path folder = argv[1];
    const auto files = pictures(folder);
    // Stopping here keeps sheet() from being asked for an image with no rows.
    if (files.empty()) {
        std::cerr << "contactsheet: no pictures under " << folder << "\n";
        return 1;
    }
    std::vector<std::string> names;
    for (const auto& f : files)
        names.push_back(fs::relative(f, folder).replace_extension().string());
    return sheet(kArtGrid, files, names, argv[2]) ? 0 : 1;
}
