#include "displayobjects/widgets/Button.h"

#include <cstdint>

#include "audio/AudioControl.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "game/ui/ShownButtons.h"
#include "kit/display/Image.h"
#include "lumenkit/Core.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {
constexpr double FULLW = 628, FULLH = 152, SHORTW = 160, DIE = 247;
// The tile set of a button that cannot be pressed: the plate, rim and lamps greyed.
constexpr int UNAVAILABLE = 10;
// A put-out button's plate darkened (a tint, so nothing behind it shows through) and its
// label faint: it reads as waiting, its colour and rim still its own.
constexpr std::uint32_t DIMMEDPLATE = 0x808080;
constexpr double DIMMEDLABEL = 0.6;
// The label stands in the middle of the plate, the reason line under it; a press sinks the
// plate and its label together.
constexpr double LABELY = 26, SHORTLABELY = 24, REASONY = 120, PRESSSINK = 9;
// A label keeps this far in from each end of its plate, clear of the rivets.
constexpr double FULLPAD = 56, SHORTPAD = 14;
// How far a label's top rises for each unit of type it is set over the header face: half
// its line's growth.
constexpr double LABELRISE = 0.6;

// The label face, shrunk to the room a long translation needs.
std::shared_ptr<LocaleFont> labelfont(const std::string& shown, double room) {
    const auto& l = MyLocale::state();
    return LineFit::shrunk(shown, room, l.labelfont ? l.labelfont : l.headerfont);
}

std::shared_ptr<LumenkitTextField> centred(const std::string& text,
                                           std::shared_ptr<LocaleFont> font) {
    auto f = std::make_shared<LumenkitTextField>(0, 0, MyLocale::translate(text), 0xFFFFFF, 1.0,
                                                 std::move(font));
    f->textalign = lumenkit::Text::CENTER;
    return f;
}
} // namespace

Button::~Button() { remove(); }

bool Button::checkspamdelay() {
    spamdelay += lumenkit::Core::state().delta;
    if (spamdelay >= 0.6) spamdelay = 0.3;
    return spamdelay >= 0.3;
}

std::vector<std::string> Button::lookimages(int colour) {
    const std::string tiles = Pal::getbuttontileset(colour);
    return {tiles + "_normal", tiles + "_hot", tiles + "_active"};
}

std::vector<std::string> Button::shortlookimages() {
    const std::string tiles = Pal::getbuttontileset(0);
    return {tiles + "small_normal", tiles + "small_hot", tiles + "small_active"};
}

void Button::loadlooks(const std::vector<std::string>& images) {
    buttonimage = std::make_shared<LumenkitSprite>();
    for (const auto& image : images) buttonimage->addimageframe(image);
}

void Button::loadbuttonimages(int colour) {
    col = colour;
    tileset = Pal::getbuttontileset(colour);
    loadlooks(lookimages(colour));
}

void Button::buildtexts(const std::string& label, const std::string& reasontext, double room) {
    txt = label;
    textfield = centred(label, labelfont(MyLocale::translate(label), room));
    if (!reasontext.empty()) {
        showreason = true;
        const auto& l = MyLocale::state();
        reason = centred(reasontext, largereason ? l.notefont : l.gamefontsmall);
    }
    created = true;
}

void Button::layout(double labelx, double labely, double reasony) {
    x = Gui::get_x();
    y = Gui::get_y();
    const auto& s = Screen::state();
    if (buttonimage) {
        buttonimage->x = x;
        buttonimage->y = y;
        buttonimage->halign = s.halign;
        buttonimage->valign = s.valign;
    }
    if (textfield) {
        // A label set larger or smaller than the header face keeps its middle where the
        // plate's is.
        const auto& header = MyLocale::state().headerfont;
        const double grown = header && textfield->font ? textfield->font->size - header->size : 0;
        textfield->x = x + labelx;
        textfield->y = y + labely - LABELRISE * grown;
        textfield->screenalign(s.halign, s.valign);
    }
    if (showreason && reason) {
        reason->x = x + labelx;
        reason->y = y + reasony;
        reason->screenalign(s.halign, s.valign);
    }
}

bool Button::gateopen() { return Game::ui().active_dice < 1 && !lumenkit::Input::suppress(); }

void Button::announce(double w, double h) const {
    const auto& g = Gui::state();
    const bool clickable = active && gateopen() && FadeControl::state().fademode == 0;
    ShownButtons::add({textfield ? textfield->get_text() : txt, key.empty() ? txt : key,
                       g.internalx, g.internaly, w, h, clickable});
}

void Button::selectlook() {
    if (!buttonimage) return;
    buttonimage->set_frame(Gui::pressed() ? 2 : Gui::hot() ? 1 : 0);
    if (Gui::pressed() && textfield) textfield->y += PRESSSINK;
}

