/*
 * Keeps a coloured quad in step with the rectangle's fields and puts it on or off the screen.
 * compose and composegradient push position, size, alpha and colour from the fields to the quad,
 * while draw works out the aligned position and attaches it. The attached flag pairs draw with
 * remove. Once dispose has released the quad, the other methods do nothing to the screen.
 */
#include "displayobjects/sprites/LumenkitPrimative.h"

#include "game/ui/Screen.h"
#include "kit/display/Quad.h"
#include "kit/display/Sprite.h"
#include "game/state/StageSize.h"

namespace displayobjects {

LumenkitPrimative::LumenkitPrimative(double halign_, double valign_, double x_, double y_,
                                     double width, double height, int color_, double alpha_)
    : _width(width), _height(height), x(x_), y(y_), color(color_), alpha(alpha_), halign(halign_),
      valign(valign_),
      quad(std::make_shared<kit::display::Quad>(static_cast<float>(width),
                                                static_cast<float>(height),
                                                static_cast<std::uint32_t>(color_))) {
    compose();
}

// Harmless after an explicit dispose: by then attached is false and quad is null, so nothing is
// released twice.
LumenkitPrimative::~LumenkitPrimative() { dispose(); }

// Sets the bare offsets without the alignment share, which draw adds later. A direct change to
// _width, _height or alpha reaches the quad here, not in draw.
void LumenkitPrimative::placeunaligned() {
    quad->setPosition(static_cast<float>(x), static_cast<float>(y));
    quad->setSize(static_cast<float>(_width), static_cast<float>(_height));
    quad->setAlpha(static_cast<float>(alpha));
}

void LumenkitPrimative::compose() {
    if (!quad) return;
    placeunaligned();
    quad->setColor(static_cast<std::uint32_t>(color));
}

void LumenkitPrimative::composegradient(int c0, int c1, int c2, int c3) {
    if (!quad) return;
    placeunaligned();
    const int c[] = {c0, c1, c2, c3};
    for (int i = 0; i < 4; ++i) quad->setVertexColor(i, static_cast<std::uint32_t>(c[i]));
}

// The new x and y are just stored; the quad moves at the next draw or compose, while its size
// changes at once.
void LumenkitPrimative::setto(double x_, double y_, double width, double height) {
    x = x_;
    y = y_;
    set_width(width);
    set_height(height);
}

double LumenkitPrimative::set_width(double v) {
    if (quad) {
        quad->setSize(static_cast<float>(v), quad->height());
        // Reads the size back from the quad, so the field holds the float value in use. After
        // dispose the last width is returned unchanged.
        _width = quad->width();
    }
    return _width;
}

double LumenkitPrimative::set_height(double v) {
    if (quad) {
        quad->setSize(quad->width(), static_cast<float>(v));
        _height = quad->height();
    }
    return _height;
}

void LumenkitPrimative::draw() {
    if (!quad) return;
    // On a stage 1920 wide, halign 0.5 and x -100 give 960 - 100 = 860.
    quad->setPosition(static_cast<float>(StageSize::current().width * halign + x),
                      static_cast<float>(StageSize::current().height * valign + y));
    Screen::addchild(quad);
    attached = true;
}

void LumenkitPrimative::remove() {
    if (!attached) return;
    Screen::removechild(quad.get());
    attached = false;
}

void LumenkitPrimative::dispose() {
    // Disposed while shown: off the screen first.
    remove();
    // The quad may also have been put in a container other than the screen, which remove does not
    // cover.
    if (quad && quad->parent()) quad->parent()->removeChild(quad.get());
    quad.reset();
}

} // namespace displayobjects
