// Lays every picture under a folder (the 4K set's twins left out), shrunk into cells with its name
// below, on one sheet.
//   contactsheet <data-folder> <out.png>
#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kCell = 160, kPicture = 136, kColumns = 16;

// A 4K set's picture beside its 1080 twin: the same drawing, left off the sheet.
bool fourkTwin(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (!stem.ends_with("_4k")) return false;
    const std::string base = stem.substr(0, stem.size() - 3);
    const fs::path dir = file.parent_path();
    return fs::exists(dir / (base + ".png")) || fs::exists(dir / (base + "_1080.png"));
}

std::vector<fs::path> pictures(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".png" && !fourkTwin(e.path()))
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A checkerboard behind each picture shows its transparent parts.
void checker(cairo_t* cr, double x, double y) {
    for (int i = 0; i < kPicture / 8; ++i)
        for (int j = 0; j < kPicture / 8; ++j) {
            const double v = (i + j) % 2 ? 0.32 : 0.26;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
}

void cell(cairo_t* cr, const fs::path& file, const std::string& name, int index) {
    const double x = (index % kColumns) * kCell + (kCell - kPicture) / 2.0;
    const double y = (index / kColumns) * kCell + 4;
    checker(cr, x, y);
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w > 0 && h > 0) {
        const double k = std::min(1.0, std::min(kPicture / double(w), kPicture / double(h)));
        cairo_save(cr);
        cairo_translate(cr, x + (kPicture - w * k) / 2, y + (kPicture - h * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(s);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_set_font_size(cr, 9);
    cairo_move_to(cr, (index % kColumns) * kCell + 3, y + kPicture + 12);
    cairo_show_text(cr, name.substr(name.size() > 30 ? name.size() - 30 : 0).c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: contactsheet <data-folder> <out.png>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const auto files = pictures(folder);
    if (files.empty()) {
        std::cerr << "contactsheet: no pictures under " << folder << "\n";
        return 1;
    }
    const int rows = static_cast<int>((files.size() + kColumns - 1) / kColumns);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, rows * kCell);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.12, 0.11, 0.15);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (std::size_t i = 0; i < files.size(); ++i)
        cell(cr, files[i], fs::relative(files[i], folder).replace_extension().string(),
             static_cast<int>(i));
    cairo_destroy(cr);
    const fs::path out = argv[2];
    if (out.has_parent_path()) fs::create_directories(out.parent_path());
    const bool ok = cairo_surface_write_to_png(sheet, argv[2]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    std::cout << "contactsheet: " << files.size() << " pictures in " << argv[2] << "\n";
    return ok ? 0 : 1;
}
