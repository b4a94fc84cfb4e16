#pragma once

#include <memory>

#include "displayobjects/sprites/ISprite.h"
#include "dyn/Reflected.h"
#include "kit/display/Shape.h"
#include "kit/gpu/Bitmap.h"

namespace kit::display {
class Image;
class Graphics;
} // namespace kit::display

namespace displayobjects {

// A vector drawing turned into an ordinary sprite: lock hands out the drawing surface,
// unlock paints it over the sprite's bitmap (which is never cleared) and makes the image's
// texture from the bitmap.
class DrawableSprite : public ISprite, public dyn::Reflected {
public:
    DrawableSprite(double x, double y, int width, int height);
    ~DrawableSprite() override;
    DrawableSprite(const DrawableSprite&) = delete;
    DrawableSprite& operator=(const DrawableSprite&) = delete;
    static const dyn::Class& reflection();

    kit::display::Graphics& lock();
    // Throws "Call lock() first" when not locked.
    void unlock();

    int get_totalframes() override { return 1; }
    int set_frame(int) override { return 0; }
    int get_frame() override { return 0; }
    double set_alpha(double alpha) override;
    double get_alpha() override;
    bool set_visible(bool visible) override;
    bool get_visible() override;
    double set_scale(double scale) override;
    double get_scale() override;
    bool set_glowfilter(bool glow) override { return _glowfilter = glow; }
    bool get_glowfilter() override { return _glowfilter; }
    double set_height(double height) override;
    double get_height() override;
    double set_width(double width) override;
    double get_width() override;
    void update() override {}
    void draw() override;
    void remove() override;
    void dispose() override;
    void addimageframe(const std::string&) override {}

    bool _glowfilter = false;
    double x = 0, y = 0;
    double halign = 0, valign = 0;
    std::shared_ptr<kit::display::Image> image;
    kit::display::Shape shape;
    kit::gpu::Bitmap bitmapdata;
    bool locked = false;

private:
    void maketexture();
};

} // namespace displayobjects
