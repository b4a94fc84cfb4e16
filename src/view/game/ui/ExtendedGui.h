#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/SourceLocation.h"

namespace dyn {
class Class;
}

// The game's look on top of the GUI: the shared button metrics, the palette of the colour
// numbers, and palette-coloured, image and tile buttons drawn as rounded bubbles.
class ExtendedGui {
public:
    using Where = kit::SourceLocation;
    struct State {
        int buttonwidth = 0, halfbuttonwidth = 0, buttonheight = 0, buttontextyoffset = 0;
        // Per colour number: the face, two shades, and four lighter variants.
        std::vector<std::vector<std::int32_t>> buttonpalette;
        int tempwidth = 0, tempheight = 0;
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();
    static void initbuttonpalette(std::vector<std::int32_t> row);
    static bool button(const std::string& label, int col = 0, bool futuredraw = false,
                       bool special = false, Where where = Where::current());
    static bool imagebutton(const std::string& image, double alpha, bool futuredraw = false,
                            Where where = Where::current());
    static bool tilebutton(const std::string& tileset, int tile, double alpha = 1.0,
                           bool futuredraw = false, Where where = Where::current());
    static void fillbubble(double x, double y, double w, double h, std::int32_t col);
    static void fillbubblenow(double x, double y, double w, double h, std::int32_t col);

    // "ExtendedGui" by name.
    static const dyn::Class& reflection();

    // An entry of a palette row; 0 beyond its end.
    static std::int32_t shade(int col, std::size_t entry);

private:
    static bool clicked();
    static void imagelike(bool tile, const std::string& name, int n, double alpha, bool futuredraw);
};
