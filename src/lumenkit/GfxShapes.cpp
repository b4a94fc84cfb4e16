/*
 * Draws the outline and filled shapes by turning each call into meshes and handing them to
 * addmeshtobatch, which later flushes them to the current draw target. Lines, boxes and triangles
 * reuse scratch meshes held in the shared state, while round shapes are built as lists of quads
 * and added through addpolygons. Shapes mark the screenshot as dirty, so that the next getpixel
 * takes a new snapshot. A TRANSPARENT colour draws nothing.
 */
#include "lumenkit/Gfx.h"

#include <memory>

#include "kit/display/Quad.h"
#include "lumenkit/GfxInternal.h"
#include "lumenkit/starlingmods/Disk.h"
#include "lumenkit/starlingmods/EllipseDisk.h"
#include "lumenkit/starlingmods/Line.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"
#include "lumenkit/starlingmods/Poly4.h"
#include "lumenkit/starlingmods/Ring.h"

// Lines, boxes, triangles and round shapes, batched into the draw target.
namespace lumenkit {

using namespace gfxinternal;

double Gfx::get_linethickness() { return state()._linethickness; }

double Gfx::set_linethickness(double v) {
    auto& g = state();
    g._linethickness = v;
    if (1 > g._linethickness) g._linethickness = 1;
    if (g._linethickness > 255) g._linethickness = 255;
    return g._linethickness;
}

// One scratch line serves all calls, so its thickness, ends and colour are set afresh each time,
// and the batch must have taken in its geometry before the next call rewrites it.
void Gfx::drawline(double x1, double y1, double x2, double y2, int colour, double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.drawto || !g.templine) return;
    g.screenshotdirty = true;
    g.templine->thickness = g._linethickness;
    g.templine->setPosition(x1, y1, x2, y2);
    g.templine->setColor(static_cast<std::uint32_t>(colour));
    addmeshtobatch(*g.templine, nullptr, alpha);
}

void Gfx::drawbox(double x, double y, double width, double height, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto) return;
    // A negative size means the box extends left or up from the point: x = 10 with width -4
    // becomes x = 6 with width 4.
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    // The four edges meet without overlapping, so a translucent outline is not blended twice at
    // the corners. For a 10 by 5 box at (0, 0) with t = 1, the top covers x 0 to 10, the sides run
    // from y 1 to 5, and the bottom fills x 1 to 9 between them.
    const double t = get_linethickness();
    fillbox(x, y, width, t, colour, alpha);
    fillbox(x + t, y + height - t, width - 2 * t, t, colour, alpha);
    fillbox(x, y + t, t, height - t, colour, alpha);
    fillbox(x + width - t, y + t, t, height - t, colour, alpha);
}

void Gfx::fillbox(double x, double y, double width, double height, int colour, double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.tempquad) return;
    g.screenshotdirty = true;
    g.tempquad->setPosition(static_cast<float>(x), static_cast<float>(y));
    g.tempquad->setSize(static_cast<float>(width), static_cast<float>(height));
    g.tempquad->setColor(static_cast<std::uint32_t>(colour));
    addmeshtobatch(*g.tempquad, nullptr, alpha);
}

void Gfx::drawtri(double x1, double y1, double x2, double y2, double x3, double y3, int colour,
                  double alpha) {
    if (colour == TRANSPARENT || !state().drawto) return;
    drawline(x1, y1, x2, y2, colour, alpha);
    drawline(x1, y1, x3, y3, colour, alpha);
    drawline(x2, y2, x3, y3, colour, alpha);
}

void Gfx::filltri(double x1, double y1, double x2, double y2, double x3, double y3, int colour,
                  double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.drawto || !g.temppoly4) return;
    g.screenshotdirty = true;
    // The scratch mesh has four corners, so the third point is given twice and the fourth corner
    // adds no area.
    g.temppoly4->setVertexPositions(x1, y1, x2, y2, x3, y3, x3, y3);
    g.temppoly4->setColor(static_cast<std::uint32_t>(colour));
    addmeshtobatch(*g.temppoly4, nullptr, alpha);
}

