#include "displayobjects/widgets/GuiComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/art/Art.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/Clock.h"
#include "kit/display/Quad.h"
#include "lumenkit/Col.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

// The toggle box in the text boxes' wood, warming to gold under the pointer, round a dark well;
// its tick in the game's gold.
constexpr std::uint32_t WOOD = 0x9A6434, WARM = 0xF2B640, INK = 0x1A1410, WELL = 0x2E2640,
                        TICK = 0xF2B640, TICKLIT = 0xFFD766;
// The tick's two strokes from and to, in fractions of the box's side.
struct Stroke {
    double x0, y0, x1, y1;
};
constexpr Stroke TICKSTROKES[] = {{0.2, 0.5, 0.44, 0.76}, {0.36, 0.76, 0.84, 0.2}};
constexpr double TICKWIDTH = 0.16;
// A choice's diamond pip, its side as a share of the box's.
constexpr double PIPSIDE = 0.4;
// A box to tick, to its label's size: 24 pixels at 1280 x 720 beside a 15-pixel label, where
// a box a little taller than the letters read as a bullet.
constexpr double TICKBOX = 1.6;
// The most cards a viewer's slider marks a stop for.
constexpr double MAXSTOPS = 40;

bool pressed() { return Gui::pressed(); }
bool hovered() { return Gui::hot(); }

void look(LumenkitPrimative& box, bool visible, std::uint32_t colour) {
    box.quad->setVisible(visible);
    box.quad->setColor(colour);
}

} // namespace

GuiComponent::~GuiComponent() { dispose(); }

void GuiComponent::begin(Kind kind, const char* type, Where where, void (GuiComponent::*build)()) {
    x = Gui::get_x();
    y = Gui::get_y();
    if (created && guitype != kind) dispose();
    if (!created) {
        (this->*build)();
        guitype = kind;
        created = true;
    }
    Gui::updateid(type, where);
}

void GuiComponent::measuretoggle(const std::string& text, const FontPtr& font) {
    label_ = text;
    font_ = font ? font : MyLocale::state().gamefont;
}

void GuiComponent::buildtoggle() { buildquads(true); }

void GuiComponent::buildchoice() { buildquads(true, true); }

double GuiComponent::labelled(double mark, double size, double labelwidth) {
    return mark + 0.3 * size + 0.75 * size + labelwidth;
}

std::pair<double, double> GuiComponent::radiosize(const std::string& text, const FontPtr& font) {
    const FontPtr& f = font ? font : MyLocale::state().gamefont;
    const double size = f ? f->size : 0, box = std::trunc(TICKBOX * size);
    return {labelled(box, size, Symbol::bounds(MyLocale::translate(text), f).width), box};
}

void GuiComponent::buildquads(bool box, bool pip) {
    print = std::make_unique<Print>();
    const double labelwidth = Symbol::bounds(MyLocale::translate(label_), font_).width;
    const double size = font_ ? font_->size : 0;
    radioboxsize = 1.5 * size;
    height = box && !pip ? std::trunc(TICKBOX * size) : 0.8 * radioboxsize;
    // The label a fifth of the box's size past it, as far as beside the smaller marks.
    radioxoffset = x + height + 0.3 * size;
    width = labelled(height, size, labelwidth);
    const double t = std::trunc((radioboxsize - height) * 0.5);
    const auto& s = Screen::state();
    auto quad = [&](double qx, double qy, double w, double h, int colour, double alpha) {
        boxes.push_back(
            std::make_unique<LumenkitPrimative>(s.halign, s.valign, qx, qy, w, h, colour, alpha));
    };
    quad(x, y + t, width, height, lumenkit::Col::BLACK, 0.3);
    if (!box) return;
    const double side = height, top = y + t;
    const double rim = std::max(3.0, std::trunc(side * 0.12)), ink = std::max(2.0, rim / 2);
    if (pip) {
        // One of several, not a box to tick: a diamond well round the diamond pip, each a
        // square turned about its top left corner, that corner on top, the centre below it.
        const auto diamond = [&](double across, int colour) {
            const double p = across / std::sqrt(2.0);
            quad(x + side / 2, top + side / 2 - across / 2, p, p, colour, 1);
            boxes.back()->quad->setRotation(static_cast<float>(std::atan2(1.0, 1.0)));
        };
        const double edge = std::sqrt(2.0);
        diamond(side + 2 * rim, WOOD);
        diamond(side + 2 * rim - 2 * rim * edge, INK);
        diamond(side + 2 * rim - 2 * (rim + ink) * edge, WELL);
        diamond(std::trunc(side * PIPSIDE * edge), TICK);
        return;
    }
    quad(x, top, side, side, WOOD, 1);
    quad(x + rim, top + rim, side - 2 * rim, side - 2 * rim, INK, 1);
    quad(x + rim + ink, top + rim + ink, side - 2 * (rim + ink), side - 2 * (rim + ink), WELL, 1);
    const double thick = std::max(2.0, std::trunc(side * TICKWIDTH));
    for (const Stroke& k : TICKSTROKES) {
        const double dx = (k.x1 - k.x0) * side, dy = (k.y1 - k.y0) * side;
        const double turn = std::atan2(dy, dx);
        // The stroke's quad turns about its top left corner: that corner sits half a
        // stroke off the line, so the line runs down its middle.
        quad(x + k.x0 * side + thick / 2 * std::sin(turn),
             top + k.y0 * side - thick / 2 * std::cos(turn), std::hypot(dx, dy), thick, TICK, 1);
        boxes.back()->quad->setRotation(static_cast<float>(turn));
    }
}

