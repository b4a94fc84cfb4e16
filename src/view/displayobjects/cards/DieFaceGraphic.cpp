/*
 * Shows one die through a sprite holding every image of its size. Both draw calls go through
 * place, which builds the sprite on the first call, then sets its frame, position and alpha before
 * it is drawn.
 */
#include "displayobjects/cards/DieFaceGraphic.h"

#include <string>
#include <vector>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "game/ui/Screen.h"

namespace displayobjects {

namespace {

// The six faces, then the size's own images.
std::vector<std::string> frames(DieFaceGraphic::Size size) {
    const bool tiny = size == DieFaceGraphic::Size::TINY;
    std::vector<std::string> out;
    // The order of this list matters: frame numbers select images by the order they are added to
    // the sprite.
    for (int face = 1; face <= 6; ++face)
        out.push_back((tiny ? "ui/dice/lildie_" : "ui/dice/dice") + std::to_string(face));
    if (tiny)
        out.insert(out.end(), {"ui/dice/lildie_empty", "ui/dice/lildie_solid"});
    else
        out.insert(out.end(), {"ui/dice/blind", "ui/dice/locked", "ui/dice/flash"});
    return out;
}

} // namespace

DieFaceGraphic::DieFaceGraphic(Size s) : size(s) {}
DieFaceGraphic::~DieFaceGraphic() = default;

void DieFaceGraphic::create(int frame) {
    if (created) return;
    created = true;
    _alpha = 1;
    dicegfx = std::make_unique<LumenkitSprite>(Screen::state().halign, Screen::state().valign);
    for (const std::string& name : frames(size)) dicegfx->addimageframe(name);
    dicegfx->set_frame(frame);
}

void DieFaceGraphic::place(double x, double y, int frame, double alpha) {
    if (!created) create(frame);
    dicegfx->set_frame(frame);
    set_x(x);
    set_y(y);
    // The call's alpha multiplies the die's own without changing it, so 0.5 on a die at 0.5 shows
    // 0.25 on every draw instead of fading further.
    dicegfx->set_alpha(_alpha * alpha);
}

void DieFaceGraphic::draw(double x, double y, int frame, double alpha) {
    place(x, y, frame, alpha);
    dicegfx->draw();
}

void DieFaceGraphic::draw_withscale(double x, double y, int frame, double scale, double alpha) {
    if (scale != 1.0) {
        const double half = scale * SIZE * 0.5;
        // At scale 0.5 half is 30, so x moves right by 60 - 30 = 30 and the 60-wide die keeps its
        // middle at x + 60.
        x = x + SIZE * 0.5 - half;
        y = y + SIZE * 0.5 - half;
    }
    place(x, y, frame, alpha);
    dicegfx->set_scale(scale);
    dicegfx->draw();
}

void DieFaceGraphic::remove() {
    if (dicegfx) dicegfx->remove();
}

void DieFaceGraphic::dispose() {
    if (!dicegfx) return;
    dicegfx->remove();
    dicegfx->dispose();
}

double DieFaceGraphic::set_x(double v) {
    // The sprite's own x is compared too: a value set before the build equals _x but has not yet
    // reached the new sprite.
    if (v != _x || (dicegfx && dicegfx->x != v)) {
        _x = v;
        if (dicegfx) dicegfx->x = v;
    }
    return _x;
}

double DieFaceGraphic::set_y(double v) {
    if (v != _y || (dicegfx && dicegfx->y != v)) {
        _y = v;
        if (dicegfx) dicegfx->y = v;
    }
    return _y;
}

// Before the sprite is built only the value is kept; the build starts from full alpha.
double DieFaceGraphic::set_alpha(double v) {
    _alpha = v;
    if (dicegfx) dicegfx->set_alpha(_alpha);
    return _alpha;
}

} // namespace displayobjects
