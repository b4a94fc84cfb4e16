/*
 * Shows a small text panel while the mouse is inside a hotspot, at the mouse or at a fixed point.
 * The constructor measures the lines, sizes the backing for the style and builds one print per
 * line; draw then tests the hotspot, and when it is hit calls place and sets the panel and prints
 * from the resulting x and y. The style name chosen at construction also governs the line offsets
 * later, through lineoffset.
 */
#include "displayobjects/widgets/Tooltip.h"

#include "dyn/Error.h"
#include "game/config/BuildConfig.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace displayobjects {

const char* const Tooltip::UNSUPPORTED =
    "Error: unsupported tool tip type. Add a new one if needed to TooltipManager, Tooltip.new().";

namespace {

constexpr double EDGE = 30;

// The constructor refuses a style not listed here, so a new one must be added here as well as
// given its sizes and offsets.
bool known(const std::string& style) {
    return style == "status" || style == "limitbreak" || style == "episodedetails" ||
           style == "challengedetails" || style == "lockeddetails";
}

// One string with line breaks, so that a single measurement yields the width of the widest line.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) all += (i ? "\n" : "") + lines[i];
    return all;
}

} // namespace

Tooltip::Tooltip(const std::vector<std::string>& lines, const std::string& style, FontPtr font,
                 int colour, int alignment)
    : align(alignment), layoutstyle(style) {
    const auto remembered = MyLocale::state().currentfont;
    // Checked before the font is changed or a panel made, so a refused style leaves the current
    // font as it was.
    if (!known(style)) throw dyn::Error(UNSUPPORTED);
    if (font) font->change();
    const double w = Symbol::bounds(joined(lines), font ? font : MyLocale::state().gamefont).width;
    const double n = static_cast<double>(lines.size());
    const bool status = style == "status";
    background = GameDisplayView::createbackingpanel();
    if (background) {
        background->set_alpha(0.9);
        // Text 400 wide gets a 580 wide panel in the status and limitbreak styles and 640 in the
        // others.
        background->set_width(status || style == "limitbreak" ? w + 180 : w + 60 + 180);
        // Three lines give 72 * 3 + 108 = 324 for status and 294 for the rest; a single status
        // line has its own height of 150.
        background->set_height(status ? (lines.size() == 1 ? 150 : 72 * n + 108) : 72 * n + 78);
    }
    setlines(lines, colour, font, alignment, style == "challengedetails");
    drawhotspot = BuildConfig::state().debug_showtooltipshotspots;
    if (drawhotspot)
        hotspotrect = std::make_unique<LumenkitPrimative>(0, 0, 0, 0, 1, 1, 0xFF00FF, 0.3);
    // Measuring switched the current font; the one in use before is put back for the caller.
    if (remembered) remembered->change();
}

Tooltip::~Tooltip() { dispose(); }

// Replaces the whole set of prints but leaves the background at its size, which the constructor
// took from its own lines.
void Tooltip::setlines(const std::vector<std::string>& lines, int colour, const FontPtr& font,
                       int alignment, bool firstheader) {
    for (auto& l : label) l->dispose();
    label.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        label.push_back(std::make_unique<Print>());
        setline(i, lines[i], colour, firstheader && i == 0 ? MyLocale::state().headerfont : font,
                alignment);
    }
}

void Tooltip::setline(std::size_t index, const std::string& text, int colour, const FontPtr& font,
                      int alignment) {
    // An index past the lines made by setlines is ignored; this never adds a line.
    if (index >= label.size()) return;
    auto& line = *label[index];
    line.dispose();
    line.set_x(0);
    line.set_y(0);
    // Printed at the origin because draw sets the real position each time it shows. An alignment
    // of -1 takes the text system's current one.
    line.internalprint(0, 0, text, colour, 1.0, font,
                       alignment == -1 ? lumenkit::Text::align() : alignment);
}