void GuiComponent::builddicetoggle() {
    buildquads(false);
    diceradiosprite = std::make_unique<TinyDiceGraphic>();
}

void GuiComponent::buildtextbox() {
    print = std::make_unique<Print>();
    fillrect = std::make_unique<FillRect>();
    fillrect_rim = std::make_unique<FillRect>();
    fillrect_cursor = std::make_unique<FillRect>();
    fillrect_filled = std::make_unique<FillRect>();
    fillrect_knobframe = std::make_unique<FillRect>();
}

void GuiComponent::buildbar() {
    fillrect = std::make_unique<FillRect>();
    fillrect_cursor = std::make_unique<FillRect>();
    fillrect_filled = std::make_unique<FillRect>();
    fillrect_knobframe = std::make_unique<FillRect>();
    fillrect_rim = std::make_unique<FillRect>();
    griptrack = std::make_unique<GripTrack>();
}

bool GuiComponent::toggleclick(bool value) {
    if (!(lumenkit::Mouse::leftclick() && pressed())) return value;
    auto& g = Gui::state();
    g.value = dyn::Value(!value);
    g._changed = true;
    return !value;
}

bool GuiComponent::radio(const std::string& text, bool value, FontPtr font, Where where) {
    return drawtoggle(text, value, std::move(font), TOGGLE, "radio", where,
                      &GuiComponent::buildtoggle);
}

bool GuiComponent::choice(const std::string& text, bool value, FontPtr font, Where where) {
    return drawtoggle(text, value, std::move(font), CHOICE, "choice", where,
                      &GuiComponent::buildchoice);
}

bool GuiComponent::drawtoggle(const std::string& text, bool value, FontPtr font, Kind kind,
                              const char* type, Where where, void (GuiComponent::*build)()) {
    measuretoggle(text, font);
    begin(kind, type, where, build);
    Gui::checkactive(width, height);
    const bool lit = pressed() || hovered();
    boxes[0]->quad->setVisible(lit);
    boxes[0]->quad->setAlpha(pressed() ? 0.3f : 0.2f);
    look(*boxes[1], true, lit ? WARM : WOOD);
    for (std::size_t i = 4; i < boxes.size(); ++i) look(*boxes[i], value, lit ? TICKLIT : TICK);
    for (auto& b : boxes) b->draw();
    const double t = std::trunc((radioboxsize - height) * 0.5);
    print->internalprint(radioxoffset, y - t, MyLocale::translate(text), lumenkit::Col::WHITE, 1.0,
                         font_, lumenkit::Text::LEFT);
    print->draw();
    return toggleclick(value);
}

bool GuiComponent::diceradio(const std::string& text, bool value, int dicevalue, FontPtr font,
                             Where where) {
    measuretoggle(text, font);
    begin(DICETOGGLE, "diceradio", where, &GuiComponent::builddicetoggle);
    Gui::checkactive(width, height);
    const bool lit = value || pressed() || hovered();
    const double alpha = value || pressed() ? 1.0 : hovered() ? 0.8 : 0.5;
    boxes[0]->quad->setVisible(lit);
    boxes[0]->quad->setAlpha(value || pressed() ? 0.3f : 0.2f);
    boxes[0]->draw();
    diceradiosprite->draw(x, y, dicevalue - 1, alpha);
    const double t = std::trunc((radioboxsize - height) * 0.5);
    print->internalprint(radioxoffset, y + 12 - t, MyLocale::translate(text), lumenkit::Col::WHITE,
                         1.0, font_, lumenkit::Text::LEFT);
    print->draw();
    return toggleclick(value);
}

