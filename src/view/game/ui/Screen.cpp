/*
 * Fits a fixed logical canvas into the window and keeps the stage size, viewport and pointer in
 * step with it. onresize works out the letterbox, and applyviewport passes it to the GPU layer
 * and, when asked, to the mouse mapping. startupdate handles keys, pointer and timer at the start
 * of a frame and endupdate closes it, while updateeffects moves the viewport for a shake and
 * covers the stage for a flash. All of this shares one State, and init has to run before a flash
 * because it creates the flash quad.
 */
#include "game/ui/Screen.h"
#include "game/state/StageSize.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "game/config/BuildConfig.h"
#include "game/saves/Savedata.h"
#include "game/ui/FutureDraw.h"
#include "game/state/Game.h"
#include "audio/AudioControl.h"
#include "game/ui/ScreenOverlays.h"
#include "kit/app/ContextEvents.h"
#include "kit/app/EventPump.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
#include "kit/display/Quad.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/DesktopFolder.h"
#include "lumenkit/Core.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Key.h"
#include "lumenkit/Modules.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"

using lumenkit::Input;
using lumenkit::Key;

namespace {

void trace(const std::string& line) { kit::log::Log::trace(line); }

// The window's client area in window (drawable) pixels.
void nativesize(double& w, double& h) {
    // Without a window, the native size recorded by the framework stands in.
    if (auto* win = lumenkit::Core::get_window()) {
        w = win->drawableWidth();
        h = win->drawableHeight();
        return;
    }
    w = lumenkit::Gfx::state().nativewidth;
    h = lumenkit::Gfx::state().nativeheight;
}

} // namespace

void Screen::State::reset() {
    // The listener has to go first: the assignment below wipes its id, and it could then no longer
    // be removed.
    if (contextlistener) kit::app::ContextEvents::unlisten(contextlistener);
    *this = State();
    StageSize::current().reset();
}

void Screen::init(kit::display::Stage* stage) {
    registerclasses();
    auto& s = state();
    // Cached texts and GUI parts hold textures of the context they were made in.
    if (s.contextlistener) kit::app::ContextEvents::unlisten(s.contextlistener);
    s.contextlistener = kit::app::ContextEvents::listen(50, &Screen::onContextCreated);
    s.stage = stage ? stage : lumenkit::Gfx::state().starstage;
    s.enabledisplay_backgrounds = s.enabledisplay_metaui = s.enabledisplay_cards =
        s.enabledisplay_dice = s.enabledisplay_combatstats = true;
    s.assetscale = 2.0;
    FutureDraw::init();
    // A single white unit; updateeffects stretches it over the stage when a flash runs.
    s.flashlayer = std::make_shared<kit::display::Quad>(1, 1, 0xFFFFFF);
    lumenkit::Core::state().enablescreen = false;
    lumenkit::Core::set_imagesmoothing(true);
    s.canvaswidth = StageSize::current().width = 3840;
    s.canvasheight = StageSize::current().height = 2160;
    // These sizes hold until onresize measures the real client area at the end of init.
    // updatemouse, called before that, divides by windowwidth and windowheight, so they must not
    // be 0.
    s.flashwidth = s.windowwidth = 3840;
    s.flashheight = s.windowheight = 2160;
    StageSize::current().widthmid = 1920;
    StageSize::current().heightmid = 1080;
    lumenkit::Gfx::state().customresize = &Screen::onresize;
    s.debugdisplaylist.clear();
    s.deltax = s.deltay = s.previousx = s.previousy = 0;
    updatemouse();
    align(0, 0);
    if (const auto& initoptions = ScreenOverlays::current().initoptions) initoptions();
    onresize();
}

