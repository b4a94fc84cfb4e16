/*
 * Draws the game's buttons on top of Gui and reports their clicks. init has to run first: it
 * copies the metrics and builds the palette from which shade picks the colours. The button methods
 * set an id, let Gui::checkactive test the area, read the resulting state, draw, and then ask
 * clicked. With futuredraw the drawing goes through FutureDraw instead of the current Gui window.
 */
#include "game/ui/ExtendedGui.h"

#include <cmath>
#include <functional>

#include "dyn/ClassBuilder.h"
#include "game/ui/FadeControl.h"
#include "game/ui/FutureDraw.h"
#include "game/ui/Gui.h"
#include "game/locale/MyLocale.h"
#include "game/locale/LocaleFont.h"
#include "audio/AudioControl.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"

using lumenkit::Text;

namespace {

// The name of the language's header font.
std::string headerfont() {
    const auto& f = MyLocale::state().headerfont;
    return f ? f->font : "default";
}

using Fill = std::function<void(double, double, double, double, std::int32_t)>;

// A rectangle whose corners are cut in steps of 28, 14 and 7 pixels, as seven fills.
void bubble(const Fill& fill, double x, double y, double w, double h, std::int32_t c) {
    // The fills stand side by side without overlapping: the widths 7, 7, 14, w - 56, 14, 7 and 7
    // add up to w. Both w and h have to be above 56, or the middle fill or the outer two get no
    // size.
    fill(x, y + 28, 7, h - 56, c);
    fill(x + 7, y + 14, 7, h - 28, c);
    fill(x + 14, y + 7, 14, h - 14, c);
    fill(x + 28, y, w - 56, h, c);
    fill(x + w - 28, y + 7, 14, h - 14, c);
    fill(x + w - 14, y + 14, 7, h - 28, c);
    fill(x + w - 7, y + 28, 7, h - 56, c);
}

} // namespace

// Needs the Gui settings in place, since guisettings is read at once. The palette rows are
// appended, so a colour number is the position of its row in the order of the calls: the last row
// here is number 11 when the palette starts empty.
void ExtendedGui::init() {
    auto& s = state();
    const auto& set = *Gui::state().guisettings;
    s.buttonwidth = 606;
    s.halfbuttonwidth = 303;
    s.buttonheight = set.buttonheight;
    s.buttontextyoffset = static_cast<int>(std::trunc(set.buttontextyoffset));
    static const std::int32_t rows[12][3] = {
        {0x797979, 0x434343, 0x2E2E2E}, {0x3858BA, 0x172345, 0x213265},
        {0xBA3A39, 0x652221, 0x451819}, {0x41BA39, 0x256521, 0x1C4518},
        {0xBAAE39, 0x655F21, 0x453F18}, {0x8739BA, 0x4A2165, 0x311845},
        {0x39B1BA, 0x216065, 0x184244}, {0xA8A8A8, 0x5A5A5A, 0x3D3D3D},
        {0x39B1DD, 0x216088, 0x184266}, {0xBA6739, 0x653A21, 0x452618},
        {0x232323, 0x232323, 0x3D3D3D}, {0xAE4597, 0x5F2752, 0x411C3A},
    };
    for (const auto& r : rows) initbuttonpalette({r[0], r[1], r[2]});
}

void ExtendedGui::initbuttonpalette(std::vector<std::int32_t> row) {
    // A missing entry counts as 0. The three base values are read before anything is appended,
    // because this lambda looks at the row's current size.
    auto at = [&](std::size_t i) { return i < row.size() ? row[i] : 0; };
    const std::int32_t a = at(0), b = at(1), c = at(2);
    using lumenkit::Col;
    // After three base colours the lighter ones land at 3 to 6: a and b by 1.25, c by 1.1, then a
    // by 1.6. button relies on 3 for its lit face and on 5 for its lit outer edge.
    row.push_back(Col::multiplylightness(a, 1.25));
    row.push_back(Col::multiplylightness(b, 1.25));
    row.push_back(Col::multiplylightness(c, 1.1));
    row.push_back(Col::multiplylightness(a, 1.6));
    state().buttonpalette.push_back(std::move(row));
}

std::int32_t ExtendedGui::shade(int col, std::size_t entry) {
    const auto& p = state().buttonpalette;
    if (col < 0 || static_cast<std::size_t>(col) >= p.size()) return 0;
    const auto& row = p[static_cast<std::size_t>(col)];
    return entry < row.size() ? row[entry] : 0;
}

void ExtendedGui::fillbubble(double x, double y, double w, double h, std::int32_t col) {
    auto& win = Gui::current();
    bubble(
        [&](double a, double b, double c, double d, std::int32_t k) { win.fillbox(a, b, c, d, k); },
        x, y, w, h, col);
}

void ExtendedGui::fillbubblenow(double x, double y, double w, double h, std::int32_t col) {
    bubble([](double a, double b, double c, double d,
              std::int32_t k) { FutureDraw::fillbox(a, b, c, d, k, 1.0); },
           x, y, w, h, col);
}

// A click that Gui reports counts only while fademode is 0. With another value the buttons are
// still drawn and still light up, but return false.
bool ExtendedGui::clicked() { return Gui::clicked() && FadeControl::state().fademode == 0; }

