#include "elements/display/EnemyPedestal.h"

#include <algorithm>
#include <string>

#include "displayobjects/widgets/FillRect.h"
#include "game/art/Art.h"

namespace elements {

namespace {

// Heights down from the feet: the cap's face, whose top the ledge's lit lip draws over, the
// moulding stepped in under it; the base's height over the floor; the courses' height and the
// blocks' length; the outlines' and mortar's width, as the wall's bricks are drawn.
constexpr double CAPHEIGHT = 66, MOULDINGHEIGHT = 30, BASEHEIGHT = 90;
constexpr double COURSE = 126, BLOCK = 420, LINE = 6, LIT = 9;
// How far the moulding, the body and the base stand in from the cap's left side.
constexpr double MOULDINGIN = 18, BODYIN = 36, BASEIN = 12;
// Warmer and lighter than the wall's blue-grey bricks, so it stands in front of them; lit
// from above, its top brightest.
constexpr int OUTLINE = 0x1E1A24, TOPFAR = 0x6E6468, TOPNEAR = 0x86797A, CAPFACE = 0x665B60;
constexpr int CAPLIT = 0xA09090, MOULDING = 0x50474E, BODY = 0x544A53, BLOCKLIT = 0x665B63;
constexpr int MORTAR = 0x2C2530, EDGELIT = 0x7A6E72, BRONZE = 0x7A5C1F, GILT = 0xC8A04A;
constexpr int SHADE = 0x000000;

// The pedestal's rectangles, each shown under an id of its own in drawing order; those a
// smaller pedestal of the last frame no longer needs are taken off.
class Parts {
public:
    void add(double x, double y, double width, double height, int col, double alpha = 1.0) {
        if (width <= 0 || height <= 0) return;
        Art::getfillrect(id(count++)).show(x, y, width, height, col, alpha);
    }
    // Takes off every part past the first keep.
    static void trim(int keep) {
        for (int i = keep; i < shown; ++i) Art::getfillrect(id(i)).remove();
        shown = keep;
    }
    void finish() { trim(count); }

private:
    static std::string id(int i) { return "enemypedestal" + std::to_string(i); }
    static inline int shown = 0;
    int count = 0;
};

// A band of stone with outlined sides: its lit top edge, its face and its foot's line.
void band(Parts& p, double left, double right, double top, double height, int face,
          bool footline) {
    const double width = right - left;
    p.add(left, top, width, height, face);
    p.add(left + LINE, top, width - 2 * LINE, LIT, CAPLIT, 0.6);
    if (footline) p.add(left, top + height - LINE, width, LINE, OUTLINE);
    p.add(left, top, LINE, height, OUTLINE);
    p.add(right - LINE, top, LINE, height, OUTLINE);
}

// The top face behind the feet, from its far edge's outline to the lip.
void topface(Parts& p, double left, double right, double feet) {
    const double width = right - left, top = feet - EnemyPedestal::TOPDEPTH;
    p.add(left, top, width, LINE, OUTLINE);
    p.add(left, top + LINE, width, feet - top - LINE, TOPFAR);
    p.add(left, (top + feet) / 2, width, (feet - top) / 2, TOPNEAR);
    p.add(left, top, LINE, feet - top, OUTLINE);
    p.add(right - LINE, top, LINE, feet - top, OUTLINE);
}

// The cap's face under the lip, a bronze band across it, and the moulding stepped in below.
double cap(Parts& p, double left, double right, double feet) {
    const double top = feet, width = right - left;
    band(p, left, right, top, CAPHEIGHT, CAPFACE, true);
    const double bronze = top + CAPHEIGHT - 3 * LIT;
    p.add(left + LINE, bronze, width - 2 * LINE, LIT, BRONZE);
    p.add(left + LINE, bronze, width - 2 * LINE, LINE / 2, GILT, 0.8);
    band(p, left + MOULDINGIN, right - MOULDINGIN, top + CAPHEIGHT, MOULDINGHEIGHT, MOULDING,
         true);
    return top + CAPHEIGHT + MOULDINGHEIGHT;
}

// One course of blocks, its joints staggered from the course above.
void course(Parts& p, double left, double right, double top, double height, bool staggered) {
    p.add(left, top, right - left, LINE, BLOCKLIT);
    p.add(left, top + height - LINE, right - left, LINE, MORTAR);
    for (double x = left + (staggered ? BLOCK / 2 : BLOCK); x < right; x += BLOCK)
        p.add(x, top, LINE, height, MORTAR);
}

// The body of courses between the moulding and the base, lit along its left side and dark
// along its right, shaded under the moulding's overhang and on the wall beside it.
void body(Parts& p, double left, double right, double top, double bottom) {
    const double width = right - left;
    p.add(left - 4 * LINE, top, 4 * LINE, bottom - top, SHADE, 0.18);
    p.add(left, top, width, bottom - top, BODY);
    bool staggered = false;
    for (double y = top; y < bottom; y += COURSE, staggered = !staggered)
        course(p, left, right, y, std::min(COURSE, bottom - y), staggered);
    p.add(left, top, width, 4 * LINE, SHADE, 0.3);
    p.add(left + LINE, top, LINE, bottom - top, EDGELIT);
    p.add(right - 4 * LINE, top, 3 * LINE, bottom - top, SHADE, 0.25);
    p.add(left, top, LINE, bottom - top, OUTLINE);
    p.add(right - LINE, top, LINE, bottom - top, OUTLINE);
}

} // namespace

void EnemyPedestal::show(double left, double right, double feet) {
    Parts p;
    topface(p, left, right, feet);
    const double bodytop = cap(p, left, right, feet);
    const double basetop = FLOOR - BASEHEIGHT;
    body(p, left + BODYIN, right - BODYIN, bodytop, basetop);
    const double shadowleft = left - 2 * BASEIN;
    p.add(shadowleft, FLOOR, right + 2 * BASEIN - shadowleft, FLOORSHADOW, SHADE, 0.3);
    band(p, left + BASEIN, right - BASEIN, basetop, BASEHEIGHT, CAPFACE, false);
    p.finish();
}

void EnemyPedestal::remove() { Parts::trim(0); }

} // namespace elements
