/*
 * Keeps a bitmap that is painted through a vector shape and shown as an image. Between lock and
 * unlock the caller draws on the shape; unlock renders it into the bitmap and swaps in a new
 * texture. The image is the part that dispose gives up, so the other methods test for it and fall
 * back to plain defaults.
 */
#include "displayobjects/sprites/DrawableSprite.h"

#include "dyn/Error.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Texture.h"
#include "game/state/StageSize.h"

namespace displayobjects {

// The screen's alignment is read once, here; later changes to it do not move this sprite.
DrawableSprite::DrawableSprite(double x_, double y_, int width, int height)
    : x(x_), y(y_), halign(Screen::state().halign), valign(Screen::state().valign),
      bitmapdata(width, height, 0) {
    // Made in the body because image is declared before bitmapdata, which has to exist first.
    image = std::make_shared<kit::display::Image>(kit::display::Texture::fromBitmap(bitmapdata));
}

DrawableSprite::~DrawableSprite() { dispose(); }

kit::display::Graphics& DrawableSprite::lock() {
    locked = true;
    // Only the shape's strokes are dropped; what earlier rounds painted stays in the bitmap.
    shape.graphics().clear();
    return shape.graphics();
}

void DrawableSprite::unlock() {
    if (!locked) throw dyn::Error("Call lock() first");
    locked = false;
    // The texture is made from the bitmap, so rendering has to come first.
    shape.graphics().renderInto(bitmapdata);
    maketexture();
}

// The replaced texture is freed at once: nothing else holds it.
void DrawableSprite::maketexture() {
    if (!image) return;
    const auto old = image->texture();
    image->setTexture(kit::display::Texture::fromBitmap(bitmapdata));
    if (old) old->dispose();
}

double DrawableSprite::set_alpha(double alpha) {
    if (image) image->setAlpha(static_cast<float>(alpha));
    // Setters return the value read back from the image, which is zero once it is gone.
    return get_alpha();
}

double DrawableSprite::get_alpha() { return image ? image->alpha() : 0; }

bool DrawableSprite::set_visible(bool visible) {
    if (image) image->setVisible(visible);
    return get_visible();
}

bool DrawableSprite::get_visible() { return image && image->visible(); }

double DrawableSprite::set_scale(double scale) {
    if (image) image->setScale(static_cast<float>(scale));
    return get_scale();
}

double DrawableSprite::get_scale() { return image ? image->scaleX() : 1; }

double DrawableSprite::set_width(double width) {
    if (image) image->setWidth(static_cast<float>(width));
    return get_width();
}

double DrawableSprite::get_width() { return image ? image->width() : 0; }

double DrawableSprite::set_height(double height) {
    if (image) image->setHeight(static_cast<float>(height));
    return get_height();
}

double DrawableSprite::get_height() { return image ? image->height() : 0; }

void DrawableSprite::draw() {
    if (!image) return;
    // Set at each draw, so the sprite follows changes of the stage size and of x and y.
    image->setPosition(static_cast<float>(StageSize::current().width * halign + x),
                       static_cast<float>(StageSize::current().height * valign + y));
    Screen::addchild(image);
}

void DrawableSprite::remove() {
    if (image) Screen::removechild(image.get());
}

void DrawableSprite::dispose() {
    // Taking the image off the screen needs the pointer that is reset below.
    remove();
    if (image) {
        if (const auto t = image->texture()) t->dispose();
        image->dispose();
        image.reset();
    }
    bitmapdata = kit::gpu::Bitmap();
}

} // namespace displayobjects