bool ExtendedGui::button(const std::string& label, int col, bool futuredraw, bool special,
                         Where where) {
    Gui::updateid("button", where);
    const auto& set = *Gui::state().guisettings;
    // Taken from the Gui settings, not from the metrics that init stored in the state.
    const double bw = set.buttonwidth, bh = set.buttonheight, ty = set.buttontextyoffset;
    Gui::checkactive(bw, bh);
    const double ix = Gui::state().internalx, iy = Gui::state().internaly;
    const bool pressed = Gui::pressed(), hot = Gui::hot();
    const std::int32_t outer = shade(col, pressed || hot ? 5 : 2);
    const std::int32_t face = shade(col, pressed || hot ? 3 : 0);
    const int textcol = Gui::state().style->textcol;
    if (!futuredraw) {
        // Pressing moves the top down by 10 and cuts the height by 10, so the lower edge stays at
        // iy + bh + 15. The face and the label move down by the same 10, which leaves less of the
        // outer colour showing below the face: 20 pixels instead of 30.
        fillbubble(ix, pressed ? iy + 10 : iy, bw, pressed ? bh + 5 : bh + 15, outer);
        fillbubble(ix + 5, pressed ? iy + 15 : iy + 5, bw - 10, bh - 20, face);
        Gui::current().print(ix + bw / 2, pressed ? iy + ty : iy + ty - 10, label, textcol, 1,
                             headerfont(), 1.0, Text::CENTER);
    } else {
        Text::align() = Text::CENTER;
        // The same press effect in smaller steps: the top moves by 2 and the lower edge stays at
        // iy + bh + 3.
        fillbubblenow(ix, pressed ? iy + 2 : iy, bw, pressed ? bh + 1 : bh + 3, outer);
        fillbubblenow(ix + 1, pressed ? iy + 3 : iy + 1, bw - 2, bh - 4, face);
        FutureDraw::print(ix + bw / 2 + 1, pressed ? iy + ty + 1 : iy + ty - 1, label, textcol, 1,
                          headerfont(), 1.0, Text::CENTER);
        Text::align() = Text::LEFT;
    }
    if (!clicked()) return false;
    audio::AudioControl::play(special ? "buttonclick_special" : "buttonclick");
    return true;
}

void ExtendedGui::imagelike(bool tile, const std::string& name, int n, double alpha,
                            bool futuredraw) {
    auto& s = state();
    using lumenkit::Gfx;
    // The size stays in tempwidth and tempheight after the call, where reflection exposes it.
    s.tempwidth = tile ? Gfx::tilewidth(name) : Gfx::imagewidth(name);
    s.tempheight = tile ? Gfx::tileheight(name) : Gfx::imageheight(name);
    Gui::checkactive(s.tempwidth, s.tempheight);
    const double ix = Gui::state().internalx, iy = Gui::state().internaly;
    const bool lit = Gui::hot();
    // With alpha 1 the picture is drawn at 0.5, and at 0.8 while hot.
    const double a = alpha * (lit ? 0.8 : 0.5);
    const double y = futuredraw || lit ? iy - 1 : iy;
    if (futuredraw) {
        if (tile)
            FutureDraw::drawtile(ix, y, name, n, a);
        else
            FutureDraw::drawimage(ix, y, name, a);
    } else if (tile) {
        Gui::current().drawtile(ix, y, s.tempwidth, s.tempheight, name, n, a);
    } else {
        Gui::current().drawimage(ix, y, s.tempwidth, s.tempheight, name, a);
    }
}

bool ExtendedGui::imagebutton(const std::string& image, double alpha, bool futuredraw,
                              Where where) {
    Gui::updateid("imagebutton", where);
    imagelike(false, image, 0, alpha, futuredraw);
    return clicked();
}

bool ExtendedGui::tilebutton(const std::string& tileset, int tile, double alpha, bool futuredraw,
                             Where where) {
    Gui::updateid("tilebutton", where);
    imagelike(true, tileset, tile, alpha, futuredraw);
    return clicked();
}

const dyn::Class& ExtendedGui::reflection() {
    auto& s = state();
    using I = std::int32_t;
    using D = double;
    using S = const std::string&;
    // Built once, with pointers to the fields of the state. State::reset assigns to the same
    // object, so it does not invalidate them.
    static const dyn::Class& cls =
        dyn::ClassBuilder<ExtendedGui>("ExtendedGui")
            .staticField("buttonwidth", &s.buttonwidth)
            .staticField("halfbuttonwidth", &s.halfbuttonwidth)
            .staticField("buttonheight", &s.buttonheight)
            .staticField("buttontextyoffset", &s.buttontextyoffset)
            .staticField("tempwidth", &s.tempwidth)
            .staticField("tempheight", &s.tempheight)
            .staticField("buttonpalette",
                         [] {
                             // Built anew on each read, so changing the returned rows does not
                             // change the palette.
                             dyn::Array rows;
                             for (const auto& r : state().buttonpalette) {
                                 dyn::Array row(r.begin(), r.end());
                                 rows.push_back(dyn::Value::array(std::move(row)));
                             }
                             return dyn::Value::array(std::move(rows));
                         })
            .staticMethod("init", &init)
            .staticMethod("button", [](S l, I c, bool f, bool sp) { return button(l, c, f, sp); })
            .defaults({{}, 0, false, false})
            .staticMethod("imagebutton", [](S i, D a, bool f) { return imagebutton(i, a, f); })
            .defaults({{}, {}, false})
            .staticMethod("tilebutton",
                          [](S t, I n, D a, bool f) { return tilebutton(t, n, a, f); })
            .defaults({{}, {}, 1.0, false})
            .staticMethod("fillbubble", &fillbubble)
            .staticMethod("fillbubblenow", &fillbubblenow)
            .build();
    return cls;
}
