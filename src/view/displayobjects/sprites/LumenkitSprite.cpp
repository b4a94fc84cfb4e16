/*
 * Builds lists of picture frames, shows one of them through a single display image and advances
 * them on game time. The add methods append a frame, or null where none is found, so that frame
 * numbers stay as the caller counted them; initimage then makes the image from frame 0. From there
 * set_frame swaps its texture, update and step drive the animation, and draw and remove attach and
 * detach it. blankframe records that the current frame has nothing to show, and attached whether
 * the screen holds the image.
 */
#include "displayobjects/sprites/LumenkitSprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Sprite.h"
#include "kit/display/TextureAtlas.h"
#include "lumenkit/Core.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/LumenkitTileset.h"
#include "utils/animation/SuperGlowFilter.h"
#include "game/state/StageSize.h"

namespace displayobjects {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Finds the shared image by its lower-case name, loading it on a miss and looking again, since the
// index is what gives its place in g.images.
LumenkitSprite::Frame namedimage(const std::string& name) {
    auto& g = lumenkit::Gfx::state();
    auto it = g.imageindex.find(lower(name));
    if (it == g.imageindex.end()) {
        // loadimage logs the one line that names what is missing.
        if (!lumenkit::Gfx::loadimage(name)) return nullptr;
        it = g.imageindex.find(lower(name));
        if (it == g.imageindex.end()) return nullptr;
    }
    return g.images[static_cast<std::size_t>(it->second)];
}

kit::gpu::TextureSmoothing smoothing() {
    return lumenkit::Core::state().texturesmoothing == "bilinear"
               ? kit::gpu::TextureSmoothing::Bilinear
               : kit::gpu::TextureSmoothing::None;
}

// A record can exist without contents, so both are tested before its texture is taken.
bool usable(const LumenkitSprite::Frame& f) { return f && f->contents; }

} // namespace

// An alignment of -1 stands for the screen's current default, read once here; 0 is a real
// alignment, the left or top edge.
LumenkitSprite::LumenkitSprite(double halign_, double valign_, const std::string& imagename,
                               double x_, double y_)
    : x(x_), y(y_), halign(halign_ == -1 ? Screen::state().halign : halign_),
      valign(valign_ == -1 ? Screen::state().valign : valign_) {
    if (!imagename.empty()) addimageframe(imagename);
}

// Takes the image off the screen but does not dispose the frames; a sprite that built its frames
// from an atlas needs dispose for that.
LumenkitSprite::~LumenkitSprite() {
    // A sprite going away while shown must not leave its image on the screen.
    remove();
}

void LumenkitSprite::appendframe(Frame frame) {
    frames.push_back(std::move(frame));
    if (frames.size() == 1) initimage();
}

void LumenkitSprite::addimageframe(const std::string& name) {
    auto frame = namedimage(name);
    frames.push_back(frame);
    if (frame) {
        // The size follows the frame just added, though the image may still show an earlier one.
        _width = frame->width;
        _height = frame->height;
    }
    if (frames.size() == 1) initimage();
}

LumenkitSprite::Frame LumenkitSprite::atlasframe(const std::string& recordname,
                                                 const std::string& region,
                                                 const kit::display::TextureAtlas& atlas) {
    auto texture = atlas.texture(region);
    if (!texture) {
        lumenkit::Debug::log("Error: cannot find image \"" + region + "\" in the atlas");
        return nullptr;
    }
    auto frame = std::make_shared<lumenkit::LumenkitImage>(recordname);
    frame->contents = std::make_shared<kit::display::Image>(texture);
    frame->fetchsize();
    return frame;
}

void LumenkitSprite::addimageframefromatlas(const std::string& name,
                                            const kit::display::TextureAtlas& atlas) {
    // Atlas frames are built for this sprite, so it disposes them. The flag covers the whole list:
    // named frames in the same sprite, which are shared through Gfx, would be disposed too.
    disposeframes = true;
    appendframe(atlasframe(name, name, atlas));
}

void LumenkitSprite::addanimationfromatlas(const kit::display::TextureAtlas& atlas,
                                           const std::vector<std::string>& names,
                                           const std::string& prefix) {
    // The prefix goes into the record name alone; the region is looked up by the bare name.
    for (const auto& n : names) frames.push_back(atlasframe(prefix + "_" + n, n, atlas));
    disposeframes = true;
    // Runs after the whole list is in, since it takes the texture from the first frame and the
    // size from the last.
    initimage();
}

void LumenkitSprite::addtileframe(const std::string& tileset, int tile) {
    auto& g = lumenkit::Gfx::state();
    Frame frame;
    if (lumenkit::Gfx::changetileset(tileset) && g.currenttileset >= 0) {
        const auto& tiles = g.tiles[static_cast<std::size_t>(g.currenttileset)]->tiles;
        if (tile >= 0 && tile < static_cast<int>(tiles.size())) {
            frame = std::make_shared<lumenkit::LumenkitImage>(tileset + "_" + std::to_string(tile));
            // The contents are shared with the tileset, not copied, which is why this method
            // leaves disposeframes alone.
            frame->contents = tiles[static_cast<std::size_t>(tile)];
            frame->width = static_cast<int>(frame->contents->width());
            frame->height = static_cast<int>(frame->contents->height());
        } else {
            lumenkit::Debug::log("Error: no tile " + std::to_string(tile) + " in tileset \"" +
                                 tileset + "\"");
        }
    }
    frames.push_back(frame);
    if (frame) {
        _width = frame->width;
        _height = frame->height;
    }
    if (frames.size() == 1) initimage();
}