// Round shapes: no colour, no target or no radius draws nothing; a centre off the screen
// by more than the radius is not built at all.
bool Gfx::roundshapevisible(double x, double y, double xr, double yr) {
    auto& g = state();
    g.screenshotdirty = true;
    // Each test reduces to -xr <= x < screenwidth + xr, and likewise for y. With a width of 320
    // and a radius of 10, centres from -10 up to but not including 330 pass.
    return x >= -xr && y >= -yr && x < -xr + (g.screenwidth + 2 * xr) &&
           y < -yr + (g.screenheight + 2 * yr);
}

// The quads carry the shape's alpha themselves.
void Gfx::addpolygons(const std::vector<std::shared_ptr<starlingmods::Poly4>>& polygons) {
    // Each quad counts as one mesh towards the batch limit, so a single shape may be spread over
    // two batches.
    for (const auto& p : polygons) addmeshtobatch(*p, nullptr, 1.0);
}

void Gfx::drawcircle(double x, double y, double radius, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto || radius <= 0) return;
    if (!roundshapevisible(x, y, radius, radius)) return;
    const double t = get_linethickness();
    // The outline grows inwards: radius 10 with thickness 2 fills the band from 8 to 10. The shape
    // is placed by its top left corner, hence the centre minus the radius.
    auto ring = std::make_shared<starlingmods::Ring>(x - radius, y - radius, radius - t, radius,
                                                     colour, alpha);
    addpolygons(ring->_polygons);
}

void Gfx::fillcircle(double x, double y, double radius, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto || radius <= 0) return;
    if (!roundshapevisible(x, y, radius, radius)) return;
    auto disk = std::make_shared<starlingmods::Disk>(x - radius, y - radius, radius, colour, alpha);
    addpolygons(disk->_polygons);
}

void Gfx::drawhexagon(double x, double y, double radius, double angle, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto || radius <= 0) return;
    if (!roundshapevisible(x, y, radius, radius)) return;
    const double t = get_linethickness();
    // The same ring as drawcircle, with 6 and the angle passed on as well.
    auto ring = std::make_shared<starlingmods::Ring>(x - radius, y - radius, radius - t, radius,
                                                     colour, alpha, 6, angle);
    addpolygons(ring->_polygons);
}

void Gfx::fillhexagon(double x, double y, double radius, double angle, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto || radius <= 0) return;
    if (!roundshapevisible(x, y, radius, radius)) return;
    auto disk = std::make_shared<starlingmods::Disk>(x - radius, y - radius, radius, colour, alpha,
                                                     6, angle);
    addpolygons(disk->_polygons);
}

void Gfx::drawellipse(double x, double y, double xradius, double yradius, int colour,
                      double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.drawto || !g.tempellipsering || xradius <= 0 || yradius <= 0)
        return;
    if (!roundshapevisible(x, y, xradius, yradius)) return;
    const double t = get_linethickness();
    // The scratch ring is refitted in place; fillellipse instead builds a new disk per call and
    // keeps the latest in the state.
    g.tempellipsering->setto(x - xradius, y - yradius, xradius - t, yradius - t, xradius, yradius,
                             colour, alpha);
    addpolygons(g.tempellipsering->_polygons);
}

void Gfx::fillellipse(double x, double y, double xradius, double yradius, int colour,
                      double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.drawto || xradius <= 0 || yradius <= 0) return;
    if (!roundshapevisible(x, y, xradius, yradius)) return;
    g.tempellipsedisk = std::make_shared<starlingmods::EllipseDisk>(
        x - xradius, y - yradius, xradius, yradius, colour, alpha);
    addpolygons(g.tempellipsedisk->_polygons);
}

} // namespace lumenkit
