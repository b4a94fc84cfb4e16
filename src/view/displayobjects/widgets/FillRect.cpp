/*
 * Keeps one rectangle primitive between calls: show builds it the first time, updates it in place
 * after that, and draws it either way. The other methods reach the primitive just when it exists,
 * and dispose drops it so that the next show builds a new one.
 */
#include "displayobjects/widgets/FillRect.h"

#include "game/ui/Screen.h"
#include "kit/display/Quad.h"

namespace displayobjects {

void FillRect::show(double x, double y, double width, double height, int col, double alpha) {
    if (created) {
        quad->setto(x, y, width, height);
        quad->quad->setColor(static_cast<std::uint32_t>(col));
        quad->quad->setAlpha(static_cast<float>(alpha));
    } else {
        const auto& s = Screen::state();
        quad = std::make_shared<LumenkitPrimative>(s.halign, s.valign, x, y, width, height, col,
                                                   alpha);
        created = true;
    }
    quad->draw();
}

void FillRect::draw() {
    if (quad) quad->draw();
}

void FillRect::remove() {
    if (quad) quad->remove();
}

void FillRect::dispose() {
    if (quad) {
        quad->remove();
        quad->dispose();
        quad.reset();
    }
    // Cleared along with the pointer, since show dereferences quad without a test whenever created
    // is true.
    created = false;
}

double FillRect::set_x(double v) {
    if (v != _x) {
        _x = v;
        // Before the first show there is no quad, so just the field takes the value.
        if (quad) quad->x = v;
    }
    return _x;
}

double FillRect::set_y(double v) {
    if (v != _y) {
        _y = v;
        if (quad) quad->y = v;
    }
    return _y;
}

bool FillRect::set_visible(bool v) {
    if (v != _visible) {
        _visible = v;
        if (quad) quad->quad->setVisible(v);
    }
    return _visible;
}

} // namespace displayobjects
