#include "states/dungeon/BackpackLabels.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/PlatedLine.h"
#include "displayobjects/widgets/Print.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "game/art/Art.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace states {

namespace {

using Font = std::shared_ptr<LocaleFont>;

// The heading's top above the grid.
constexpr double HEADINGRISE = 200;
// The count stands this far right of the heading's last letter, its foot on the heading's, in
// the buttons' label size: at the counts' size its figures stood 12 pixels tall.
constexpr double ROOMGAP = 36, ROOMDROP = 6;
constexpr int HINTTEXT = 0xEAD3A4, ROOMTEXT = 0xE8E2F0;
// A cell's hint: two lines in a face that fits them, else up to this many in the smallest;
// kept this far inside the cell's well. Three lines of a longer hint filled the well edge to
// edge.
constexpr std::size_t HINTFIT = 2, HINTLINES = 4;
constexpr double HINTMARGIN = 30;
// The open cells fade into the leather round them: a sunk well with its lit rim in every
// one drew the eye from the cards. A held card shows them all again. The wells stand in their
// cells by these margins. Each pocket's seam still shows through, so an open cell reads as a
// place for a card, not as bare leather.
constexpr double DIMLEFT = 3, DIMTOP = 6, DIMRIGHT = 33, DIMFOOT = 32, DIMALPHA = 0.45;
// An empty grid's cells fade a little further: its line and hint stand out on it.
constexpr double QUIETALPHA = 0.75;
constexpr int DIMCOLOUR = 0x7A5239;
// An empty grid's line and the hint under it, this far apart about the grid's middle.
constexpr double EMPTYSTEP = 44;
// Their plate's room round them.
constexpr double EMPTYPADX = 72, EMPTYPADY = 40;

bool holding() { return Game::ui().active_collectible != nullptr; }

double wellwidth() { return Inventory::state().slotwidth - DIMLEFT - DIMRIGHT; }
double wellheight() { return Inventory::state().slotheight - DIMTOP - DIMFOOT; }

void print(const std::string& id, double x, double y, const std::string& text, int colour,
           const Font& font, int align = lumenkit::Text::CENTER) {
    Art::gettextfield(id).drawno_translate(x, y, text, colour, 1.0, font, align);
}

// The heading over the grid's middle and, right after it, "cells covered / cells".
void heading(const std::string& id, const elements::ItemContainer& grid, const std::string& key) {
    const auto& fonts = MyLocale::state();
    const double middle =
        grid.x + static_cast<int>(Inventory::state().slotwidth * grid.width * 0.5);
    const double top = grid.y - HEADINGRISE;
    const std::string shown = "[big]" + MyLocale::translate(key);
    const std::string room =
        std::to_string(grid.cellsused()) + " / " + std::to_string(grid.width * grid.height);
    const auto headsize = Symbol::bounds(shown, fonts.headerfont);
    const auto roomsize = Symbol::bounds(room, fonts.labelfont);
    // Heading and count on one of the game's framed plates, as the viewers' counts are, where
    // they stood loose on the scenery. The plate, count and all, is centred over the grid: the
    // heading alone centred left the plate a count's half off to the right.
    using displayobjects::PlatedLine;
    const double linewidth = headsize.width + ROOMGAP + roomsize.width;
    const double left = middle - linewidth * 0.5 - PlatedLine::PADX;
    const double headmiddle = middle - linewidth * 0.5 + headsize.width * 0.5;
    Art::getplate(id + "plate")
        .show(left, top - PlatedLine::PADY, linewidth + 2 * PlatedLine::PADX,
              PlatedLine::height(shown));
    print(id, headmiddle, top, shown, lumenkit::Col::WHITE, fonts.headerfont);
    const double foot = top + headsize.height + ROOMDROP;
    print(id + "room", headmiddle + headsize.width * 0.5 + ROOMGAP, foot - roomsize.height, room,
          ROOMTEXT, fonts.labelfont, lumenkit::Text::LEFT);
}

struct HintFace {
    Font font;
    std::vector<std::string> lines;
};

// The hint in the note face, else a smaller one, within the well's margins; a long
// translation runs closer to the well's edges in the smallest face.
HintFace hintface(const std::string& text) {
    const auto& l = MyLocale::state();
    const double width = wellwidth() - 2 * HINTMARGIN;
    for (const auto& font : {l.notefont, l.choicefont, l.readablefont})
        if (auto lines = LineFit::wrapped({text}, width, font); lines.size() <= HINTFIT)
            return {font, std::move(lines)};
    return {l.readablefont, LineFit::wrapped({text}, wellwidth() - HINTMARGIN, l.readablefont)};
}

// Lines centred on (x, middle), step apart; the prints past them taken away.
void centredlines(const std::string& id, double x, double middle,
                  const std::vector<std::string>& lines, const std::vector<Font>& fonts,
                  double step) {
    for (std::size_t i = 0; i < HINTLINES; ++i) {
        auto& field = Art::gettextfield(id + std::to_string(i));
        if (i >= lines.size()) {
            field.remove();
            continue;
        }
        const auto& font = fonts[std::min(i, fonts.size() - 1)];
        const double y = middle + (static_cast<double>(i) - lines.size() * 0.5) * step;
        field.drawno_translate(x, y, lines[i], HINTTEXT, 1.0, font, lumenkit::Text::CENTER);
    }
}

// Whether open cell (c, r) carries the drop's hint: each one in a grid that hints every
// open cell, else the first alone.
bool hinted(const elements::ItemContainer& grid, const BackpackLabels::Texts& texts, std::int32_t c,
            std::int32_t r) {
    if (grid.getitem2(c, r)) return false;
    if (texts.hinteach) return true;
    std::int32_t fc = -1, fr = -1;
    return grid.firstfreecell(fc, fr) && fc == c && fr == r;
}

// The hinted open cells say what dropping a card there does, in the middle of their wells.
void cellhints(const std::string& id, const elements::ItemContainer& grid,
               const BackpackLabels::Texts& texts, bool shown) {
    const auto& inv = Inventory::state();
    // Measured once and only where it shows: the grids are drawn every frame.
    const HintFace hint = shown ? hintface(MyLocale::translate(texts.cellhint)) : HintFace{};
    const HintFace none{};
    for (std::int32_t r = 0; r < grid.height; ++r)
        for (std::int32_t c = 0; c < grid.width; ++c) {
            const HintFace& face = shown && hinted(grid, texts, c, r) ? hint : none;
            const double x = grid.x + inv.slotwidth * c + DIMLEFT + wellwidth() * 0.5;
            const double middle = grid.y + inv.slotheight * r + DIMTOP + wellheight() * 0.5;
            centredlines(id + "hint" + std::to_string(r * grid.width + c) + "_", x, middle,
                         face.lines, {face.font}, face.font ? face.font->size * 1.1 : 0);
        }
}

// The two lines' plate, sized to the wider one: on the bare grid the cells' stitched seams
// ran through the letters.
void emptyplate(const std::string& id, double x, double middle,
                const std::vector<std::string>& lines, const std::vector<Font>& fonts) {
    auto& plate = Art::getplate(id + "emptyplate");
    if (lines.size() != fonts.size()) return plate.remove();
    double width = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        width = std::max(width, static_cast<double>(Symbol::bounds(lines[i], fonts[i]).width));
    const double top = middle - EMPTYSTEP * 2 - EMPTYPADY;
    const double foot = middle + Symbol::bounds(lines.back(), fonts.back()).height + EMPTYPADY;
    plate.show(x - width * 0.5 - EMPTYPADX, top, width + 2 * EMPTYPADX, foot - top);
}

// An empty grid reads as "nothing here yet": one line across its middle, the drop's hint
// under it, both on a plate of their own.
void emptylines(const std::string& id, const elements::ItemContainer& grid,
                const BackpackLabels::Texts& texts, bool shown) {
    const auto& inv = Inventory::state();
    const auto& l = MyLocale::state();
    std::vector<std::string> lines;
    if (shown) lines = {MyLocale::translate(texts.emptyline), MyLocale::translate(texts.emptyhint)};
    const std::vector<Font> fonts{l.labelfont, l.notefont};
    const double x = grid.x + inv.slotwidth * grid.width * 0.5;
    const double middle = grid.y + inv.slotheight * grid.height * 0.5;
    emptyplate(id, x, middle, lines, fonts);
    centredlines(id + "empty", x, middle, lines, fonts, EMPTYSTEP * 2);
}

void dimopen(const std::string& id, const elements::ItemContainer& grid,
             const BackpackLabels::Texts& texts, bool quiet) {
    const auto& inv = Inventory::state();
    for (std::int32_t r = 0; r < grid.height; ++r)
        for (std::int32_t c = 0; c < grid.width; ++c) {
            auto& dim = Art::getfillrect(id + "dim" + std::to_string(r * grid.width + c));
            const bool lit = !holding() && !quiet && hinted(grid, texts, c, r);
            if (holding() || grid.getitem2(c, r) || lit) {
                dim.remove();
                continue;
            }
            dim.show(grid.x + inv.slotwidth * c + DIMLEFT, grid.y + inv.slotheight * r + DIMTOP,
                     wellwidth(), wellheight(), DIMCOLOUR, quiet ? QUIETALPHA : DIMALPHA);
        }
}

} // namespace

void BackpackLabels::draw(const std::string& id, const elements::ItemContainer& grid,
                          const Texts& texts) {
    heading(id, grid, texts.heading);
    const bool empty = !texts.emptyline.empty() && grid.cellsused() == 0;
    dimopen(id, grid, texts, empty);
    cellhints(id, grid, texts, !holding() && !empty);
    emptylines(id, grid, texts, !holding() && empty);
}

} // namespace states