void Screen::onresize() {
    auto& s = state();
    double w = 0, h = 0;
    nativesize(w, h);
    // A minimised window has no area: the last letterbox stays instead of a division by 0.
    if (w <= 0 || h <= 0) return;
    s.flashwidth = s.windowwidth = w;
    s.flashheight = s.windowheight = h;
    // A window narrower than 16:9 keeps its width: 1600 x 1200 gives a view 1600 / 3840 * 2160 =
    // 900 high, with bars of 150 above and below. A wider one keeps its height: 2560 x 1080 gives
    // a view 1920 wide, with bars of 320 at the sides.
    if (s.windowwidth / s.windowheight < 1.7777777777777777)
        s.windowheight = s.windowwidth / s.canvaswidth * s.canvasheight;
    else
        s.windowwidth = s.windowheight / s.canvasheight * s.canvaswidth;
    if (s.stage) {
        s.stage->setStageWidth(static_cast<float>(s.canvaswidth));
        s.stage->setStageHeight(static_cast<float>(s.canvasheight));
        StageSize::current().width = static_cast<int>(s.stage->stageWidth());
        StageSize::current().height = static_cast<int>(s.stage->stageHeight());
    } else {
        StageSize::current().width = s.canvaswidth;
        StageSize::current().height = s.canvasheight;
    }
    StageSize::current().widthmid = static_cast<int>(std::trunc(StageSize::current().width * 0.5));
    StageSize::current().heightmid =
        static_cast<int>(std::trunc(StageSize::current().height * 0.5));
    const kit::gpu::Rect r{static_cast<float>((s.flashwidth - s.windowwidth) * 0.5),
                           static_cast<float>((s.flashheight - s.windowheight) * 0.5),
                           static_cast<float>(s.windowwidth), static_cast<float>(s.windowheight)};
    // The resting corner in whole pixels, which a shake swings around and returns to.
    s.shakeinitialx = static_cast<int>(std::trunc(r.x));
    s.shakeinitialy = static_cast<int>(std::trunc(r.y));
    applyviewport(r, true);
    // Cached texts and GUI parts were made for the old size.
    onContextCreated();
}

// Keeps the copies in this state and in Gfx equal and updates the GL backend if there is one.
// StageSize has to be current before the call. A shake passes remapmouse as false, so the pointer
// mapping does not follow the jitter.
void Screen::applyviewport(const kit::gpu::Rect& r, bool remapmouse) {
    auto& s = state();
    s.viewport = r;
    auto& g = lumenkit::Gfx::state();
    g.viewport = r;
    if (g.gl) {
        g.gl->setWindow(static_cast<int>(s.flashwidth), static_cast<int>(s.flashheight), r);
        g.gl->setScreenSize(static_cast<float>(StageSize::current().width),
                            static_cast<float>(StageSize::current().height));
    }
    if (remapmouse)
        lumenkit::Modules::mapscreen(lumenkit::Core::get_window(), r.x, r.y, r.width, r.height,
                                     StageSize::current().width, StageSize::current().height);
}

kit::display::DisplayObject* Screen::addchild(std::shared_ptr<kit::display::DisplayObject> o) {
    // Nothing keeps the object alive in this case, so the returned pointer is valid only while the
    // caller holds its own reference.
    if (!state().stage) return o.get();
    return state().stage->addChild(std::move(o));
}

void Screen::removechild(kit::display::DisplayObject* o) {
    if (state().stage && o) state().stage->removeChild(o);
}

void Screen::forcestageclear() {
    if (state().stage) state().stage->removeChildren();
}

void Screen::displaylistcheck(int extra) {
    auto& s = state();
    if (!s.stage) return;
    const auto& b = BuildConfig::state();
    // One child is always accepted, plus extra, plus one for the frame rate display. With extra 0
    // and that display on, 5 children are reported as 3 left over.
    const int allowed = 1 + extra + (b.show_starlingfps ? 1 : 0);
    const int children = s.stage->numChildren();
    if (children <= allowed) return;
    const std::string n = std::to_string(children - allowed);
    const std::string error =
        "Error: something hasn't been removed from the stage (" + n + " objects still attached)";
    // Level 0 clears the stage silently, 1 clears it with a warning, 2 throws, and 3 logs the
    // error and the registered descriptions but leaves the objects attached.
    switch (b.displaylistsafety) {
    case 0: forcestageclear(); break;
    case 1:
        trace("Warning: something hasn't been removed from the stage (" + n +
              " objects still attached)");
        forcestageclear();
        break;
    case 2: throw std::runtime_error(error);
    case 3:
        trace(error);
        for (const auto& [object, description] : s.debugdisplaylist) trace(description);
        break;
    default: break;
    }
}

void Screen::align(double h, double v) {
    state().halign = h;
    state().valign = v;
}

bool Screen::get_fullscreen() {
    auto* win = lumenkit::Core::get_window();
    return win && win->fullscreen();
}

bool Screen::set_fullscreen(bool on) {
    if (auto* win = lumenkit::Core::get_window()) win->setFullscreen(on);
    // The client area may have changed, so the letterbox is worked out again before the settings
    // are saved.
    onresize();
    Savedata::savesettings();
    // This is the requested state, returned even when there is no window to switch.
    return on;
}

