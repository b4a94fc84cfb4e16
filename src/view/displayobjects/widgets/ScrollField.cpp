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

namespace {
// A row as a player types it: the text's underscores would print as spaces, and the rows
// name mods' folders.
std::string listed(const std::string& item) {
    std::string out;
    for (const char c : MyLocale::translate(item))
        out += c == '_' ? std::string("[underscore]") : std::string(1, c);
    return out;
}
} // namespace

void ScrollField::update(ScrollFieldControl& c, const std::string& id, double x, double y,
                         double width, double height) {
    const auto& screen = Screen::state();
    if (height == 0) height = StageSize::current().height - y;
    Art::getfillrect(id).show(x, y, width, height, lumenkit::Col::BLACK, 0.5);
    const int n = static_cast<int>(c.list.size());
    double position = c.scrollbar;
    if (c.maxitems < n) {
        const int wheel = lumenkit::Mouse::mousewheel();
        if (wheel != 0) {
            position = std::max(0.0, wheel > 0 ? position - 1 : position + 1);
            position = std::min<double>(position, n - c.maxitems);
        }
        // The bar stands along the list's right edge, from its top.
        Gui::moveto(x + width - Gui::state().guisettings->scrollbarwidth, y);
        position = Art::getgui(id).scrollbar(height, 0, n - c.maxitems, position);
    }
    std::optional<std::string> selection = std::string();
    for (int i = 0; i < c.maxitems && i < n; ++i) {
        const auto k = static_cast<std::size_t>(std::trunc(position + i));
        const std::optional<std::string> item =
            k < c.list.size() ? std::optional(c.list[k]) : std::nullopt;
        const bool hovered = !lumenkit::Input::suppress() &&
                             lumenkit::Geom::inbox(screen.mousex, screen.mousey, x,
                                                   y + ROWHEIGHT * i, HOVERWIDTH, ROWHEIGHT);
        if (hovered && lumenkit::Mouse::leftclick()) selection = item;
        auto& row = Art::gettextfield(id + "list" + std::to_string(i));
        const bool lit = hovered || (item && selection == item);
        // In the legible face, as large as the list's header; the scale passed before went
        // in as the alpha, and the rows stood in the plain game face under the header's size.
        row.internalprint(x + TEXTINSET, y + 12 + ROWHEIGHT * i, item ? listed(*item) : "",
                          lit ? lumenkit::Col::WHITE : 0xBBBBBB, 1.0, MyLocale::state().legiblefont,
                          lumenkit::Text::LEFT);
        row.draw();
    }
    c.selected = selection;
    c.scrollbar = position;
}

} // namespace displayobjects