bool Button::click(const char* sound) {
    if (!lumenkit::Mouse::leftclick() || !Gui::pressed()) return false;
    spamdelay = 0;
    if (FadeControl::state().fademode != 0) return false;
    audio::AudioControl::play(sound);
    return true;
}

bool Button::show(const std::string& label, int colour, const std::string& reasontext, bool special,
                  Where where) {
    build(label, reasontext, colour, false);
    Gui::updateid("button", where);
    Gui::checkactive(FULLW, FULLH);
    announce(FULLW, FULLH);
    if (!gateopen()) return false;
    if (!checkspamdelay() || !active) return false;
    selectlook();
    return click(special ? "buttonclick_special" : "buttonclick");
}

bool Button::showanddraw(const std::string& label, int colour, const std::string& reasontext,
                         bool special, Where where) {
    const bool clicked = show(label, colour, reasontext, special, where);
    draw();
    return clicked;
}

bool Button::showshort(const std::string& label, const std::string& reasontext, Where where) {
    if (label != txt) remove();
    if (!created) {
        language = MyLocale::state().currentlanguage;
        col = 0;
        tileset = Pal::getbuttontileset(0);
        loadlooks(shortlookimages());
        buildtexts(label, reasontext, SHORTW - 2 * SHORTPAD);
    }
    layout(80, SHORTLABELY, REASONY);
    Gui::updateid("button", where);
    Gui::checkactive(SHORTW, FULLH);
    announce(SHORTW, FULLH);
    if (!gateopen() || !checkspamdelay() || !active) return false;
    selectlook();
    return click("buttonclick");
}

bool Button::showshortanddraw(const std::string& label, const std::string& reasontext,
                              Where where) {
    const bool clicked = showshort(label, reasontext, where);
    draw();
    return clicked;
}

bool Button::showdicebutton(int face, Where where) {
    if (!created) {
        col = 0;
        tileset = Pal::getbuttontileset(0);
        buttonimage = std::make_shared<LumenkitSprite>();
        for (int i = 1; i <= 6; ++i) buttonimage->addimageframe("ui/dice/dice" + std::to_string(i));
        buttonimage->addimageframe("ui/dice/locked");
        created = true;
    }
    layout(0, 0, 0);
    Gui::updateid("button", where);
    Gui::checkactive(DIE, DIE);
    if (!gateopen() || !checkspamdelay() || !active) return false;
    buttonimage->set_frame(face);
    if (face == 7) {
        buttonimage->set_alpha(1.0);
        return false;
    }
    if (Gui::pressed()) {
        buttonimage->y = y + 6;
        buttonimage->set_alpha(1.0);
    } else if (Gui::hot()) {
        buttonimage->y = y - 6;
        buttonimage->set_alpha(0.85);
    } else {
        buttonimage->set_alpha(0.75);
    }
    return click("buttonclick");
}

bool Button::dicebutton(int value, Where where) {
    const bool clicked = showdicebutton(value - 1, where);
    if (buttonimage) buttonimage->draw();
    return clicked;
}

void Button::unavailableshow(const std::string& label, const std::string& reasontext, Where) {
    // A button shown available before takes the unavailable look, not the one it had.
    build(label, reasontext, UNAVAILABLE, false);
}

void Button::dimmedshow(const std::string& label, int colour) { build(label, "", colour, true); }

// The full button's looks of a colour, made again when its colour, label, language or dimming
// changed since the last frame, laid out at its place.
void Button::build(const std::string& label, const std::string& reasontext, int colour,
                   bool faint) {
    if (dimmed != faint || colour != col || label != txt ||
        language != MyLocale::state().currentlanguage)
        remove();
    if (!created) {
        language = MyLocale::state().currentlanguage;
        loadbuttonimages(colour);
        buildtexts(label, reasontext, FULLW - 2 * FULLPAD);
        dimmed = faint;
        if (faint) textfield->alpha = DIMMEDLABEL;
    }
    layout(314, LABELY, REASONY);
}

void Button::draw() {
    if (!buttonimage) return;
    buttonimage->draw();
    // Its picture is made on its first draw.
    if (dimmed && buttonimage->image) buttonimage->image->setColor(DIMMEDPLATE);
    if (textfield) textfield->draw();
    if (showreason && reason) reason->draw();
}

void Button::detach() {
    if (buttonimage) buttonimage->remove();
    if (textfield) textfield->remove();
    if (reason) reason->remove();
}

void Button::remove() {
    detach();
    if (buttonimage) buttonimage->dispose();
    if (textfield) textfield->dispose();
    if (reason) reason->dispose();
    buttonimage.reset();
    textfield.reset();
    reason.reset();
    created = false;
    showreason = false;
    dimmed = false;
}

} // namespace displayobjects
