#include "lumenkit/Text.h"

#include <charconv>
#include <cmath>

namespace lumenkit {

void TextMatrix::rotate(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    const TextMatrix m = *this;
    a = m.a * cs - m.b * sn;
    b = m.a * sn + m.b * cs;
    c = m.c * cs - m.d * sn;
    d = m.c * sn + m.d * cs;
    tx = m.tx * cs - m.ty * sn;
    ty = m.tx * sn + m.ty * cs;
}

Text::State& Text::state() {
    static State s;
    return s;
}

void Text::reset() { state() = State{}; }

void Text::init() {
    State& s = state();
    s.inputfocus = false;
    s.wordwrapwidth = 0;
    s.inputmaxlength = 0;
}

void Text::defaultfont() {}
void Text::setstage(kit::display::Stage* stage) { state().gfxstage = stage; }
void Text::resettextfields() {}
void Text::setfont(const std::string&, const std::string&, double, bool, double) {}
void Text::addfont(const std::string*, const std::string*, double, bool, double) {}
void Text::addtypeface(const std::string&, double) {}
void Text::changesize(double size) { state().currentsize = size; }
std::string Text::get_font() { return state().currentfont; }
std::string Text::set_font(const std::string& name) { return state().currentfont = name; }
double Text::get_size() { return state().currentsize; }
double Text::set_size(double size) { return state().currentsize = size; }
int Text::get_wordwrap() { return state().wordwrapwidth; }
int Text::set_wordwrap(int width) { return state().wordwrapwidth = width < 0 ? 0 : width; }
void Text::rotation(double angle, int xpivot, int ypivot) {
    State& s = state();
    s.textrotate = angle;
    s.textrotatexpivot = xpivot;
    s.textrotateypivot = ypivot;
}
void Text::display(double, double, const std::string&, int, double) {}
double Text::width(const std::string& text) { return 8.0 * static_cast<double>(text.size()); }
double Text::height(const std::string&) { return 9.0; }
double Text::currentwidth() { return 0; }
double Text::currentheight() { return 0; }
double Text::alignx(double x) { return std::floor(x); }
double Text::aligny(double y) { return std::floor(y); }
double Text::aligntextx(const std::string&, double x) { return x; }
double Text::aligntexty(const std::string&, double y) { return y; }
bool Text::input(double, double, int, double) { return false; }
std::string Text::get_inputresult() { return {}; }

std::string Text::typefacekey(const std::string& name, double size) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, size, std::chars_format::general, 15);
    return name + "_" + std::string(buf, r.ptr);
}

Fontclass* Text::currenttypeface() { return nullptr; }

Text::Anchor Text::resolve(double) { return Anchor::Near; }

}  // namespace lumenkit