// A text box in the game's look: a dark well sunk in an ink line inside a rim in the ink of the
// game's plates, where a wooden rim read as a frame of its own; the rim warms to gold under the
// pointer and with the keyboard; light letters, a blinking caret
// after them while typing, and the placeholder in a dim ink while empty, so that a value
// given beforehand never reads as one.
std::string GuiComponent::input(const std::string& text, double w, Where where) {
    begin(TEXTBOX, "inputbox", where, &GuiComponent::buildtextbox);
    auto& g = Gui::state();
    const auto& s = *g.guisettings;
    if (w < 0) w = std::trunc(1.5 * s.buttonwidth);
    const double h = s.inputboxsize;
    Gui::checkactive(w, h);
    const double ix = g.internalx, iy = g.internaly;
    const bool focused = g.haskeyboardfocus == g.id;
    std::string shown = focused ? g.inputbuffer : text;
    if (g.passwordmode) shown = std::string(shown.size(), '*');
    constexpr std::uint32_t WARMRIM = 0xC89212, PLATEINK = 0x1B1A22, LETTERS = 0xF4F0FA,
                            FADED = 0x8E86A6, SHADE = 0x1E1830;
    constexpr double RIM = 12, LINE = 5, TEXTX = 24, CARET = 8, SHADEHEIGHT = 9;
    fillrect->show(ix, iy, w, h, focused || pressed() ? WARM : hovered() ? WARMRIM : PLATEINK);
    fillrect_rim->show(ix + RIM, iy + RIM, w - 2 * RIM, h - 2 * RIM, INK);
    fillrect_filled->show(ix + RIM + LINE, iy + RIM + LINE, w - 2 * (RIM + LINE),
                          h - 2 * (RIM + LINE), WELL);
    // Sunk under its top edge: a flat face read as a painted box, not a well to type in.
    fillrect_knobframe->show(ix + RIM + LINE, iy + RIM + LINE, w - 2 * (RIM + LINE), SHADEHEIGHT,
                             SHADE);
    // What is typed reads as large as the labels over the boxes: the legible face read small in
    // a box this tall.
    const auto& font = face                             ? face
                       : MyLocale::state().readablefont ? MyLocale::state().readablefont
                                                        : MyLocale::state().gamefont;
    const bool empty = shown.empty() && !focused;
    print->internalprint(ix + TEXTX, iy + s.inboxboxtextyoffset,
                         empty ? MyLocale::translate(placeholder) : shown, empty ? FADED : LETTERS,
                         1.0, font, lumenkit::Text::LEFT);
    print->draw();
    if (focused && kit::app::Clock::current().timerMs() % 400 > 200) {
        const double width = shown.empty() ? 0 : print->get_width();
        fillrect_cursor->show(ix + TEXTX + width + 4, iy + 2 * RIM, CARET, h - 4 * RIM, LETTERS);
    } else {
        fillrect_cursor->remove();
    }
    return Gui::textboxfocus(text);
}

GuiComponent::Knob GuiComponent::beginbar(bool horizontal, double length, double min, double max,
                                          double value, Where where) {
    begin(BAR, horizontal ? "slider" : "scrollbar", where, &GuiComponent::buildbar);
    auto& g = Gui::state();
    const double s = g.guisettings->scrollbarwidth;
    if (horizontal)
        Gui::checkactive(length, s);
    else
        Gui::checkactive(s, length);
    // With no range the knob stays at the start.
    const double k = max != min ? std::abs(min - value) * (length - 2 - s) / (max - min) + 1 : 1;
    return {k, g.activeitem == g.id};
}

double GuiComponent::dragged(bool horizontal, double length, double min, double max, double value,
                             bool active) {
    if (!active) return value;
    auto& g = Gui::state();
    const double d =
        horizontal ? Screen::state().mousex - g.internalx : Screen::state().mousey - g.internaly;
    const double result =
        std::clamp(min + d / length * (max - min), std::min(min, max), std::max(min, max));
    g._changed = true;
    g.value = dyn::Value(result);
    return result;
}