void LumenkitSprite::initimage() {
    // A missing first frame leaves the sprite blank instead of failing the frame.
    if (frames.empty() || !usable(frames[0])) {
        blankframe = true;
        return;
    }
    image = std::make_shared<kit::display::Image>(frames[0]->contents->texture());
    blankframe = false;
    // Glow, grid and visibility may have been set before there was an image; those setters then
    // just stored the value, and it is applied here.
    if (_glowfilter) set_glowfilter(true);
    if (grid) image->setScale9Grid(grid);
    image->setAlpha(1);
    image->setTouchable(false);
    image->setTextureSmoothing(smoothing());
    image->setVisible(_visible);
    if (frames.back()) {
        _width = frames.back()->width;
        _height = frames.back()->height;
    }
}

int LumenkitSprite::set_frame(int n) {
    if (n == _frame) return _frame;
    // The number is kept even when it is out of range: with 3 frames, set_frame(5) makes get_frame
    // return 5 and the sprite blank until a usable frame is chosen.
    _frame = n;
    if (n >= 0 && n < get_totalframes() && usable(frames[static_cast<std::size_t>(n)]) && image) {
        image->setTexture(frames[static_cast<std::size_t>(n)]->contents->texture());
        blankframe = false;
    } else {
        blankframe = true;
    }
    return _frame;
}

// For frames of differing size: set_frame swaps the texture but leaves _width and _height as they
// were, so they are taken from the new frame here.
void LumenkitSprite::changeimageframe(int n) {
    set_frame(n);
    if (blankframe || !image) return;
    image->readjustSize();
    _width = frames[static_cast<std::size_t>(n)]->width;
    _height = frames[static_cast<std::size_t>(n)]->height;
}

double LumenkitSprite::set_width(double w) {
    // Without an image the request is dropped, not remembered for later.
    if (!image) return _width;
    image->setWidth(static_cast<float>(w));
    return _width = image->width();
}

double LumenkitSprite::set_height(double h) {
    if (!image) return _height;
    image->setHeight(static_cast<float>(h));
    return _height = image->height();
}

double LumenkitSprite::set_alpha(double a) {
    _alpha = a;
    if (image) image->setAlpha(static_cast<float>(a));
    return _alpha;
}

double LumenkitSprite::set_scale(double s) {
    _scale = s;
    // Pass the plain scale, never the one get_scale returns: with uses4kasset false, 1 becomes 2,
    // and passing that 2 back gives 4. The flag must be set before this call.
    if (!uses4kasset) _scale *= 2;
    if (image) image->setScale(static_cast<float>(_scale));
    return _scale;
}

bool LumenkitSprite::set_visible(bool v) {
    if (v == _visible) return _visible;
    _visible = v;
    if (image) image->setVisible(v);
    return _visible;
}

bool LumenkitSprite::set_glowfilter(bool glow) {
    _glowfilter = glow;
    if (!image) return _glowfilter;
    // Turning it on again starts a fresh pulse; off leaves the disposed one in place.
    if (auto* old = dynamic_cast<utils::SuperGlowFilter*>(image->filter().get())) old->dispose();
    if (glow) image->setFilter(Art::getsuperfilter());
    return _glowfilter;
}

void LumenkitSprite::scale9grid(double x, double y, double width, double height) {
    grid = kit::gpu::Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height)};
    if (image) image->setScale9Grid(grid);
}

void LumenkitSprite::update() {
    if (!animated) return;
    animationtime += Game::state().deltatime;
    if (animationtime < framedelay) return;
    // Keeps the remainder so the pace does not drift: with a delay of 0.3, 0.25 + 0.1 steps once
    // and carries 0.05. A long pause still gives one step per update, the rest being worked off in
    // later calls.
    animationtime -= framedelay;
    step();
}

void LumenkitSprite::step() {
    const int n = get_totalframes();
    if (loop) {
        // An empty list is handled apart because fmod by zero gives NaN, which cannot be cast to
        // int.
        if (n == 0) {
            set_frame(0);
            return;
        }
        // Wraps in both directions: with 8 frames, 7 goes to 0, and -3 goes to -2 and then, by
        // adding 8, to 6.
        set_frame(static_cast<int>(std::fmod(std::fmod(_frame + 1.0, n) + n, n)));
        return;
    }
    if (animationcompleted) return;
    set_frame(std::max(0, std::min(_frame + 1, n - 1)));
    if (_frame >= n - 1) {
        // Set before the callback, so that a callback calling reset can restart the animation
        // without the flag being raised again afterwards. With 4 frames this happens on reaching
        // frame 3, not after frame 3 has had its delay.
        animationcompleted = true;
        if (onAnimationComplete) onAnimationComplete();
    }
}

void LumenkitSprite::draw() {
    if (blankframe || !image) return;
    // Worked out at each draw, so changes to x, y, alignment or stage size show next time: 1280 *
    // 0.5 - 40 = 600.
    image->setPosition(static_cast<float>(StageSize::current().width * halign + x),
                       static_cast<float>(StageSize::current().height * valign + y));
    Screen::addchild(image);
    attached = true;
}

void LumenkitSprite::remove() {
    if (!attached) return;
    Screen::removechild(image.get());
    attached = false;
}

void LumenkitSprite::dispose() {
    // Taken off first, so a sprite disposed while shown leaves nothing behind on the screen.
    remove();
    if (image && image->parent()) image->parent()->removeChild(image.get());
    // Named and tile frames are shared with Gfx, so a sprite holding just those leaves them alone.
    if (disposeframes)
        for (auto& f : frames)
            if (f) f->dispose();
}

void LumenkitSprite::reset() {
    animationtime = 0;
    set_frame(0);
    animationcompleted = false;
}

} // namespace displayobjects
