/*
 * Keeps the text fields for one font at one size so that drawing can reuse them. nexttextfield
 * moves tf to the next field of the pool and adds one when the pool runs out; after reset the same
 * fields are handed out again from the first. updatebounds and the two size getters work on the
 * current tf.
 */
#include "lumenkit/Fontclass.h"

#include <cctype>

#include "kit/display/TextField.h"
#include "lumenkit/Fontfile.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"

namespace lumenkit {

namespace {

std::shared_ptr<Fontfile> fileof(const std::string& name) {
    const auto& t = Text::state();
    auto it = t.fontfileindex.find(name);
    // An unknown name falls back to the first font file; with no files loaded the result is null.
    const int index = it == t.fontfileindex.end() ? 0 : it->second;
    return index < static_cast<int>(t.fontfile.size()) ? t.fontfile[index] : nullptr;
}

} // namespace

Fontclass::Fontclass(const std::string& name_, double size_) {
    currenttextfield = -1;
    fontfile = fileof(name_);
    if (fontfile) type = fontfile->type;
    loadfont(name_, size_);
    // Needs the field that loadfont has just made: the index goes from -1 to 0 and tf is set.
    nexttextfield();
}

void Fontclass::loadfont(const std::string& name_, double size_) {
    name = name_;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size = size_;
    fontfile = fileof(name_);
    tflist = {inittextfield()};
}

std::shared_ptr<kit::display::TextField> Fontclass::inittextfield() const {
    auto field = std::make_shared<kit::display::TextField>(1, 1, "XYZ");
    kit::display::TextFormat format = field->format();
    // sizescale multiplies the size asked for: a sizescale of 8 with a size of 2 gives 16.
    const int scale = fontfile ? fontfile->sizescale : 1;
    format.setTo(fontfile ? fontfile->typename_.value_or("") : "", scale * size);
    format.horizontalAlign = "left";
    format.verticalAlign = "top";
    field->setFormat(format);
    return field;
}

void Fontclass::nexttextfield() {
    ++currenttextfield;
    if (currenttextfield >= static_cast<int>(tflist.size())) tflist.push_back(inittextfield());
    tf = tflist[currenttextfield];
}

void Fontclass::updatebounds() {
    const auto& g = Gfx::state();
    const int wrap = Text::get_wordwrap();
    tf->setBoxWidth(static_cast<float>(g.screenwidth));
    tf->setBoxHeight(static_cast<float>(g.screenheight));
    tf->setWordWrap(wrap > 0);
    tf->setBoxWidth(static_cast<float>(wrap > 0 ? wrap : g.screenwidth));
}

double Fontclass::get_width() const { return tf->textBounds().width; }

double Fontclass::get_height() const { return tf->textBounds().height; }

} // namespace lumenkit
