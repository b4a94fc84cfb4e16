// Drop-down menus of the GUI: a bar of titles that remembers its open menu, the list of
// the open menu in a window of its own, and the entries.
#include <algorithm>
#include <cmath>

#include "game/ui/Gui.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"

using lumenkit::Text;

namespace {

bool pointerin(double x, double y, double w, double h) {
    return lumenkit::Geom::inbox(Gui::get_mousex(), Gui::get_mousey(), x, y, w, h);
}

double widest(const std::vector<std::string>& texts) {
    double w = 0;
    for (const auto& t : texts) w = std::max(w, guiparts::GuiWindow::textwidth(t));
    return w;
}

// An index of -1, or one beyond a list that has become shorter, gives an empty string, which
// menubar's callers read as no open menu.
std::string titleat(const std::vector<std::string>& titles, int i) {
    return i >= 0 && i < static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(i)]
                                                         : std::string();
}

} // namespace

// Returns the open menu's title on every frame it stays open, not only on the click, so the caller
// can draw the matching menulist each time. The whole bar is one widget with one id; the titles
// are told apart by pointer position alone.
std::string Gui::menubar(const std::vector<std::string>& titles, Where where) {
    auto& g = state();
    updateid("button", where);
    const auto& st = *g.style;
    auto& w = current();
    const double bs = g.guisettings->buttonspacing;
    // In a window of type 0 the bar reaches the right edge of the screen: with x 10, spacing 10
    // and a screen width of 768, it starts at 0 and is 768 wide.
    const double W =
        w.type == 0 ? (lumenkit::Gfx::state().screenwidth - w.x) + bs : w.windowmemory->boundaryw;
    const double H = g.guisettings->textheight;
    auto& bar = g.guiwindowmemory[g.id];
    if (!bar) bar = std::make_shared<guiparts::GuiWindowMemory>();
    g.lastmenubar = bar;
    // A reference into the remembered bar, so assigning to it keeps the choice for later frames,
    // and menulist can close the menu through lastmenubar.
    int& open = bar->currentlyselected;
    g.internalx = w.x - bs;
    g.internaly = w.y - bs - (w.type != 0 ? bs : 0);
    w.verticalmove(W, w.type == 0 ? H - bs : H - 2 * bs);
    if (pointerin(g.internalx, g.internaly, W, H)) {
        g.hotitem = g.id;
        // A press that began elsewhere has already filled activeitem, so dragging it onto the bar
        // does not press the bar.
        if (g.activeitem.empty() && lumenkit::Mouse::leftheld()) g.activeitem = g.id;
    }
    double S = 0;
    auto cached = g.guimenubarcache.find(g.id);
    if (cached != g.guimenubarcache.end()) {
        S = cached->second->width;
    } else {
        // All titles get slots of equal width, twice the widest: titles 30 and 40 wide give slots
        // of 80. The width is then reused for this id for as long as the cache entry exists.
        S = 2 * widest(titles);
        auto entry = std::make_shared<guiparts::GuiCache>();
        entry->width = static_cast<int>(S);
        g.guimenubarcache[g.id] = entry;
    }
    w.skipboundarycheck = true;
    int hovered = -1;
    w.fillbox(g.internalx, g.internaly, W, H, st.button);
    g.internalx += std::trunc(bs * 0.5);
    for (int i = 0; i < static_cast<int>(titles.size()); ++i) {
        const double xi = g.internalx + i * S;
        const bool over = pointerin(xi, g.internaly, S, H);
        if (pressed()) {
            if (over) {
                w.fillbox(xi, g.internaly, S, H, st.activehighlight);
                g.lastmenuxposition = xi;
                hovered = i;
            }
        } else if (hot() || open > -1) {
            if (over || open == i) {
                w.fillbox(xi, g.internaly, S, H, st.highlight);
                hovered = i;
            }
        }
        w.print(xi + S * 0.5, g.internaly, titles[static_cast<std::size_t>(i)], st.textcol, 1,
                std::nullopt, std::nullopt, Text::CENTER);
    }
    if (titles.empty()) return "";
    // With x 10, spacing 10 and slots of 80, slot 2 starts at 0 + 160 + 5 = 165.
    auto slotx = [&](int i) { return (w.x - bs) + i * S + std::trunc(bs * 0.5); };
    if (lumenkit::Mouse::leftclick()) {
        if (pressed()) {
            // A click on the bar beyond the last title leaves hovered at -1, which closes the
            // menu.
            open = hovered;
            if (hovered == -1) return "";
            g.lastmenuxposition = slotx(hovered);
            return titleat(titles, hovered);
        }
        // Only a click over no widget closes the menu. The entries of menulist run after the bar,
        // so hotitem may still be empty when the pointer is on one; previoushotitem keeps the menu
        // open long enough for that entry to get its click.
        if (g.hotitem.empty() && g.previoushotitem.empty()) {
            open = -1;
            return "";
        }
        return titleat(titles, open);
    }
    if (open <= -1) return "";
    g.lastmenuxposition = slotx(open);
    return titleat(titles, open);
}

// Call it after menubar, which sets the x position used here and the bar to be closed. An empty
// entry draws a separator line. The loop goes on after a pick, so the list is drawn whole and
// end() is always reached.
std::string Gui::menulist(const std::vector<std::string>& entries, Where where) {
    auto& g = state();
    const double bs = g.guisettings->buttonspacing;
    const double M = 1.5 * widest(entries);
    window("", g.lastmenuxposition, current().y - bs, 0, where);
    current().type = 2;
    adjustposition(-bs, -bs);
    std::string result;
    for (const auto& e : entries) {
        if (e.empty()) {
            auto& w = current();
            w.fillbox(w.x + bs * 0.25, w.y + bs * 0.25, M - bs * 0.5, 2, g.style->button);
            adjustposition(0, bs * 0.5);
        } else if (menuitem(e, M, where)) {
            result = e;
            if (g.lastmenubar) g.lastmenubar->currentlyselected = -1;
        }
    }
    end();
    return result;
}

bool Gui::menuitem(const std::string& label, double minwidth, Where where) {
    auto& g = state();
    const auto& s = *g.guisettings;
    // Directly after another entry the cursor moves back up by the spacing, so that entries touch.
    // This must come before updateid is given the new type.
    if (g.elementtype == "menuitem") current().y -= s.buttonspacing;
    updateid("menuitem", where);
    // The minimum width counts only when the label is measured. With a scrollbar width of 20 and a
    // label of 60, the measure is 30 + 60 + 5 = 95, and a minimum of 150 raises it to 150.
    const double w = labelwidth(g.guimenuitemcache, label, [&] {
        const double measured = std::trunc(trunc(s.scrollbarwidth * 1.5) + Text::width(label) + 5);
        return std::trunc(std::max(measured, minwidth));
    });
    checkactive(w, s.checkboxsize);
    const double x = g.internalx, y = g.internaly;
    const auto& st = *g.style;
    auto& win = current();
    win.fillbox(x, y, w, s.checkboxsize, pressed() ? st.highlight : hot() ? st.button : st.border);
    win.print(x + 5, y, label, st.textcol);
    overlayid(x, y, w, s.checkboxsize);
    return clicked();
}
