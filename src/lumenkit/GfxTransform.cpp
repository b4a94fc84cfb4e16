/*
 * Setters store scale, rotation, translation, alpha and colour in the shared Gfx state, raise
 * transform or coltransform, and then let reset_ifclear lower a flag whose values are all neutral.
 * The align functions turn marker coordinates into positions on the screen, on an image or on a
 * tile, and pass ordinary coordinates through. Image alignment goes through markerof and then
 * reads an offset from g.t1, g.t2 or g.t3, while tile alignment compares for equality and has no
 * offsets.
 */
#include "lumenkit/Gfx.h"

#include "lumenkit/GfxInternal.h"

// The persistent image transform and tint, and where aligned images and tiles go.
namespace lumenkit {

using namespace gfxinternal;

void Gfx::reset() {
    auto& g = state();
    g.imagexscale = g.imageyscale = 1;
    g.imagescalexpivot = g.imagescaleypivot = 0;
    g.imagerotate = g.imagerotatexpivot = g.imagerotateypivot = 0;
    g.imagextranslate = g.imageytranslate = 0;
    g.imagealphamult = 1;
    g.imagecolormult = WHITE;
    g.transform = g.coltransform = false;
}

// Only lowers flags, so setters must raise theirs before calling it. Pivots are not tested because
// at scale 1 and rotation 0 they move nothing. The comparisons are exact: a full turn stored as a
// nonzero angle keeps transform set.
void Gfx::reset_ifclear() {
    auto& g = state();
    if (g.imagerotate == 0 && g.imagexscale == 1 && g.imageyscale == 1 && g.imagextranslate == 0 &&
        g.imageytranslate == 0)
        g.transform = false;
    if (g.imagealphamult == 1 && g.imagecolormult == WHITE) g.coltransform = false;
}

void Gfx::scale(std::optional<double> x, std::optional<double> y, double xpivot, double ypivot) {
    auto& g = state();
    // A missing y follows x, so x = 2 alone gives 2 by 2, while a missing x with y = 3 gives 1 by
    // 3.
    g.imagexscale = x.value_or(1);
    g.imageyscale = y.value_or(g.imagexscale);
    g.imagescalexpivot = xpivot;
    g.imagescaleypivot = ypivot;
    g.transform = true;
    reset_ifclear();
}

void Gfx::rotation(double angle, double xpivot, double ypivot) {
    auto& g = state();
    g.imagerotate = angle;
    g.imagerotatexpivot = xpivot;
    g.imagerotateypivot = ypivot;
    g.transform = true;
    reset_ifclear();
}

void Gfx::translate(double x, double y) {
    auto& g = state();
    g.imagextranslate = x;
    g.imageytranslate = y;
    g.transform = true;
    reset_ifclear();
}

double Gfx::get_imagealpha() { return state().imagealphamult; }

double Gfx::set_imagealpha(double a) {
    state().imagealphamult = a;
    state().coltransform = true;
    reset_ifclear();
    return a;
}

void Gfx::resetalpha() { set_imagealpha(1); }

int Gfx::get_imagecolor() { return state().imagecolormult; }

int Gfx::set_imagecolor(int c) {
    state().imagecolormult = c;
    state().coltransform = true;
    reset_ifclear();
    return c;
}

void Gfx::resetcolor() { set_imagecolor(WHITE); }

// The caller reads the field that matches the returned marker: t1 for Centre, t2 for Start, t3 for
// the end.
Gfx::Marker Gfx::markerof(double c) {
    auto& g = state();
    return AlignMarker::of(c, g.t1, g.t2, g.t3);
}

// Anything above -5000 is a plain coordinate. With size 101, mid 160 and t1 at 0, Centre gives 160
// - 50 = 110; the half size is truncated to stay on whole units.
double Gfx::screenalign(int size, double c, int mid, int full) {
    if (c > -5000) return c;
    auto& g = state();
    switch (markerof(c)) {
    case Marker::Centre: return mid + g.t1 - trunc(size * 0.5);
    case Marker::Start: return g.t2;
    default: return full - size + g.t3;
    }
}

double Gfx::imagealignx(int width, double x) {
    return screenalign(width, x, state().screenwidthmid, state().screenwidth);
}

double Gfx::imagealigny(int height, double y) {
    return screenalign(height, y, state().screenheightmid, state().screenheight);
}

// Gives a point within the image, so the size is not subtracted: width 33 with no offset has its
// centre at 16 and its end at 33.
double Gfx::imagealignonimagex(int width, double x) {
    if (x > -5000) return x;
    auto& g = state();
    switch (markerof(x)) {
    case Marker::Centre: return trunc(width * 0.5) + g.t1;
    case Marker::Start: return g.t2;
    default: return width + g.t3;
    }
}

double Gfx::imagealignonimagey(int height, double y) { return imagealignonimagex(height, y); }

// Tiles know exact markers only; LEFT and TOP are 0 and so come back as they are.
double Gfx::exactmarker(double c, double centre, double end) {
    if (c == CENTER) return centre;
    if (c == RIGHT) return end;
    return c;
}

namespace {
// With no current tiles the size counts as 0, so the callers need no null check.
int currenttilewidth() { return currenttiles() ? currenttiles()->width : 0; }
int currenttileheight() { return currenttiles() ? currenttiles()->height : 0; }
} // namespace

double Gfx::tilealignx(double x) {
    const int w = currenttilewidth();
    // For a tile 16 wide on a screen of 320 with its middle at 160, CENTER gives 152 and RIGHT
    // gives 304.
    return exactmarker(x, state().screenwidthmid - trunc(w * 0.5), state().screenwidth - w);
}

double Gfx::tilealigny(double y) {
    const int h = currenttileheight();
    return exactmarker(y, state().screenheightmid - trunc(h * 0.5), state().screenheight - h);
}

double Gfx::tilealignontilex(double x) {
    const int w = currenttilewidth();
    return exactmarker(x, trunc(w * 0.5), w);
}

double Gfx::tilealignontiley(double y) {
    const int h = currenttileheight();
    return exactmarker(y, trunc(h * 0.5), h);
}

} // namespace lumenkit
