#include "displayobjects/widgets/ScrollField.h"

#include <algorithm>
#include <cmath>

#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace displayobjects {

std::string ScrollField::typed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '_')
            out += "[underscore]";
        else if (c == '[')
            out += "[openbracket]";
        else
            out += c;
    }
    return out;
}

int ScrollField::rowsfitting(const ScrollFieldControl& c, double height) {
    return static_cast<int>(height / (c.framed ? FRAMEDROWHEIGHT : ROWHEIGHT));
}

// The first row shown after the wheel and the bar; the bar stands along the list's right edge.
double ScrollField::scrolled(ScrollFieldControl& c, const std::string& id, double x, double y,
                             double width, double height) {
    const int n = static_cast<int>(c.list.size());
    double position = c.scrollbar;
    if (c.maxitems >= n) return position;
    const int wheel = lumenkit::Mouse::mousewheel();
    if (wheel != 0) {
        position = std::max(0.0, wheel > 0 ? position - 1 : position + 1);
        position = std::min<double>(position, n - c.maxitems);
    }
    Gui::moveto(x + width - Gui::state().guisettings->scrollbarwidth, y);
    return Art::getgui(id).scrollbar(height, 0, n - c.maxitems, position);
}

// A framed list's lit row: the chosen one in the buttons' blue, the pointer's paler.
void ScrollField::band(const ScrollFieldControl& c, const std::string& id, int row, double x,
                       double y, double width, bool hovered, bool chosen) {
    auto& rect = Art::getfillrect(id + "band" + std::to_string(row));
    if (!c.framed || (!hovered && !chosen)) {
        rect.remove();
        return;
    }
    rect.show(x, y, width, FRAMEDROWHEIGHT - 8, chosen ? 0x3A64C8 : lumenkit::Col::WHITE,
              chosen ? 0.7 : 0.14);
}

void ScrollField::update(ScrollFieldControl& c, const std::string& id, double x, double y,
                         double width, double height) {
    const auto& screen = Screen::state();
    if (height == 0) height = StageSize::current().height - y;
    if (!c.framed) Art::getfillrect(id).show(x, y, width, height, lumenkit::Col::BLACK, 0.5);
    const int n = static_cast<int>(c.list.size());
    const double position = scrolled(c, id, x, y, width, height);
    const double rowheight = c.framed ? FRAMEDROWHEIGHT : ROWHEIGHT;
    // A framed row reaches the bar, or the list's edge without one.
    const double rowwidth =
        !c.framed ? HOVERWIDTH
                  : width - (c.maxitems < n ? Gui::state().guisettings->scrollbarwidth + 12 : 0);
    std::optional<std::string> selection = std::string();
    for (int i = 0; i < c.maxitems && i < n; ++i) {
        const auto k = static_cast<std::size_t>(std::trunc(position + i));
        const std::optional<std::string> item =
            k < c.list.size() ? std::optional(c.list[k]) : std::nullopt;
        const double top = y + rowheight * i;
        const bool hovered =
            !lumenkit::Input::suppress() &&
            lumenkit::Geom::inbox(screen.mousex, screen.mousey, x, top, rowwidth, rowheight);
        if (hovered && lumenkit::Mouse::leftclick()) selection = item;
        const bool chosen = item && !c.chosen.empty() && *item == c.chosen;
        band(c, id, i, x, top, rowwidth, hovered, chosen);
        const bool marked =
            item && std::find(c.marked.begin(), c.marked.end(), *item) != c.marked.end();
        const bool lit = hovered || chosen || (item && selection == item);
        const int colour = marked ? 0x9CF08C : lit ? lumenkit::Col::WHITE : 0xBBBBBB;
        // In the legible face, as large as the list's header; the scale passed before went
        // in as the alpha, and the rows stood in the plain game face under the header's size.
        const auto& fonts = MyLocale::state();
        auto& row = Art::gettextfield(id + "list" + std::to_string(i));
        row.internalprint(x + TEXTINSET, top + (c.framed ? 16 : 12),
                          item ? typed(MyLocale::translate(*item)) : "", colour, 1.0,
                          c.framed ? fonts.readablefont : fonts.legiblefont, lumenkit::Text::LEFT);
        row.draw();
    }
    for (int i = std::min(c.maxitems, n); c.framed && i < c.maxitems; ++i)
        band(c, id, i, x, 0, 0, false, false);
    c.selected = selection;
    c.scrollbar = position;
}

} // namespace displayobjects
