/*
 * Forwards each call unchanged to the framework's immediate drawing, text calls to Text and image
 * calls to Gfx. The class keeps no state of its own, so a size, scale or alpha set here is set in
 * the framework itself.
 */
#include "game/locale/SymbolCanvas.h"

#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"

using lumenkit::Gfx;
using lumenkit::Text;

int SymbolCanvas::align() { return Text::align(); }

double SymbolCanvas::textsize() { return Text::get_size(); }

void SymbolCanvas::settextsize(double size) { Text::set_size(size); }

void SymbolCanvas::display(int x, int y, const std::string& text, int colour, double alpha) {
    Text::display(x, y, text, colour, alpha);
}

double SymbolCanvas::textwidth(const std::string& text) { return Text::width(text); }

// The one factor goes to both axes, so images keep their proportions.
void SymbolCanvas::imagescale(double scale) { Gfx::scale(scale, scale); }

void SymbolCanvas::imagealpha(double alpha) { Gfx::set_imagealpha(alpha); }

void SymbolCanvas::drawimage(int x, int y, const std::string& name) { Gfx::drawimage(x, y, name); }

int SymbolCanvas::imagewidth(const std::string& name) { return Gfx::imagewidth(name); }

void SymbolCanvas::drawtile(int x, int y, const std::string& tileset, int tile) {
    Gfx::drawtile(x, y, tileset, tile);
}
