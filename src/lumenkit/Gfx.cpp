/*
 * Keeps a logical game screen of its own size and fits it into the native window. init stores the
 * stage, backend and window and starts listening for resizes; resizescreen then chooses the
 * logical size, initgfx builds the back buffer for it, and updategraphicsmode computes the
 * viewport that shows it. A resize event enters through onresize and repeats as much of that path
 * as the scaling mode needs. getscreenx and getscreeny use the stored viewport to go back from
 * window to game pixels. All of them share the single State object.
 */
#include "lumenkit/Gfx.h"

#include <algorithm>
#include <cmath>

#include "kit/app/EventPump.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Image.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Stage.h"
#include "lumenkit/Debug.h"
#include "lumenkit/GfxInternal.h"
#include "lumenkit/Modules.h"
#include "lumenkit/Text.h"
#include "lumenkit/starlingmods/EllipseDisk.h"
#include "lumenkit/starlingmods/Line.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"
#include "lumenkit/starlingmods/Poly4.h"

// The module's state, and the logical screen: its size, scaling and window.
namespace lumenkit {

using kit::display::Image;
using starlingmods::LumenkitRenderTexture;
using namespace gfxinternal;

namespace {

// The native window's drawable size: the window's client area in pixels.
void nativesize(int& w, int& h) {
    if (auto* win = Gfx::state().window) {
        w = win->drawableWidth();
        h = win->drawableHeight();
        return;
    }
    auto& g = Gfx::state();
    w = g.nativewidth;
    h = g.nativeheight;
}

} // namespace

void Gfx::State::reset() {
    // The listener must go first: the assignment below clears its id, after which it could no
    // longer be removed and would keep calling onresize.
    if (resizelistener != 0) kit::app::EventPump::shared().removeListener(resizelistener);
    *this = State();
}

Gfx::State& Gfx::state() {
    static State s;
    return s;
}

void Gfx::init(kit::display::Stage* stage, kit::display::Painter* painter,
               kit::display::GlBackend* gl, kit::app::Window* window) {
    auto& g = state();
    g.window = window;
    g.starstage = stage;
    g.painter = painter;
    g.gl = gl;
    auto& pump = kit::app::EventPump::shared();
    // A repeated init replaces the listener, so one resize is not handled twice.
    if (g.resizelistener != 0) pump.removeListener(g.resizelistener);
    g.resizelistener = pump.addListener([](const kit::app::Event& e) {
        if (e.type != kit::app::EventType::Resize) return;
        int w = e.width, h = e.height;
        if (auto* win = Gfx::state().window) {
            // The drawable size is preferred to the event's size, which serves only when there is
            // no window.
            w = win->drawableWidth();
            h = win->drawableHeight();
        }
        // The window's new size reaches the renderer also when a game layer owns the screen.
        if (state().gl) state().gl->setWindow(w, h, state().viewport);
        onresize(w, h);
    });
    // The debug draw-call limit holds for everything the renderer batches: shapes and
    // images, text, the stage.
    if (gl != nullptr)
        gl->renderer().setDrawCallLimitSource([] { return Debug::state().limitdrawcalls; });
    g.meshbatch = std::make_shared<kit::display::MeshBatch>();
    set_linethickness(1);
    loadpackedtextures();
    // This is Gfx::reset, not State::reset, which would wipe the pointers and the listener stored
    // above.
    reset();
}

void Gfx::initgfx(int width, int height) {
    auto& g = state();
    g.screenwidth = width;
    g.screenheight = height;
    g.screenwidthmid = trunc(width * 0.5);
    g.screenheightmid = trunc(height * 0.5);
    // Refreshed before the early return below, because set_fullscreen computes its viewport from
    // this resolution.
    Modules::displaysize(g.window, g.devicexres, g.deviceyres);
    // An unchanged size keeps the existing back buffer and everything that refers to it.
    if (g.gfxinit && g.backbuffer->width() == width && g.backbuffer->height() == height) return;
    if (g.gfxinit) {
        // The current target may be an image rather than the back buffer; it is unlocked before
        // drawto is pointed at the new buffer.
        if (g.drawtolocked && g.drawto) g.drawto->bundleunlock();
        g.drawtolocked = false;
        g.backbuffer->dispose();
        g.screen->removeFromParent(true);
    }
    g.backbuffer = LumenkitRenderTexture::create(std::max(width, 1), std::max(height, 1));
    g.drawto = g.backbuffer;
    g.screen = std::make_shared<Image>(g.backbuffer->texture());
    g.screen->setTouchable(false);
    g.screen->setScale(1);
    g.screen->setTextureSmoothing(smoothing());
    // Index 0 puts the screen image behind the stage's other children.
    if (g.starstage) g.starstage->addChildAt(g.screen, 0);
    g.tempquad = std::make_shared<kit::display::Quad>(1, 1, WHITE);
    g.temppoly4 = std::make_shared<starlingmods::Poly4>(0, 0, 1, 0, 1, 1, 0, 1, WHITE);
    g.templine = std::make_shared<starlingmods::Line>(1, 1, 2, 2, 1, WHITE);
    g.tempellipsering = std::make_shared<starlingmods::EllipseRing>(0, 0, 1, 1, 2, 2, WHITE, 1);
    g.tempellipsedisk = std::make_shared<starlingmods::EllipseDisk>(0, 0, 1, 1, WHITE, 1);
    // The new back buffer is locked, but the flag is left alone: startframe locks by flag.
    g.drawto->bundlelock();
    g.drawtolocked = true;
    g.gfxinit = true;
}

// A side that is zero or negative follows the window. With height 240 in a 1920 x 1080 window, the
// width becomes 240 / 1080 * 1920, truncated to 426; with neither side given, the logical screen
// equals the window.
void Gfx::resizescreen(double width, double height, bool keeppixelratio) {
    auto& g = state();
    g._keeppixelratio = keeppixelratio;
    int W = 0, H = 0;
    nativesize(W, H);
    double lw = W, lh = H;
    g.dynamicwidth = g.dynamicheight = 0;
    if (width > 0 && height > 0) {
        g.perfectfit = 0;
        lw = width;
        lh = height;
    } else if (height > 0) {
        g.perfectfit = 1;
        lw = H > 0 ? trunc(height / H * W) : 0;
        lh = height;
        // Remembered so that onresize can ask for the same mode again with the same fixed side.
        g.dynamicheight = trunc(height);
    } else if (width > 0) {
        g.perfectfit = 2;
        lw = width;
        lh = W > 0 ? trunc(width / W * H) : 0;
        g.dynamicwidth = trunc(width);
    } else {
        g.perfectfit = 3;
    }
    // Must come before updategraphicsmode, which divides by the logical size set here.
    initgfx(trunc(lw), trunc(lh));
    Text::setstage(g.starstage);
    if (g.perfectfit == 1 || g.perfectfit == 2) {
        nativesize(W, H);
        updategraphicsmode(W, H);
    } else if (g.perfectfit == 3) {
        updategraphicsmode(trunc(lw), trunc(lh));
    } else {
        // The window's size, not the stage's: the stage already has the logical size.
        nativesize(W, H);
        updategraphicsmode(W, H);
    }
}

void Gfx::updategraphicsmode(int windowwidth, int windowheight) {
    auto& g = state();
    // 0 x 0 means the size is not known, so the last viewport stays.
    if (windowwidth == 0 && windowheight == 0) return;
    if (g.starstage) {
        g.starstage->setStageWidth(static_cast<float>(g.screenwidth));
        g.starstage->setStageHeight(static_cast<float>(g.screenheight));
    }
    const double sx = static_cast<double>(windowwidth) / g.screenwidth;
    const double sy = static_cast<double>(windowheight) / g.screenheight;
    // std::min would return one side or the other depending on argument order when a scale is NaN,
    // so NaN is passed on explicitly.
    double s = std::isnan(sx) || std::isnan(sy) ? NAN : std::min(sx, sy);
    // A 320 x 240 screen in a 1000 x 700 window has scales 3.125 and about 2.92; the smaller is
    // floored to 2, giving a 640 x 480 picture at offset 180, 110.
    if (g._keeppixelratio) s = std::floor(s);
    kit::gpu::Rect r;
    auto centred = [&](double scale) {
        r.x = static_cast<float>(trunc((windowwidth - trunc(g.screenwidth * scale)) * 0.5));
        r.y = static_cast<float>(trunc((windowheight - trunc(g.screenheight * scale)) * 0.5));
    };
    if (g.perfectfit == 1 || g.perfectfit == 2) {
        r.width = static_cast<float>(windowwidth);
        r.height = static_cast<float>(windowheight);
        // The viewport spans the whole window, and the offset uses the scale of the fixed side.
        // For 426 x 240 in 1920 x 1080 that is 4.5, so the width scales to 1917 and x is 1.5
        // truncated to 1.
        centred(g.perfectfit == 1 ? sy : sx);
    } else {
        r.width = static_cast<float>(g.screenwidth * s);
        r.height = static_cast<float>(g.screenheight * s);
        centred(s);
    }
    g.viewport = r;
    if (g.gl) g.gl->setWindow(windowwidth, windowheight, r);
    Modules::mapscreen(g.window, r.x, r.y, r.width, r.height, g.screenwidth, g.screenheight);
}

void Gfx::onresize(int width, int height) {
    auto& g = state();
    g._onwindowresized = true;
    // The flag is already set, so onwindowresized reports the resize even when the game handles it
    // alone.
    if (g.customresize) {
        g.customresize();
        return;
    }
    switch (g.perfectfit) {
    case 1: resizescreen(0, g.dynamicheight); break;
    case 2: resizescreen(g.dynamicwidth, 0); break;
    case 3: resizescreen(0, 0); break;
    // A fixed logical size only needs a new viewport; the modes above also recompute the logical
    // size and may rebuild the back buffer.
    default: updategraphicsmode(width, height); break;
    }
}

bool Gfx::onwindowresized() {
    auto& g = state();
    if (!g._onwindowresized) return false;
    // Reading clears the flag, so several resizes between two calls are reported as one.
    g._onwindowresized = false;
    return true;
}

bool Gfx::get_fullscreen() { return state()._fullscreen; }

bool Gfx::set_fullscreen(bool v) {
    auto& g = state();
    g._fullscreen = v;
    // Before the screen exists the wish is only stored.
    if (!g.gfxinit) return v;
    auto* win = Gfx::state().window;
    if (win && win->fullscreen() != v) win->setFullscreen(v);
    // Entering full screen fits the viewport to the display resolution at once; leaving it does
    // not compute one here.
    if (v) updategraphicsmode(g.devicexres, g.deviceyres);
    return g._fullscreen;
}

int Gfx::getscreenx(double x) {
    auto& g = state();
    if (g.viewport.width <= 0) return trunc(x);
    // floor keeps points in the left bar negative, where truncation alone would give 0. With a
    // viewport at 180, 640 wide, and a 320 wide screen, 500 maps to 160 and 179 to -0.5, then -1.
    // Nothing is clamped, so callers can get values outside the screen.
    return trunc(std::floor(g.screenwidth * (x - g.viewport.x) / g.viewport.width));
}

int Gfx::getscreeny(double y) {
    auto& g = state();
    // An empty viewport has no scale to divide by, so the window coordinate is returned truncated.
    if (g.viewport.height <= 0) return trunc(y);
    return trunc(std::floor(g.screenheight * (y - g.viewport.y) / g.viewport.height));
}

} // namespace lumenkit
