/*
 * Draws one dice slot of a card: its frame, any shading or grey die on it, and the words of its
 * condition. The slot's type decides all of this once, when the slot is created. Setting x and y
 * then moves the sprites, and draw places the words from where the frame stands. When the shared
 * print cache has been cleared, draw takes the slot apart and builds it again from the stored type
 * and colour before going on.
 */
#include "displayobjects/cards/Diceslot.h"

#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/PrintCache.h"
#include "game/locale/LineFit.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "kit/display/TextField.h"

namespace displayobjects {

using elements::DiceSlotType;

namespace {

// Position of the kind within its run of numbered kinds (FREE1 is 1), or 0 outside it.
int within(DiceSlotType t, DiceSlotType first, DiceSlotType last) {
    // Relies on the kinds of a run standing next to each other in the enum: with FREE1 as first,
    // FREE3 gives 3. As a real member never gives 0, callers can use the result as a condition.
    const int i = static_cast<int>(t), a = static_cast<int>(first), b = static_cast<int>(last);
    return i >= a && i <= b ? i - a + 1 : 0;
}

// Between the frame's foot and the condition's line; the condition's tag starts this far under
// the foot, so the frame shows whole, where the tag's top covered the frame's lower rim.
constexpr double CAPTIONGAP = 6, TAGGAP = 12;
// The doubles' line, centred on the card, has the face's width.
constexpr double FACEROOM = 600;
// The condition's tag: the title band's dark, reaching this far round the letters.
constexpr int TAGCOLOUR = 0x2A2433;
constexpr double TAGALPHA = 0.8, TAGPADX = 15, TAGPADY = 8;

} // namespace

Diceslot::Diceslot(DiceSlotType t, int c) : col(c) { create(t, c); }
Diceslot::~Diceslot() = default;

void Diceslot::create(DiceSlotType t, int c) {
    // Does nothing on a slot already built; dispose clears the flag so that draw can build again.
    if (created) return;
    type = t;
    col = c;
    showdecoration = false;
    captionbelow = false;
    xslotoffset = yslotoffset = xdecoffset = ydecoffset = 0;
    restrictionyoffset1 = restrictionyoffset2 = 0;
    restrictiontext.clear();
    // The prints must exist before look runs, since look writes its words into them by index.
    for (int i = 0; i < 4; ++i) restrictiontext.push_back(std::make_unique<Print>());
    showbutton = false;
    look();
    created = true;
}

// Stores the offsets without applying them; the sprite reaches its place when set_x and set_y next
// take a new value.
void Diceslot::frame(const std::string& image, int dx, int dy) {
    slotimage =
        std::make_unique<LumenkitSprite>(Screen::state().halign, Screen::state().valign, image);
    xslotoffset = dx;
    yslotoffset = dy;
}

void Diceslot::decoration(const std::string& image, int dx, int dy) {
    slotdecoration =
        std::make_unique<LumenkitSprite>(Screen::state().halign, Screen::state().valign, image);
    xdecoffset = dx;
    ydecoffset = dy;
    showdecoration = true;
}

void Diceslot::label(std::size_t i, const std::string& text, double room) {
    const auto& l = MyLocale::state();
    // The conditions in the card titles' display face, their capitals 14 pixels tall, a long
    // one shrunk to the room beside a second slot.
    restrictiontext[i]->internalprint(0, 0, text, lumenkit::Col::WHITE, 1.0,
                                      LineFit::shrunk(text, room, l.barfont),
                                      lumenkit::Text::CENTER);
}

// A shaded slot with its condition on one line under the frame ("MAX 4", "EVEN"): a die
// placed on the slot covers the frame, never the condition.
void Diceslot::shaded(const std::string& word, const std::string& value) {
    frame("ui/diceslots/diceslot");
    decoration(Pal::getdiceslotshading(col), 30, 28);
    const std::string shown = MyLocale::translate(word);
    // Kinds without a number, such as EVEN, pass an empty value and get the word with no trailing
    // space.
    label(0, value.empty() ? shown : shown + " " + value);
    captionbelow = true;
}

void Diceslot::look() {
    static const char* ranges[] = {"2 - 3", "2 - 4", "2 - 5", "3 - 4", "3 - 5", "4 - 5"};
    // The two runs share their pictures. A type lies in one run at most, so the sum is simply its
    // number: SPARE2 gives 0 + 2 and the picture extradice_2.
    if (int n = within(type, DiceSlotType::FREE1, DiceSlotType::FREE6) +
                within(type, DiceSlotType::SPARE1, DiceSlotType::SPARE6)) {
        frame("ui/diceslots/extradice_" + std::to_string(n), 16, 18);
    } else if (int r = within(type, DiceSlotType::REQUIRE1, DiceSlotType::REQUIRE6)) {
        frame("ui/diceslots/diceslot");
        decoration("ui/diceslots/greydice_" + std::to_string(r), 20, 20);
        static const char* needs[] = {"NEEDS 1", "NEEDS 2", "NEEDS 3",
                                      "NEEDS 4", "NEEDS 5", "NEEDS 6"};
        // Index 2 is the line draw sets 240 below the frame's top, apart from the captions of
        // shaded slots, which use index 0.
        label(2, MyLocale::translate(needs[r - 1]));
    } else if (int m = within(type, DiceSlotType::MAX1, DiceSlotType::MAX5)) {
        shaded("MAX", std::to_string(m));
    } else if (int lo = within(type, DiceSlotType::MIN2, DiceSlotType::MIN5)) {
        // This run starts at 2, not 1, so its position is one short of the limit: MIN2 is at 1 and
        // reads "MIN 2".
        shaded("MIN", std::to_string(lo + 1));
    } else if (type == DiceSlotType::EVEN || type == DiceSlotType::ODD) {
        shaded(type == DiceSlotType::EVEN ? "EVEN" : "ODD");
    } else if (int g = within(type, DiceSlotType::RANGE23, DiceSlotType::RANGE45)) {
        // The ranges table must keep the order of the enum's RANGE kinds, as the position picks
        // the text.
        shaded("RANGE", ranges[g - 1]);
    } else if (type == DiceSlotType::COUNTDOWN) {
        frame(Pal::getcountdowndiceslot(col), 16, 8);
        // The "0" only gives the print a text field; draw puts the current count in it.
        restrictiontext[0]->internalprint(0, 0, "0", lumenkit::Col::WHITE, 1.0,
                                          MyLocale::state().gamefontdouble, lumenkit::Text::CENTER);
        restrictionyoffset1 = -6;
    } else if (type == DiceSlotType::DOUBLES) {
        frame("ui/diceslots/doubles", 10, 6);
        label(2, MyLocale::translate("NEEDS DOUBLES"), FACEROOM);
    } else {
        // Plain slots and skill slots both get a frame. A skill slot draws its button in the
        // frame's stead, but the setters and the labels still read the frame's position.
        frame("ui/diceslots/diceslot");
        if (type == DiceSlotType::SKILL) {
            slotbutton = std::make_unique<Button>();
            showbutton = true;
        }
    }
}

// The shared print cache was cleared (a language or screen change) under label 0.
bool Diceslot::cachecleared() const {
    const auto& field = restrictiontext[0]->textfield;
    return field && field->textcache && field->textcache->forceredraw;
}

void Diceslot::draw(int labelx, double labelalpha, double imagealpha, int countdown) {
    if (cachecleared()) {
        const double kx = _x, ky = _y;
        dispose();
        create(type, col);
        // The new sprites have not been placed yet, and the setters return early when the value is
        // unchanged. Storing a position one off makes both calls go through and end on the old
        // place.
        _x = kx + 1;
        _y = ky + 1;
        set_x(kx);
        set_y(ky);
    }
    if (showdecoration) {
        slotdecoration->set_alpha(imagealpha);
        slotdecoration->draw();
    }
    // The tag is drawn ahead of the caption, which it backs.
    if (captionbelow && restrictiontext[0]->textfield) drawtag(*restrictiontext[0], labelalpha);
    if (showbutton) {
        slotbutton->draw();
    } else {
        slotimage->set_alpha(imagealpha);
        slotimage->draw();
    }
    if (type == DiceSlotType::COUNTDOWN && restrictiontext[0]->textfield)
        restrictiontext[0]->textfield->set_text(std::to_string(countdown));
    // Distances from the frame's top for the three lines. A caption below the frame ignores its
    // entry and is centred on the frame instead of on labelx.
    const int offsets[] = {restrictionyoffset1, restrictionyoffset2, 240};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& p = *restrictiontext[i];
        // A print that was given no words for this type has no text field and is passed over.
        if (!p.textfield) continue;
        const bool below = i == 0 && captionbelow;
        p.set_x(below ? slotimage->x + slotimage->get_width() * 0.5 : labelx);
        p.set_y(slotimage->y + (below ? slotimage->get_height() + CAPTIONGAP : offsets[i]));
        p.set_alpha(labelalpha);
        p.draw();
    }
}