void Screen::updatemouse() {
    auto& s = state();
    const auto& pump = kit::app::EventPump::shared();
    double mx = pump.pointerX(), my = pump.pointerY();
    // The pump speaks window points; the letterbox is in drawable pixels.
    if (auto* win = lumenkit::Core::get_window(); win && win->width() > 0 && win->height() > 0) {
        mx = mx * win->drawableWidth() / win->width();
        my = my * win->drawableHeight() / win->height();
    }
    // Takes off the bar, then scales to the canvas. With a client area of 2560 x 1080 the bar is
    // 320 and the view 1920 wide, so pixel 1280 becomes (1280 - 320) * 3840 / 1920 = 1920, the
    // middle. A pointer over the left bar gives a negative value.
    s.mousex =
        std::trunc((mx - (s.flashwidth - s.windowwidth) * 0.5) * s.canvaswidth / s.windowwidth);
    s.mousey =
        std::trunc((my - (s.flashheight - s.windowheight) * 0.5) * s.canvasheight / s.windowheight);
    // Compared after truncation, so a move smaller than one logical unit does not count as
    // movement.
    s.cursormoved = s.mousex != s.previousx || s.mousey != s.previousy;
    s.deltax = s.cursormoved ? s.mousex - s.previousx : 0;
    s.deltay = s.cursormoved ? s.mousey - s.previousy : 0;
    s.previousx = s.mousex;
    s.previousy = s.mousey;
}

void Screen::updateeffects() {
    auto& s = state();
    // Effect times run down with game speed, so a higher speed shortens shakes and flashes.
    const double step = BuildConfig::state().speed * Game::state().deltatime;
    if (s.shaketime > 0) {
        const double t = s.shaketime;
        kit::gpu::Rect r = s.viewport;
        // The swing reaches 15 + 15 * t pixels either way: 16.5 for the 0.1 that shake sets,
        // shrinking towards 15 as the time runs out.
        r.x = static_cast<float>(
            lumenkit::Random::float_(s.shakeinitialx - 15 - 15 * t, s.shakeinitialx + 15 + 15 * t));
        r.y = static_cast<float>(
            lumenkit::Random::float_(s.shakeinitialy - 15 - 15 * t, s.shakeinitialy + 15 + 15 * t));
        s.shaketime -= step;
        // The last step uses the resting corner instead of a random one; otherwise the view would
        // stay shifted after the shake.
        if (s.shaketime <= 0) {
            s.shaketime = 0;
            r.x = static_cast<float>(s.shakeinitialx);
            r.y = static_cast<float>(s.shakeinitialy);
        }
        applyviewport(r, false);
    }
    if (s.flashtime > 0) {
        s.flashlayer->setPosition(0, 0);
        // Sized on every flash frame, so the quad still covers the stage if its size changes
        // during the flash.
        s.flashlayer->setSize(static_cast<float>(StageSize::current().width),
                              static_cast<float>(StageSize::current().height));
        addchild(s.flashlayer);
        s.flashtime -= step;
        if (s.flashtime <= 0) removechild(s.flashlayer.get());
    }
}

void Screen::startupdate() {
    if (const auto& startframe = ScreenOverlays::current().startoptionsframe) startframe();
    developerkeys();
    lumenkit::Text::resettextfields();
    auto& mouse = lumenkit::Mouse::state();
    // The first updatemouse moves the previous position onto the current one, so the second finds
    // no movement and the deltas come out as 0.
    if (mouse.zeromousedelta) {
        updatemouse();
        mouse.zeromousedelta = false;
    }
    updatemouse();
    Game::updatetimer();
    diagnostickeys();
    audio::AudioControl::update();
}

void Screen::endupdate() {
    auto& s = state();
    // While the cheat is on, speed is rewritten every frame, so a value set elsewhere does not
    // last.
    if (BuildConfig::state().cheat_turbomode)
        BuildConfig::state().speed = Input::pressed(Key::SHIFT) ? 5.0 : 1.0;
    // The request comes from diagnostickeys in startupdate; listing waits until here so that it
    // shows what the frame put on the stage.
    if (!s.liststage || !s.stage) return;
    s.liststage = false;
    for (int i = 0; i < s.stage->numChildren(); ++i) {
        const auto r = s.stage->getChildAt(i)->bounds(nullptr);
        trace(std::to_string(i) + ": (x=" + std::to_string(r.x) + ", y=" + std::to_string(r.y) +
              ", w=" + std::to_string(r.width) + ", h=" + std::to_string(r.height) + ")");
    }
}

void Screen::savebeforequit() {
    Savedata::savepending();
    Savedata::savelanguagesettings();
    Savedata::savesettings();
}

void Screen::quit(int code) {
    // Saving has to finish before the framework is told to quit.
    savebeforequit();
    lumenkit::Core::quit(code);
}
