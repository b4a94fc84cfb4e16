/*
 * Shows an image, tile or animation through one sprite kept between calls. An image or tile call
 * describes what it wants, drops a sprite built from anything else, builds one if none is left,
 * then places and draws it; an animation is built only when there is no sprite. The button forms
 * build first to learn the size, register that area with the GUI to get this frame's alpha, show
 * the picture and then test for a click.
 */
#include "displayobjects/widgets/DrawImage.h"

#include <cmath>

#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/display/TextureAtlas.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Mouse.h"

namespace displayobjects {

DrawImage::~DrawImage() { dispose(); }

DrawImage::Built DrawImage::wanted(const std::string& name, int tile, const Atlas& atlas,
                                   bool glow) const {
    const auto& s = Screen::state();
    return {name, tile, atlas.get(), glow, s.halign, s.valign};
}

void DrawImage::rebuildunless(const Built& b) {
    if (created && !(b == built_)) dispose();
}

void DrawImage::newsprite(const Built& b) {
    img = std::make_shared<LumenkitSprite>();
    if (b.glow) img->set_glowfilter(true);
    built_ = b;
    imgname = b.name;
    imgtilenum = b.tile;
    created = true;
    ++builds_;
}

void DrawImage::buildimage(const std::string& name, const Atlas& atlas, bool glow) {
    // An atlas that lacks this region counts as none: the picture is then loaded by name, and the
    // comparison uses the atlas really drawn from.
    const Built b = wanted(name, -1, atlas && atlas->texture(name) ? atlas : nullptr, glow);
    rebuildunless(b);
    if (created) return;
    newsprite(b);
    if (b.atlas) {
        img->uses4kasset = Screen::state().use4kassets;
        img->addimageframefromatlas(name, *atlas);
    } else {
        img->addimageframe(name);
    }
    // Measured before present sets a scale, so the buttons multiply by scale themselves. The cast
    // drops any fraction.
    width = static_cast<int>(img->get_width());
    height = static_cast<int>(img->get_height());
}

void DrawImage::buildtile(const std::string& tileset, int tile, bool glow) {
    const Built b = wanted(tileset, tile, nullptr, glow);
    rebuildunless(b);
    if (created) return;
    newsprite(b);
    img->addtileframe(tileset, tile);
    width = static_cast<int>(img->get_width());
    height = static_cast<int>(img->get_height());
}

void DrawImage::present(double x, double y, double alpha, double scale) {
    set_x(x);
    set_y(y);
    img->set_alpha(alpha);
    img->set_scale(scale);
    img->draw();
}

void DrawImage::show(double x, double y, const std::string& name, Atlas atlas, double alpha,
                     double scale, double xalign, double yalign, bool glow) {
    buildimage(name, atlas, glow);
    // At scale 1 an alignment of 0.5 centres the picture on x: with x 300 and width 200 it starts
    // at 200.
    if (xalign > 0) x -= xalign * width;
    if (yalign > 0) y -= yalign * height;
    present(x, y, alpha, scale);
    once = true;
}

void DrawImage::showtile(double x, double y, const std::string& tileset, int tile, double alpha,
                         double scale, bool glow) {
    buildtile(tileset, tile, glow);
    present(x, y, alpha, scale);
    once = true;
}

void DrawImage::showanimation(double x, double y, const std::vector<std::string>& frames,
                              Atlas atlas, double framedelay, double alpha, double scale,
                              bool glow) {
    if (!created) {
        newsprite(wanted("", -1, atlas, glow));
        img->animated = true;
        img->framedelay = framedelay;
        if (atlas) {
            img->addanimationfromatlas(*atlas, frames);
            img->uses4kasset = Screen::state().use4kassets;
        } else {
            for (const auto& f : frames) img->addimageframe(f);
        }
        width = static_cast<int>(img->get_width());
        height = static_cast<int>(img->get_height());
    }
    present(x, y, alpha, scale);
}

double DrawImage::guialpha(double x, double y, double w, double h, double alpha, Where where) {
    Gui::updateid("imagebutton", where);
    Gui::moveto(x, y);
    Gui::checkactive(w, h);
    // From an alpha of 1.0 a pressed button shows at 1.0, a hot one at 0.9 and one at rest at 0.7.
    if (Gui::pressed()) return alpha;
    return Gui::hot() ? alpha * 0.9 : alpha * 0.7;
}

bool DrawImage::guiclicked() {
    return lumenkit::Mouse::leftclick() && Gui::pressed() && FadeControl::state().fademode == 0;
}

bool DrawImage::button(double x, double y, const std::string& name, Atlas atlas, double alpha,
                       double scale, Where where) {
    // Built without glow, as the show below asks for by default; if the two differed, each would
    // drop the other's sprite on every call.
    buildimage(name, atlas, false);
    const double shown = guialpha(x, y, scale * width, scale * height, alpha, where);
    show(x, y, name, atlas, shown, scale);
    return guiclicked();
}

bool DrawImage::tilebutton(double x, double y, const std::string& tileset, int tile, double alpha,
                           double scale, Where where) {
    buildtile(tileset, tile, false);
    const double shown = guialpha(x, y, scale * width, scale * height, alpha, where);
    showtile(x, y, tileset, tile, shown, scale);
    return guiclicked();
}

bool DrawImage::showanimatedbutton(double x, double y, const std::vector<std::string>& frames,
                                   Atlas atlas, double framedelay, double alpha, double scale,
                                   Where where) {
    // Builds the sprite so that its size is known for the GUI area; the call below draws it again
    // with the button's alpha.
    if (!created) showanimation(x, y, frames, atlas, framedelay, alpha, scale);
    // Without the 4K assets the clickable area is twice the measured size: width 50 at scale 1
    // gives 100.
    const double f = Screen::state().use4kassets ? 1.0 : 2.0;
    const double shown = guialpha(x, y, f * scale * width, f * scale * height, alpha, where);
    showanimation(x, y, frames, atlas, framedelay, shown, scale);
    return guiclicked();
}

void DrawImage::draw() {
    if (img) img->draw();
}

void DrawImage::drawonce() {
    if (!img) return;
    // show and showtile set the flag, which pays for one draw here. A second call with no show
    // between takes the picture off the screen.
    if (once) {
        img->draw();
        once = false;
    } else {
        img->remove();
    }
}

void DrawImage::update() {
    if (img) img->update();
}

void DrawImage::remove() {
    if (img) img->remove();
}

void DrawImage::dispose() {
    if (img) {
        img->remove();
        img->dispose();
        // set_x and set_y skip a value equal to the stored one. This far-off position makes the
        // next present hand its place to the new sprite, even where the old one stood.
        _x = _y = -100000;
        img.reset();
    }
    created = false;
}

double DrawImage::set_x(double v) {
    if (v != _x) {
        _x = v;
        if (img) img->x = v;
    }
    return _x;
}

double DrawImage::set_y(double v) {
    if (v != _y) {
        _y = v;
        if (img) img->y = v;
    }
    return _y;
}

bool DrawImage::set_visible(bool v) {
    if (v != _visible) {
        _visible = v;
        if (img) img->set_visible(v);
    }
    return _visible;
}

} // namespace displayobjects
