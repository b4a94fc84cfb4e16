#include "displayobjects/widgets/ScrollField.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/FillRect.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/ui/Gui.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace displayobjects {

namespace {

// A framed list's inks: its rows' texts, the quieter item under a label, the chosen row's
// gold rim.
constexpr int ROWINK = 0xF2EEF8, ITEMINK = 0xE0DAEE, CHOSENEDGE = 0xFADA84;
// The gap between a row's picture and its texts.
constexpr double ICONGAP = 16, STRIPALPHA = 0.28;
// The chosen row's rim: thick on the left, where the eye starts the row, thin round the rest.
// The tag's plate holds its word's whole line with a margin over and under it, clear of the
// rim's foot, where the word's foot met the plate's edge; its sides clear of the plate's ink.
constexpr double EDGEWIDTH = 10, RIMWIDTH = 5, TAGHEIGHT = 66, TAGPADDING = 26, TAGTEXTTOP = 2;

} // namespace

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
    return static_cast<int>(height / rowheight(c));
}

double ScrollField::rowheight(const ScrollFieldControl& c) {
    if (!c.framed) return ROWHEIGHT;
    return c.labels.empty() ? FRAMEDROWHEIGHT : LABELLEDROWHEIGHT;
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

// A framed list's lit row: the chosen one rimmed in gold on the board's dark, as the game's
// other picks are, so it reads as the one picked whatever tag it carries; the pointer's row
// faintly lit.
void ScrollField::band(const ScrollFieldControl& c, const std::string& id, int row, double x,
                       double y, double width, bool hovered, bool chosen) {
    const std::string key = id + std::to_string(row);
    auto& rect = Art::getfillrect(id + "band" + std::to_string(row));
    FillRect* rim[] = {&Art::getfillrect(id + "edge" + std::to_string(row)),
                       &Art::getfillrect(key + "rimtop"), &Art::getfillrect(key + "rimright"),
                       &Art::getfillrect(key + "rimfoot")};
    if (!c.framed || !chosen)
        for (auto* side : rim) side->remove();
    if (!c.framed || (!hovered && !chosen)) {
        rect.remove();
        return;
    }
    const double height = rowheight(c) - 8;
    rect.show(x, y, width, height, lumenkit::Col::WHITE, chosen ? 0.08 : 0.14);
    if (!chosen) return;
    rim[0]->show(x, y, EDGEWIDTH, height, CHOSENEDGE);
    rim[1]->show(x, y, width, RIMWIDTH, CHOSENEDGE);
    rim[2]->show(x + width - RIMWIDTH, y, RIMWIDTH, height, CHOSENEDGE);
    rim[3]->show(x, y + height - RIMWIDTH, width, RIMWIDTH, CHOSENEDGE);
}

void ScrollField::rowtexts(const ScrollFieldControl& c, const std::string& id, int row,
                           const std::optional<std::string>& item, double x, double y, int colour) {
    const auto& fonts = MyLocale::state();
    const auto found = item ? c.labels.find(*item) : c.labels.end();
    const bool labelled = c.framed && found != c.labels.end();
    const std::string shown =
        !item ? "" : typed(labelled ? found->second : MyLocale::translate(*item));
    // In the legible face, as large as the list's header; the scale passed before went
    // in as the alpha, and the rows stood in the plain game face under the header's size.
    auto& text = Art::gettextfield(id + "list" + std::to_string(row));
    text.internalprint(x, y + 8, shown, colour, 1.0,
                       labelled   ? fonts.choicefont
                       : c.framed ? fonts.readablefont
                                  : fonts.legiblefont,
                       lumenkit::Text::LEFT);
    text.draw();
    auto& under = Art::gettextfield(id + "item" + std::to_string(row));
    if (!labelled) {
        under.remove();
        return;
    }
    // The folder's name a player types reads as readily as the title over it, in its face.
    under.internalprint(x, y + 70, typed(*item), ITEMINK, 1.0, fonts.notefont,
                        lumenkit::Text::LEFT);
    under.draw();
}

double ScrollField::plate(const ScrollFieldControl& c, const std::string& id, int row,
                          const std::optional<std::string>& item, double x, double y,
                          double width) {
    // On the game's inked strip, as its cards' rows are: bare text on the well read as a
    // debug list.
    auto& strip = Art::getplate(id + "strip" + std::to_string(row));
    auto& picture = Art::getdrawimage(id + "picture" + std::to_string(row));
    const auto icon = item ? c.icons.find(*item) : c.icons.end();
    if (!c.framed || !item) {
        strip.remove();
        picture.remove();
        return x + TEXTINSET;
    }
    const double height = rowheight(c) - 8;
    strip.setimage(Pal::getnormalpaneltileset(Pal::PURPLE));
    // Under the well's dark, so the lit band and the gold rim still stand out.
    strip.show(x, y, width, height, STRIPALPHA);
    if (icon == c.icons.end() || c.iconsize <= 0) {
        picture.remove();
        return x + TEXTINSET;
    }
    const double inset = (height - c.iconsize) / 2;
    picture.show(x + inset, y + inset, icon->second, nullptr, 1.0, c.iconscale);
    return x + inset + c.iconsize + ICONGAP;
}

void ScrollField::tag(const ScrollFieldControl& c, const std::string& id, int row, double right,
                      double y, bool shown) {
    // On the game's inked green panel, as its green cards are, where a flat green box stood.
    auto& plate = Art::getplate(id + "tag" + std::to_string(row));
    plate.setimage(Pal::getnormalpaneltileset(Pal::GREEN));
    auto& word = Art::gettextfield(id + "tagword" + std::to_string(row));
    if (!shown) {
        plate.remove();
        word.remove();
        return;
    }
    const double width = c.tagwidth;
    const double top = y + (rowheight(c) - 8 - TAGHEIGHT) / 2;
    plate.show(right - width, top, width, TAGHEIGHT);
    word.internalprint(right - width + TAGPADDING, top + TAGTEXTTOP, c.marktag,
                       lumenkit::Col::WHITE, 1.0, MyLocale::state().readablefont,
                       lumenkit::Text::LEFT);
    word.draw();
}

double ScrollField::tagwidth(ScrollFieldControl& c) {
    const auto& font = MyLocale::state().readablefont;
    if (c.tagmeasured != c.marktag || c.tagface != font.get()) {
        c.tagwidth = c.marktag.empty() ? 0 : Symbol::width(c.marktag, font) + 2 * TAGPADDING;
        c.tagmeasured = c.marktag;
        c.tagface = font.get();
    }
    return c.tagwidth;
}

void ScrollField::update(ScrollFieldControl& c, const std::string& id, double x, double y,
                         double width, double height) {
    const auto& screen = Screen::state();
    if (height == 0) height = StageSize::current().height - y;
    if (!c.framed) Art::getfillrect(id).show(x, y, width, height, lumenkit::Col::BLACK, 0.5);
    const int n = static_cast<int>(c.list.size());
    const double position = scrolled(c, id, x, y, width, height);
    const double rowh = rowheight(c);
    // A framed row reaches the bar, or the list's edge without one.
    const double rowwidth =
        !c.framed ? HOVERWIDTH
                  : width - (c.maxitems < n ? Gui::state().guisettings->scrollbarwidth + 12 : 0);
    std::optional<std::string> selection = std::string();
    tagwidth(c);
    for (int i = 0; i < c.maxitems && i < n; ++i) {
        const auto k = static_cast<std::size_t>(std::trunc(position + i));
        const std::optional<std::string> item =
            k < c.list.size() ? std::optional(c.list[k]) : std::nullopt;
        const double top = y + rowh * i;
        const bool hovered =
            !lumenkit::Input::suppress() &&
            lumenkit::Geom::inbox(screen.mousex, screen.mousey, x, top, rowwidth, rowh);
        if (hovered && lumenkit::Mouse::leftclick()) selection = item;
        const bool chosen = item && !c.chosen.empty() && *item == c.chosen;
        const double textleft = plate(c, id, i, item, x, top, rowwidth);
        band(c, id, i, x, top, rowwidth, hovered, chosen);
        const bool marked =
            item && std::find(c.marked.begin(), c.marked.end(), *item) != c.marked.end();
        const bool lit = hovered || chosen || (item && selection == item);
        const bool tinted = marked && c.marktag.empty();
        const int colour = tinted ? 0x9CF08C
                           : lit  ? lumenkit::Col::WHITE
                                  : (c.framed ? ROWINK : 0xBBBBBB);
        rowtexts(c, id, i, item, textleft, top, colour);
        tag(c, id, i, x + rowwidth - TEXTINSET / 2, top, c.framed && marked && !c.marktag.empty());
    }
    for (int i = std::min(c.maxitems, n); c.framed && i < c.maxitems; ++i) {
        plate(c, id, i, std::nullopt, x, 0, 0);
        band(c, id, i, x, 0, 0, false, false);
        rowtexts(c, id, i, std::nullopt, x, 0, 0);
        tag(c, id, i, 0, 0, false);
    }
    c.selected = selection;
    c.scrollbar = position;
}

} // namespace displayobjects
