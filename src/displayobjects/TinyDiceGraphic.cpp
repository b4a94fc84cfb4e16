/*
 * Shows a small die face by switching one sprite between eight images. Both draw methods go
 * through place, which builds the sprite on first use and then sets frame, position and alpha
 * before the sprite is drawn. The position is kept here as well as in the sprite, so it can be set
 * before the sprite exists.
 */
#include "displayobjects/TinyDiceGraphic.h"

#include <array>

#include "displayobjects/LumenkitSprite.h"
#include "game/ui/Screen.h"

namespace displayobjects {

namespace {

// The order fixes the frame numbers: a face of 3 is frame 2, and EMPTY and SOLID rely on being at
// 6 and 7.
const std::array<const char*, 8> frames{
    "ui/dice/lildie_1", "ui/dice/lildie_2", "ui/dice/lildie_3",     "ui/dice/lildie_4",
    "ui/dice/lildie_5", "ui/dice/lildie_6", "ui/dice/lildie_empty", "ui/dice/lildie_solid"};

} // namespace

TinyDiceGraphic::TinyDiceGraphic() = default;
TinyDiceGraphic::~TinyDiceGraphic() = default;

void TinyDiceGraphic::create(int frame) {
    if (created) return;
    created = true;
    // The field starts at 0, which would multiply every draw down to invisible.
    _alpha = 1;
    dicegfx = std::make_unique<LumenkitSprite>(Screen::state().halign, Screen::state().valign);
    for (const char* name : frames) dicegfx->addimageframe(name);
    dicegfx->set_frame(frame);
}

void TinyDiceGraphic::place(double x, double y, int frame, double alpha) {
    if (!created) create(frame);
    dicegfx->set_frame(frame);
    set_x(x);
    set_y(y);
    // The passed alpha is combined with the stored one without changing it: 0.5 and 0.5 draw at
    // 0.25.
    dicegfx->set_alpha(_alpha * alpha);
}

void TinyDiceGraphic::draw(double x, double y, int frame, double alpha) {
    place(x, y, frame, alpha);
    dicegfx->draw();
}

void TinyDiceGraphic::draw_withscale(double x, double y, int frame, double scale, double alpha) {
    if (scale != 1.0) {
        // Moves the corner so that the centre stays put: at scale 0.5 half is 30, and x moves by
        // 60 - 30 = 30.
        const double half = scale * SIZE * 0.5;
        x = x + SIZE * 0.5 - half;
        y = y + SIZE * 0.5 - half;
    }
    place(x, y, frame, alpha);
    dicegfx->set_scale(scale);
    dicegfx->draw();
}

void TinyDiceGraphic::remove() {
    if (dicegfx) dicegfx->remove();
}

void TinyDiceGraphic::dispose() {
    if (!dicegfx) return;
    dicegfx->remove();
    dicegfx->dispose();
}

double TinyDiceGraphic::set_x(double v) {
    // The sprite's own x is compared too, so a sprite that is out of step is corrected even when
    // _x already equals v.
    if (v != _x || (dicegfx && dicegfx->x != v)) {
        _x = v;
        if (dicegfx) dicegfx->x = v;
    }
    return _x;
}

double TinyDiceGraphic::set_y(double v) {
    if (v != _y || (dicegfx && dicegfx->y != v)) {
        _y = v;
        if (dicegfx) dicegfx->y = v;
    }
    return _y;
}

double TinyDiceGraphic::set_alpha(double v) {
    _alpha = v;
    if (created) dicegfx->set_alpha(_alpha);
    return _alpha;
}

} // namespace displayobjects
