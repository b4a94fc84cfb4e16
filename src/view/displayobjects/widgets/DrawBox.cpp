/*
 * Draws a rectangle's outline with four bars that are made on the first show, then moved,
 * recoloured and drawn again by later ones. The bars are made and dropped together, so a test of
 * the first one stands for all four.
 */
#include "displayobjects/widgets/DrawBox.h"

#include "game/ui/Screen.h"
#include "kit/display/Quad.h"
#include "lumenkit/Gfx.h"

namespace displayobjects {

void DrawBox::show(double x, double y, double width, double height, int col, double alpha) {
    const double t = lumenkit::Gfx::get_linethickness();
    // The side bars fit between the top and bottom ones, so a translucent outline does not paint
    // its corners twice: with height 100 and thickness 2 they start at y + 2 and are 96 high.
    const double edges[4][4] = {{x, y, width, t},
                                {x, y + height - t, width, t},
                                {x, y + t, t, height - 2 * t},
                                {x + width - t, y + t, t, height - 2 * t}};
    const auto& s = Screen::state();
    for (int i = 0; i < 4; ++i) {
        const auto* e = edges[i];
        if (created) {
            quads[i]->setto(e[0], e[1], e[2], e[3]);
            quads[i]->quad->setColor(static_cast<std::uint32_t>(col));
            quads[i]->quad->setAlpha(static_cast<float>(alpha));
        } else {
            quads[i] = std::make_shared<LumenkitPrimative>(s.halign, s.valign, e[0], e[1], e[2],
                                                           e[3], col, alpha);
        }
    }
    created = true;
    draw();
}

void DrawBox::draw() {
    if (quads[0])
        for (auto& q : quads) q->draw();
}

void DrawBox::remove() {
    if (quads[0])
        for (auto& q : quads) q->remove();
}

void DrawBox::dispose() {
    if (quads[0]) {
        remove();
        for (auto& q : quads) {
            q->dispose();
            q.reset();
        }
    }
    created = false;
}

bool DrawBox::set_visible(bool v) {
    if (v != _visible) {
        _visible = v;
        if (quads[0])
            for (auto& q : quads) q->quad->setVisible(v);
    }
    return _visible;
}

} // namespace displayobjects
