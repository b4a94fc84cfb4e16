/*
 * Keeps one text field for a line that is printed again and again. Print calls go through
 * internalprint to place, which creates the field on first use and updates it afterwards, and then
 * pass the text on; draw or the draw variants put it on screen. Disposing drops the field, and the
 * next print makes a new one.
 */
#include "displayobjects/widgets/Print.h"

#include <cmath>

#include "game/locale/MyLocale.h"
#include "kit/display/TextField.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {
// Can return null while no game font is set; place then leaves the field's font as it is.
Print::FontPtr orgamefont(Print::FontPtr font) { return font ? font : MyLocale::state().gamefont; }
int oralign(int align) { return align == -1 ? lumenkit::Text::align() : align; }
} // namespace

void Print::place(double x, double y, const std::string& text, int col, double alpha, FontPtr font,
                  int align) {
    _x = std::trunc(x);
    _y = std::trunc(y);
    if (!textfield) {
        textfield = std::make_shared<LumenkitTextField>(x, y, text, col, alpha, font);
        // Alignment is settled when the field is made; later prints leave it alone until dispose
        // drops the field.
        textfield->textalign = oralign(align);
    }
    // The position goes in before set_col, which draws at once if the colour changed.
    textfield->x = x;
    textfield->y = y;
    textfield->set_col(col);
    textfield->alpha = alpha;
    if (auto f = orgamefont(font)) textfield->font = f;
}

void Print::internalprint(double x, double y, const std::string& text, int col, double alpha,
                          FontPtr font, int align) {
    place(x, y, text, col, alpha, std::move(font), align);
    textfield->set_text(text);
    once = true;
}

void Print::draw() {
    if (textfield) textfield->draw();
}

// Shows the line for one call per print: a second call without a print in between takes it off the
// screen.
void Print::drawonce() {
    if (!textfield) return;
    if (once) {
        textfield->draw();
        once = false;
    } else {
        textfield->remove();
    }
}

double Print::lettersmiddle() const {
    auto* field = textfield ? textfield->kitfield() : nullptr;
    if (!field) return _y;
    const auto letters = field->textBounds();
    return field->y() + letters.y + letters.height / 2;
}

double Print::lettersdrop() {
    if (!textfield) return 0;
    // Comes first because drawntop lays the text out when needed and so creates the kit field used
    // next. With y 100, a field top of 110 and letters starting at 4 with height 20, the result is
    // 10 + 4 + 10 = 24.
    const double top = textfield->drawntop() - textfield->y;
    const auto letters = textfield->kitfield()->textBounds();
    return top + letters.y + letters.height / 2;
}

void Print::remove() {
    if (textfield) textfield->remove();
}

void Print::dispose() {
    if (!textfield) return;
    textfield->dispose();
    textfield.reset();
}

void Print::translate(double x, double y, const std::string& text, int col, double alpha,
                      FontPtr font, int align) {
    internalprint(x, y, MyLocale::translate(text), col, alpha, std::move(font), oralign(align));
}

void Print::no_translate(double x, double y, const std::string& text, int col, double alpha,
                         FontPtr font, int align) {
    internalprint(x, y, text, col, alpha, std::move(font), oralign(align));
}

void Print::drawtranslate(double x, double y, const std::string& text, int col, double alpha,
                          FontPtr font, int align) {
    translate(x, y, text, col, alpha, std::move(font), align);
    draw();
}

void Print::drawno_translate(double x, double y, const std::string& text, int col, double alpha,
                             FontPtr font, int align) {
    no_translate(x, y, text, col, alpha, std::move(font), align);
    draw();
}

double Print::set_x(double value) {
    if (value != _x) {
        _x = value;
        if (textfield) textfield->x = value;
    }
    return _x;
}

double Print::set_y(double value) {
    if (value != _y) {
        _y = value;
        if (textfield) textfield->y = value;
    }
    return _y;
}

// Draws at once on a change, unlike set_x and set_y, whose values wait for the next draw.
double Print::set_alpha(double value) {
    if (value != _alpha) {
        _alpha = value;
        if (textfield) {
            textfield->alpha = value;
            textfield->draw();
        }
    }
    return _alpha;
}

} // namespace displayobjects
