// The plain widgets of the GUI: button, radio, slider, scroll bar and text labels.
#include <cmath>
#include <limits>

#include "game/ui/Gui.h"
#include "lumenkit/Text.h"

using lumenkit::Text;

namespace {

// max and min in which a NaN operand wins.
double nanmax(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b); }
// std::min alone would drop a NaN in second place, since every comparison with NaN is false:
// std::min(3.0, NAN) gives 3. Here NaN comes out whichever side it is on.
double nanmin(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::min(a, b); }

} // namespace

void Gui::overlayid(double x, double y, double w, double h) {
    auto& g = state();
    if (!g.debugmode) return;
    auto& win = current();
    // Set before both drawings, because record clears the flag after one drawing of a layout pass.
    // Without it the debug overlay would count towards the window's measured boundary.
    win.skipboundarycheck = true;
    win.fillbox(x, y, w, h, 0x000000, 0.5);
    win.skipboundarycheck = true;
    win.print(x, y, g.id, 0xFFFFFF, 1, g.guisettings->font, std::trunc(g.guisettings->size * 0.5),
              Text::LEFT);
}

bool Gui::button(const std::string& label, Where where) {
    auto& g = state();
    updateid("button", where);
    const auto& s = *g.guisettings;
    const auto& st = *g.style;
    const double bw = s.buttonwidth, bh = s.buttonheight;
    checkactive(bw, bh);
    const double x = g.internalx, y = g.internaly;
    auto& w = current();
    if (pressed()) {
        // The pressed face sits one unit lower: with a height of 163 its fill runs from y + 2 to y
        // + 161 and the label is at y + 31. Released, the fill runs from y + 1 to y + 160 and the
        // label is at y + 30. Both shapes end at y + 163.
        w.fillbox(x, y + 1, bw, bh - 2, st.border);
        w.fillbox(x + 1, y + 2, bw - 2, bh - 4, st.activehighlight);
        w.print(x + bw * 0.5, y + s.buttontextyoffset, label, st.textcol, 1, std::nullopt,
                std::nullopt, Text::CENTER);
        w.fillbox(x, y + bh - 2, bw, 2, st.border);
    } else {
        w.fillbox(x, y, bw, bh, st.border);
        w.fillbox(x + 1, y + 1, bw - 2, bh - 4, hot() ? st.highlight : st.button);
        w.print(x + bw * 0.5, y + s.buttontextyoffset - 1, label, st.textcol, 1, std::nullopt,
                std::nullopt, Text::CENTER);
    }
    overlayid(x, y, bw, bh);
    return clicked();
}

bool Gui::radio(const std::string& label, bool selected, Where where) {
    auto& g = state();
    updateid("radio", where);
    const auto& s = *g.guisettings;
    const auto& st = *g.style;
    const double sw = s.scrollbarwidth, c = s.checkboxsize;
    // The clickable width takes in the label: for a bar width of 91 and a text 200 wide it is 136
    // + 200 + 5 = 341.
    const double w = labelwidth(g.guiradiocache, label, [&] {
        return std::trunc(trunc(sw * 1.5) + Text::width(label) + 5);
    });
    checkactive(w, c);
    const double x = g.internalx, y = g.internaly;
    auto& win = current();
    win.fillbox(x, y, sw, c, st.border);
    const bool lit = hot();
    if (lit) win.fillbox(x, y, w, c, st.border, pressed() ? 0.3 : 0.2);
    const int col = lit ? st.activehighlight : st.highlight;
    win.drawbox(x, y, sw, c, col);
    if (selected) win.fillbox(x + 2, y + 2, sw - 4, c - 4, col);
    win.print(x + sw + 5, y, label, st.textcol);
    // The new state is only returned and put in g.value, so the caller must keep it and pass it
    // back in the next frame. A click on a selected radio deselects it.
    if (!clicked()) return selected;
    g.value = dyn::Value(!selected);
    g._changed = true;
    return !selected;
}

// Shared body of slider and scrollbar: a and b are the ends of the range, v the value, changed in
// place while the item is active. The range must not be empty and length must not be 0, as both
// are divisors.
void Gui::slideraxis(bool horizontal, double length, double a, double b, double& v,
                     const char* type, Where where) {
    auto& g = state();
    updateid(type, where);
    const auto& st = *g.style;
    const double s = g.guisettings->scrollbarwidth;
    const double L = length;
    if (horizontal)
        checkactive(L, s);
    else
        checkactive(s, L);
    const double x = g.internalx, y = g.internaly;
    const double m = horizontal ? get_mousex() - g.internalx : get_mousey() - g.internaly;
    // Handle offset, leaving one unit free at both ends. For range 0..100, length 400 and handle
    // 91, value 50 gives 50 * 307 / 100 + 1 = 154.5, and value 100 gives 308, so the handle ends
    // at 399.
    const double k = std::abs(a - v) * ((L - 2) - s) / (b - a) + 1;
    // Value under the mouse: at 100 of 400 in range 0..100 it is 0.75 * -100 + 100 = 25.
    const double n = ((L - m) / L) * (a - b) + b;
    const bool active = g.activeitem == g.id;
    const int col = active || hot() ? st.activehighlight : st.highlight;
    auto& win = current();
    if (horizontal) {
        win.fillbox(x, y + s * 0.5 - s / 10, L, 2 * (s / 10), st.shadow);
        win.fillbox(x + k, y + 1, s, s - 2, col);
    } else {
        win.fillbox(x + s * 0.5 - s / 10, y, 2 * (s / 10), L, st.shadow);
        win.fillbox(x + 1, y + k, s - 2, s, col);
    }
    if (!active) return;
    g._changed = true;
    // A drag past an end is held there: 500 of 400 gives 125, which becomes 100. The handle above
    // was placed with the value from before this update.
    v = nanmin(nanmax(n, a), b);
    g.value = dyn::Value(v);
}

double Gui::slider(double width, double min, double max, double value, Where where) {
    slideraxis(true, width, min, max, value, "slider", where);
    return value;
}

double Gui::scrollbar(double height, double min, double max, double value, Where where) {
    slideraxis(false, height, min, max, value, "scrollbar", where);
    return value;
}

void Gui::textlabel(const std::string& label, bool translate, Where where) {
    auto& g = state();
    const auto& s = *g.guisettings;
    // Stacks consecutive labels without a gap: verticalmove adds 68 + 91 = 159, and taking the 68
    // back leaves a step of 91.
    if (g.elementtype == "text") current().y -= s.buttonspacing;
    updateid("text", where);
    auto& win = current();
    // The position is saved before verticalmove shifts the cursor, since the label is printed
    // after that.
    g.internalx = win.x;
    g.internaly = win.y;
    Text::setfont(s.font, "", s.size);
    const double w = labelwidth(g.guitextlabelcache, label, [&] { return Text::width(label); });
    win.verticalmove(w, s.textheight);
    if (translate)
        win.print(g.internalx, g.internaly, label, g.style->textcol);
    else
        win.print_notranslate(g.internalx, g.internaly, label, g.style->textcol);
}

void Gui::text(const std::string& label, Where where) { textlabel(label, true, where); }

void Gui::text_notranslate(const std::string& label, Where where) {
    textlabel(label, false, where);
}