std::pair<double, double> Tooltip::lineoffset(std::size_t i) const {
    const double k = static_cast<double>(i);
    if (layoutstyle == "status") {
        if (label.size() == 1) return {0, 0};
        // The heading stands at 30 and the rest are indented to 90, at heights 102, 174, 246 and
        // so on.
        return i == 0 ? std::pair{30.0, 0.0} : std::pair{90.0, 102 + 72 * (k - 1)};
    }
    if (layoutstyle == "limitbreak") return {0, 72 * k};
    // Lines past those a style places go on 72 apart.
    if (layoutstyle == "episodedetails" && i == 0 && label.size() > 1 &&
        (!label[1]->textfield || label[1]->textfield->get_text().empty()))
        return {0, 48};
    // With no blank second line, rows stand at 12, 84 and 156. An episodedetails heading with
    // nothing under it drops to 48 instead, nearer the panel's middle.
    return {0, 12 + 72 * k};
}

// Type 0 follows the mouse and type 1 uses the set point with its alignments; another value keeps
// the last x and y, still held to the stage's edges.
void Tooltip::place() {
    const double w = panelwidth(), h = panelheight();
    if (positiontype == 0) {
        x = Screen::state().mousex;
        y = Screen::state().mousey;
    } else if (positiontype == 1) {
        x = positionx;
        y = positiony;
        if (positionhalign == lumenkit::Text::CENTER) x -= w * 0.5;
        if (positionhalign == lumenkit::Text::RIGHT) x -= w;
        if (positionvalign == lumenkit::Text::CENTER) y -= h * 0.5;
        if (positionvalign == lumenkit::Text::BOTTOM) y -= h;
    }
    // On a stage 1920 wide, a 500 wide panel at 1600 would pass 1890, so it moves back to 1390.
    if (x + w > StageSize::current().width - EDGE) x = StageSize::current().width - EDGE - w;
    if (y + h > StageSize::current().height - EDGE) y = StageSize::current().height - EDGE - h;
}

void Tooltip::draw() {
    const auto& s = Screen::state();
    const bool shown = canshow && lumenkit::Geom::inbox(s.mousex, s.mousey, hotspot.x, hotspot.y,
                                                        hotspot.width, hotspot.height);
    if (shown) place();
    visible = shown;
    // Comes before the early return, so the debug rectangle shows even while the tooltip is
    // hidden.
    if (drawhotspot && hotspotrect) {
        hotspotrect->setto(hotspot.x, hotspot.y, hotspot.width, hotspot.height);
        hotspotrect->compose();
        hotspotrect->draw();
    }
    if (!shown) {
        remove();
        return;
    }
    if (background) {
        background->x = x;
        background->y = y;
        background->draw();
    }
    // Centred prints are placed by their middle, hence the shift of half a panel.
    const double centre = align == lumenkit::Text::CENTER ? panelwidth() * 0.5 : 0;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const auto [dx, dy] = lineoffset(i);
        label[i]->set_x(x + dx + centre);
        label[i]->set_y(y + dy);
        label[i]->draw();
    }
}

void Tooltip::remove() {
    if (background) background->remove();
    for (auto& l : label) l->remove();
}

// Also run by the destructor, so it may run twice: the background and hotspot are reset and
// skipped the second time, while the prints stay in label.
void Tooltip::dispose() {
    if (background) {
        background->remove();
        background->dispose();
        background.reset();
    }
    for (auto& l : label) l->dispose();
    if (hotspotrect) {
        hotspotrect->remove();
        hotspotrect->dispose();
        hotspotrect.reset();
    }
}

double Tooltip::set_alpha(double value) {
    alpha = value;
    // The panel stays fainter than its words: a value of 0.5 gives the text 0.5 and the background
    // 0.4.
    if (background) background->set_alpha(value * 0.8);
    for (auto& l : label) l->set_alpha(value);
    return alpha;
}

} // namespace displayobjects
