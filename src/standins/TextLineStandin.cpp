/*
 * Keeps one text field alive across frames and changes only what differs, so show() can be called
 * repeatedly. The field is made on the first show(); remove() only takes it off the screen, while
 * dispose() gives it up and a later show() makes a new one.
 */
#include "standins/TextLineStandin.h"

#include "game/ui/Screen.h"
#include "kit/display/TextField.h"

namespace {
constexpr float FIELDWIDTH = 3000, FIELDHEIGHT = 120;
}

void TextLineStandin::show(double x, double y, const std::string& text, std::uint32_t colour,
                           bool centred, double scale) {
    if (!field_) field_ = std::make_shared<kit::display::TextField>(FIELDWIDTH, FIELDHEIGHT);
    kit::display::TextFormat format = field_->format();
    format.size = 64 * scale;
    format.color = colour;
    format.horizontalAlign = centred ? "center" : "left";
    format.verticalAlign = "top";
    if (!(format == field_->format())) field_->setFormat(format);
    if (field_->text() != text) field_->setText(text);
    // A centred line shifts the field left by half its width: x = 960 puts its left edge at 960 -
    // 1500 = -540.
    field_->setPosition(static_cast<float>(centred ? x - FIELDWIDTH / 2 : x),
                        static_cast<float>(y));
    Screen::addchild(field_);
}

void TextLineStandin::remove() {
    if (field_) Screen::removechild(field_.get());
}

void TextLineStandin::dispose() {
    if (!field_) return;
    remove();
    field_->dispose();
    field_.reset();
}
