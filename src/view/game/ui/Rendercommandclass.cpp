/*
 * Stores the arguments of one drawing call in setto and repeats that call through FutureDraw in
 * draw, where the kind number picks the function. One set of fields serves all kinds, so a kind
 * reads just the fields it needs. reflection offers the same fields and methods by name.
 */
#include "game/ui/Rendercommandclass.h"

#include "dyn/ClassBuilder.h"
#include "game/ui/FutureDraw.h"

namespace guiparts {

// Overwrites every field, so nothing of an earlier recording remains, and marks the object as
// ready to draw.
void Rendercommandclass::setto(int type_, double x_, double y_, double width_, double height_,
                               int col_, double alpha_, const std::string& text_,
                               const std::string& font_, double size_, int align_) {
    type = type_;
    x = x_;
    y = y_;
    width = width_;
    height = height_;
    col = col_;
    alpha = alpha_;
    text = text_;
    font = font_;
    size = size_;
    align = align_;
    active = true;
}

void Rendercommandclass::draw() const {
    // draw does not clear the flag, so a recording can be drawn repeatedly until active is set to
    // false elsewhere.
    if (!active) return;
    switch (type) {
    case 0: FutureDraw::fillbox(x, y, width, height, col, alpha); break;
    case 1: FutureDraw::drawbox(x, y, width, height, col, alpha); break;
    case 2: FutureDraw::print(x, y, text, col, alpha, font, size, align); break;
    // An image takes no size or colour; width, height and col are ignored for this kind and for
    // tiles.
    case 4: FutureDraw::drawimage(x, y, font, alpha); break;
    case 5: FutureDraw::drawtile(x, y, font, align, alpha); break;
    case 6: FutureDraw::print_notranslation(x, y, text, col, alpha, font, size, align); break;
    // Kind 3 and unknown numbers end here and draw nothing.
    default: break;
    }
}

const dyn::Class& Rendercommandclass::reflection() {
    using R = Rendercommandclass;
    static const dyn::Class& cls = dyn::ClassBuilder<R>("_Gui.Rendercommandclass")
                                       .constructor<>()
                                       .field("type", &R::type)
                                       .field("x", &R::x)
                                       .field("y", &R::y)
                                       .field("width", &R::width)
                                       .field("height", &R::height)
                                       .field("text", &R::text)
                                       .field("col", &R::col)
                                       .field("alpha", &R::alpha)
                                       .field("font", &R::font)
                                       .field("align", &R::align)
                                       .field("size", &R::size)
                                       .field("active", &R::active)
                                       .method("setto", &R::setto)
                                       .method("draw", &R::draw)
                                       .build();
    return cls;
}

} // namespace guiparts