double GuiComponent::bar(bool horizontal, double length, double min, double max, double value,
                         const std::string& image, double imageyoffset, Where where) {
    const Knob knob = beginbar(horizontal, length, min, max, value, where);
    const auto& g = Gui::state();
    const auto& st = *g.style;
    const double s = g.guisettings->scrollbarwidth, k = knob.offset;
    const double ix = g.internalx, iy = g.internaly;
    const int colour = hovered() || knob.active ? st.activehighlight : st.highlight;
    if (horizontal) {
        fillrect->show(ix, iy + s / 2 - s / 10, length, s / 5, lumenkit::Col::WHITE, 0.5);
        if (image.empty()) {
            fillrect_cursor->show(ix + k, iy + 1, s, s - 2, colour);
        } else {
            fillrect_cursor->remove();
            Art::getdrawimage("sliderdot").show(ix + k, iy + imageyoffset, image, nullptr, 1.0);
        }
    } else {
        fillrect->show(ix + s / 2 - s / 10, iy, s / 5, length, st.shadow, 1);
        fillrect_cursor->show(ix + 1, iy + k, s - 2, s, colour);
    }
    return dragged(horizontal, length, min, max, value, knob.active);
}

double GuiComponent::filledslider(double length, double min, double max, double value,
                                  Where where) {
    const Knob knob = beginbar(true, length, min, max, value, where);
    const auto& g = Gui::state();
    const double s = g.guisettings->scrollbarwidth, k = knob.offset;
    const double ix = g.internalx, iy = g.internaly;
    constexpr int TRACK = 0x2A2433, GOLD = 0xF2B640, INK = 0x1B1A22, CREAM = 0xFFF1D6,
                  LIT = 0xFFE36A;
    const double track = s / 3, frame = 6, groove = length;
    fillrect_rim->show(ix - frame, iy + (s - track) / 2 - frame, groove + 2 * frame,
                       track + 2 * frame, INK);
    fillrect->show(ix, iy + (s - track) / 2, groove, track, TRACK);
    // The knob narrower than the line is tall, framed in ink so it stands off the gold. It runs
    // the groove's whole length, flush with its ends at the least and the most, where it
    // stopped short of the end and the groove never looked full.
    const double w = s * FILLEDKNOB, x = ix + filledknobmiddle(length, k) - w / 2;
    fillrect_filled->show(ix, iy + (s - track) / 2, x - ix + w / 2, track, GOLD);
    fillrect_knobframe->show(x, iy, w, s, INK);
    fillrect_cursor->show(x + frame, iy + frame, w - 2 * frame, s - 2 * frame,
                          hovered() || knob.active ? LIT : CREAM);
    return dragged(true, length, min, max, value, knob.active);
}

double GuiComponent::filledknobmiddle(double length, double offset) {
    const double s = Gui::state().guisettings->scrollbarwidth, w = s * FILLEDKNOB;
    // The bar's offsets run from 1 to length - 1 - s; the knob's left from 0 to length - w.
    return (length > s + 2 ? (offset - 1) * (length - w) / (length - 2 - s) : 0) + w / 2;
}

double GuiComponent::gripslider(double length, double min, double max, double value, Where where) {
    const Knob knob = beginbar(true, length, min, max, value, where);
    const auto& g = Gui::state();
    const GripTrack::Lit lit = knob.active ? GripTrack::Lit::HELD
                               : hovered() ? GripTrack::Lit::HOVERED
                                           : GripTrack::Lit::NO;
    // A viewer's slider runs over whole cards: a stop for each, a few dozen at most.
    const double span = std::abs(max - min);
    const int stops =
        span >= 1 && span <= MAXSTOPS && span == std::floor(span) ? static_cast<int>(span) + 1 : 0;
    griptrack->show(g.internalx, g.internaly, length, g.guisettings->scrollbarwidth, knob.offset,
                    lit, stops);
    return dragged(true, length, min, max, value, knob.active);
}

double GuiComponent::slider(double w, double min, double max, double value,
                            const std::string& image, double imageyoffset, Where where) {
    return bar(true, w, min, max, value, image, imageyoffset, where);
}

double GuiComponent::scrollbar(double h, double min, double max, double value, Where where) {
    return bar(false, h, min, max, value, "", 0, where);
}

template <class F>
void GuiComponent::eachpart(F f) {
    auto one = [&f](auto& part) {
        if (part) f(*part);
    };
    one(diceradiosprite);
    one(print);
    one(fillrect);
    one(fillrect_filled);
    one(fillrect_rim);
    one(fillrect_knobframe);
    one(fillrect_cursor);
    one(griptrack);
    for (auto& b : boxes) one(b);
}

void GuiComponent::remove() {
    if (!created) return;
    eachpart([](auto& part) { part.remove(); });
}

void GuiComponent::dispose() {
    if (!created) return;
    remove();
    eachpart([](auto& part) { part.dispose(); });
    boxes.clear();
    diceradiosprite.reset();
    print.reset();
    fillrect.reset();
    fillrect_filled.reset();
    fillrect_knobframe.reset();
    fillrect_cursor.reset();
    griptrack.reset();
    created = false;
}

} // namespace displayobjects