void Diceslot::drawtag(Print& caption, double alpha) {
    if (!captiontag) captiontag = std::make_unique<FillRect>();
    auto& field = *caption.textfield;
    const double cx = slotimage->x + slotimage->get_width() * 0.5;
    const double framefoot = slotimage->y + slotimage->get_height();
    // The field is placed before it is measured, because drawntop is read for the place it stands
    // in. The loop in draw later gives the caption this same position.
    field.x = cx;
    field.y = framefoot + CAPTIONGAP;
    const double top = field.drawntop();
    const auto letters = field.kitfield()->textBounds();
    const double half = field.width * 0.5 + TAGPADX;
    // With the frame's foot at 200, a drawn top of 206 and letters from 4 with a height of 30, the
    // bottom is 248. The tag starts at 212 and is 36 tall; a field 100 wide makes it 130 wide.
    const double bottom = top + letters.y + letters.height + TAGPADY;
    captiontag->show(cx - half, framefoot + TAGGAP, 2 * half, bottom - framefoot - TAGGAP,
                     TAGCOLOUR, TAGALPHA * alpha);
    captiontag->draw();
}

double Diceslot::set_x(double v) {
    if (v == _x) return _x;
    _x = v;
    // The frame stands 20 before the slot's own position, plus the picture's offset: with an
    // offset of 16, a slot at 100 has its frame at 96. Labels and tag need no move here, as draw
    // reads the frame.
    slotimage->x = xslotoffset + (v - 20);
    if (showdecoration) slotdecoration->x = xdecoffset + (v - 20);
    return _x;
}

double Diceslot::set_y(double v) {
    if (v == _y) return _y;
    _y = v;
    slotimage->y = yslotoffset + (v - 20);
    if (showdecoration) slotdecoration->y = ydecoffset + (v - 20);
    return _y;
}

void Diceslot::remove() {
    if (showdecoration) slotdecoration->remove();
    if (slotimage) slotimage->remove();
    if (showbutton) {
        slotbutton->remove();
        // Clearing the flag keeps a second remove from reaching the button again; dispose itself
        // starts with a remove.
        showbutton = false;
    }
    for (auto& p : restrictiontext) p->remove();
    if (captiontag) captiontag->remove();
}

void Diceslot::dispose() {
    remove();
    if (showdecoration) slotdecoration->dispose();
    if (slotimage) slotimage->dispose();
    for (auto& p : restrictiontext) p->dispose();
    if (captiontag) captiontag->dispose();
    // Lets create run in full again; type and col are left as they were, and draw passes them back
    // to it.
    created = false;
}

} // namespace displayobjects
