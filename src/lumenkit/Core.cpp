/*
 * Runs the program's main loop and holds its shared state. construct() fixes the frame rate,
 * loaded() starts the modules and queues continueloading(), which starts the first scene and the
 * clock. From then on onEnterFrame() drives frame(), which either updates and draws once per call
 * or, when the scene has its own render function, runs fixed steps planned by planframe() and then
 * draws once. Step times are counted in thirds of a millisecond so that common rates give whole
 * numbers. Plug-ins join in through the version checks and the three hook lists, and exceptions
 * from frames and delayed calls end up in guarded().
 */
#include "lumenkit/Core.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "kit/app/Clock.h"
#include "kit/app/EventPump.h"
#include "kit/app/Timers.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Stage.h"
#include "kit/display/Statistics.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/GfxKitMembers.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Scene.h"
#include "lumenkit/Sound.h"
#include "lumenkit/Text.h"
#include "lumenkit/TextError.h"
#include "lumenkit/Modules.h"
#include "kit/log/Log.h"

namespace lumenkit {

namespace {

std::string lower(std::string s) {
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Hands loaded() the pointers kept from the earlier load, so the modules start afresh on the same
// stage and window.
void loadedagain() {
    auto& s = Core::state();
    Core::loaded(s.stage, s.window, Gfx::state().painter, Gfx::state().gl);
}

int leadingint(const std::string& s) { return dyn::Std::leadingInt(s); }

std::string beforefirstdot(const std::string& s) {
    auto p = s.find('.');
    return p == std::string::npos ? s : s.substr(0, p);
}

std::string afterfirstdot(const std::string& s) {
    auto p = s.find('.');
    return p == std::string::npos ? s : s.substr(p + 1);
}

std::string afterlastdot(const std::string& s) {
    auto p = s.rfind('.');
    return p == std::string::npos ? s : s.substr(p + 1);
}

struct Version {
    int major, minor, patch;
};

// Splits at the first and the last dot. With fewer than two dots a part is used more than once:
// "3" supplies all three components, and "1.2" supplies 2 for both minor and patch.
Version readversion(const std::string& v) {
    return {leadingint(beforefirstdot(v)), leadingint(beforefirstdot(afterfirstdot(v))),
            leadingint(afterlastdot(v))};
}

// Each component on its own, as plug-ins have always been checked.
bool satisfies(const Version& current, const Version& required) {
    // A higher major does not make up for a lower minor: 2.0.0 fails a requirement of 1.5.0
    // because 0 is below 5.
    return current.major >= required.major && current.minor >= required.minor &&
           current.patch >= required.patch;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

} // namespace

// Created on the first call, so it can be used before main() has begun, and it keeps its address
// for the rest of the program.
Core::State& Core::state() {
    static State s;
    return s;
}

// Throws on a name that is already present and leaves the stored version as it was.
// checkrequirement() looks names up in lower case, so register them that way.
void Core::registerplugin(const std::string& name, const std::string& version) {
    auto& s = state();
    if (!s.installedplugins) s.installedplugins.emplace();
    if (s.installedplugins->count(name))
        throw TextError("Error: Trying to register plugin " + quoted(name) +
                        ", but there is already a registered plugin with that name.");
    (*s.installedplugins)[name] = version;
}

// Returns quietly when the requirement is met and throws TextError otherwise. The name "lumenkit"
// is compared with this library's own version; other names must have gone through registerplugin()
// first, so a plug-in has to be enabled after those it depends on.
void Core::checkrequirement(const std::string& pluginname, const std::string& requirementname,
                            const std::string& requirementversion) {
    const std::string plugin = lower(pluginname);
    const std::string req = lower(requirementname);
    const Version required = readversion(requirementversion);
    if (req == "lumenkit") {
        if (satisfies(readversion(version), required)) return;
        throw TextError("Error: " + quoted(plugin) + " plugin requires at least version " +
                        requirementversion + " of Lumenkit, but this is version " + version +
                        ". Please update your current version of lumenkit to use this plugin!");
    }
    auto& s = state();
    if (s.installedplugins) {
        auto it = s.installedplugins->find(req);
        if (it != s.installedplugins->end()) {
            if (satisfies(readversion(it->second), required)) return;
            throw TextError("Error: " + quoted(plugin) + " plugin requires at least version " +
                            requirementversion + " of " + quoted(req) + ", but this is version " +
                            it->second + ". Please update your current version of " + quoted(req) +
                            " to use this plugin!");
        }
    }
    throw TextError("Error: " + quoted(plugin) + " plugin requires the plugin " + quoted(req) +
                    " to work correctly. If this plugin is installed, try to .enable() it first!");
}

// Undoes a plug-in's registration, so the same name can be registered again, and takes its hooks
// out of all three lists. The hasextended flags stay set; a pass over an emptied list then does
// nothing.
void Core::withdrawplugin(const std::string& name, std::initializer_list<void (*)()> hooks) {
    auto& s = state();
    if (s.installedplugins) s.installedplugins->erase(name);
    const auto added = [&](const Hook& h) {
        // target() yields null unless the hook holds a plain function pointer, so hooks made from
        // lambdas, including those from hookof(), are left in place.
        const auto* f = h.target<void (*)()>();
        return f && std::find(hooks.begin(), hooks.end(), *f) != hooks.end();
    };
    for (auto* list :
         {&s.extended_startframe, &s.extended_afterupdatebeforerender, &s.extended_endframe})
        std::erase_if(*list, added);
}

// Hooks run in the order they were added. The flag has to be set along with the list, because
// runhooks() skips the whole list without it.
void Core::extend_startframe(Hook f) {
    state().hasextended_startframe = true;
    state().extended_startframe.push_back(std::move(f));
}

void Core::extend_afterupdatebeforerender(Hook f) {
    state().hasextended_afterupdatebeforerender = true;
    state().extended_afterupdatebeforerender.push_back(std::move(f));
}

void Core::extend_endframe(Hook f) {
    state().hasextended_endframe = true;
    state().extended_endframe.push_back(std::move(f));
}

// The length is read again before each call, so a hook added during the pass runs in it.
void Core::runhooks(const std::vector<Hook>& list, bool flag) {
    if (!flag) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Hook h = list[i]; // a copy: the list may grow (and move) while the hook runs
        if (h) h();
    }
}

void Core::execute_extendedstartframe() {
    runhooks(state().extended_startframe, state().hasextended_startframe);
}

void Core::execute_extendedafterupdatebeforerender() {
    runhooks(state().extended_afterupdatebeforerender, state().hasextended_afterupdatebeforerender);
}

void Core::execute_extendedendframe() {
    runhooks(state().extended_endframe, state().hasextended_endframe);
}

// Whole milliseconds; the frame planning multiplies this by 3 to match target3 and rate3.
std::int64_t Core::gettimer() { return kit::app::Clock::current().timerMs(); }

void Core::construct(double stageframerate) {
    auto& s = state();
    // A rate that rounds to 0 would leave the step and the averaging window undefined.
    int fps = static_cast<int>(std::floor(stageframerate + 0.5));
    if (fps < 1) fps = 60;
    s.TARGETFRAMERATE = s._fps = fps;
}

// Keeps the raw pointers without taking ownership, so the stage and window must outlive their use
// here. It may run more than once: screen output, smoothing, the resize callback and the draw call
// limit are put back to their starting values before the modules start.
void Core::loaded(kit::display::Stage* stage, kit::app::Window* window,
                  kit::display::Painter* painter, kit::display::GlBackend* gl) {
    auto& s = state();
    s.stage = stage;
    s.window = window;
    s.enablescreen = true;
    set_imagesmoothing(false);
    Gfx::state().customresize = nullptr;
    reflection();
    Modules::startinput(stage);
    Debug::state().limitdrawcalls = -1;
    Debug::init();
    Gfx::init(stage, painter, gl, window);
    Text::init();
    Text::defaultfont();
    Sound::init();
    auto& g = Gfx::state();
    // The window size constants are text, hence the parsing. The midpoints drop a half pixel: a
    // width of 641 gives 320.
    g.screenwidth = leadingint(WINDOW_WIDTH);
    g.screenheight = leadingint(WINDOW_HEIGHT);
    g.screenwidthmid = static_cast<int>(g.screenwidth * 0.5);
    g.screenheightmid = static_cast<int>(g.screenheight * 0.5);
    Gfx::startframe();
    showstats();
    s.loaded = true;
    // The first scene starts on the next turn of the application loop. Not after a fixed
    // millisecond: unpaced headless frames can all pass within one.
    kit::app::Timers::shared().after(0, [] { guarded([] { continueloading(); }); });
}

// Second half of loading, run from the timer set in loaded(). enablescreen is read after
// Scene::init(), so a change made there decides which branch is taken.
void Core::continueloading() {
    auto& s = state();
    Scene::init();
    if (s.enablescreen) {
        if (!Gfx::state().gfxinit)
            Gfx::resizescreen(leadingint(WINDOW_WIDTH), leadingint(WINDOW_HEIGHT));
        // Pairs with the Gfx::startframe() call near the end of loaded().
        Gfx::endframe();
    } else {
        auto& g = Gfx::state();
        g.perfectfit = 3;
        g.dynamicwidth = 0;
        g.dynamicheight = 0;
    }
    Gfx::set_fullscreen(Gfx::get_fullscreen());
    // The step is taken from TARGETFRAMERATE as it stands now, so a set_fps() call made before
    // this point still affects it. The first target lies one full step ahead of the current time.
    s.rate3 = steplength(s.TARGETFRAMERATE);
    s.target3 = gettimer() * 3 + s.rate3;
    s.starttime = gettimer();
    // A first estimate, used until addtoaverage() has filled a window of frames.
    s.delta = 1.0 / get_fps();
    s.running = true;
}

// Length of one update in thirds of a millisecond, rounded: 60 frames a second gives 3000 / 60 =
// 50, which is 16.67 ms, and 144 gives 21. The max() keeps a rate of 0 or less from dividing by
// zero or turning the step negative.
int Core::steplength(int framerate) {
    return static_cast<int>(std::floor(3000.0 / std::max(framerate, 1) + 0.5));
}

// Decides from the times alone whether a frame runs and how many updates it needs. It changes no
// shared state, so frame() can call it just to ask. The returned target excludes the steps about
// to run; the caller adds rate3 for each update.
FramePlan Core::planframe(std::int64_t now3, std::int64_t target3, int rate3, bool frameskip) {
    FramePlan plan;
    plan.target3 = target3;
    // A frame may run up to half a step early. With a step of 50 and a target of 1000, times
    // before 975 wait and 975 runs.
    if (static_cast<double>(target3) - rate3 * 0.5 > static_cast<double>(now3)) return plan;
    plan.run = true;
    const std::int64_t late = now3 - target3;
    // Counts the steps due, at least one. With a step of 50, a target of 1000 and a time of 1060,
    // (25 + 60) / 50 is 1.7, so two updates run.
    int n = static_cast<int>(
        std::ceil(std::max(1.0, (rate3 * 0.5 + static_cast<double>(late)) / rate3)));
    if (n > MAXFRAMESKIP) {
        // Steps beyond the cap are dropped by moving the target past them; otherwise a long pause
        // would be followed by a run of catch-up frames.
        plan.target3 += static_cast<std::int64_t>(n - MAXFRAMESKIP) * rate3;
        n = MAXFRAMESKIP;
    }
    // Without frameskip one update runs per frame, and steps still owed within the cap remain in
    // the target.
    if (!frameskip) n = 1;
    if (n == 1) {
        // Slowly lines the schedule up with the real frame times. If the frame came more than a
        // tenth of a step early or late, the target moves one third of a millisecond towards it:
        // with a step of 50, a target of 1000 and a time of 990, d is 10, above 5, so the target
        // becomes 999.
        const std::int64_t d = plan.target3 - now3;
        if (static_cast<double>(d) > rate3 * 0.1)
            plan.target3 -= 1;
        else if (static_cast<double>(d) < -(rate3 * 0.1))
            plan.target3 += 1;
    }
    plan.updates = n;
    return plan;
}

// Smooths delta over windows of _fps frames. At 60, sixty frames adding up to 1 second give 1 /
// (60 / 1), and delta keeps its former value while a window fills.
void Core::addtoaverage(double passedTime) {
    auto& s = state();
    s.totaltime += passedTime;
    s.framecount += 1;
    if (s._fps > 0 && s.framecount % s._fps == 0) {
        s.delta = 1.0 / (s.framecount / s.totaltime);
        s.framecount = 0;
        s.totaltime = 0.0;
    }
}

void Core::onEnterFrame(double passedTime) {
    guarded([passedTime] { frame(passedTime); });
}

void Core::frame(double passedTime) {
    auto& s = state();
    // Without a separate render function there is no pacing: each call makes one update that also
    // draws.
    if (!Scene::state().hasseperaterenderfunction) {
        execute_extendedstartframe();
        addtoaverage(passedTime);
        doupdate(0, 1);
        return;
    }
    const std::int64_t now3 = gettimer() * 3;
    // Asks first without storing the plan, so the start hooks do not run on calls that come too
    // early.
    if (!planframe(now3, s.target3, s.rate3, s.frameskip).run) return;
    execute_extendedstartframe();
    // Planned again after the hooks, so a change they make to target3, rate3 or frameskip counts
    // in this frame. now3 is kept from before them.
    const FramePlan plan = planframe(now3, s.target3, s.rate3, s.frameskip);
    s.target3 = plan.target3;
    for (int i = 0; i < plan.updates; ++i) {
        // Advanced before the update, so an update that throws has still used up its step and is
        // not repeated on the next call.
        s.target3 += s.rate3;
        doupdate(i, plan.updates);
    }
    // Counted once per drawn frame, not per update, so delta follows the drawing rate when several
    // updates share a frame.
    addtoaverage(passedTime);
    dorender();
}

void Core::runafterupdate(int updateindex, int updatecount) {
    auto& s = state();
    if (!s.hasextended_afterupdatebeforerender) return;
    // Stored before the hooks run, so a hook can tell which of the frame's updates it follows.
    // They are not refreshed while no such hook has been added.
    s.currentupdateindex = updateindex;
    s.currentupdatecount = updatecount;
    execute_extendedafterupdatebeforerender();
}

// One logic step, with input read before the scene runs and sound updated after it. When update
// and drawing are combined, the step also opens and closes the drawing frame; otherwise dorender()
// does that once after all steps.
void Core::doupdate(int updateindex, int updatecount) {
    auto& s = state();
    Text::resettextfields();
    // True for the first update of a frame only, which lets the input modules tell it from
    // catch-up updates.
    Modules::updateinput(updateindex == 0);
    // Read once before the scene runs, so a scene change during the update does not alter how this
    // step is closed.
    const bool framed = !Scene::state().hasseperaterenderfunction;
    if (framed && s.enablescreen) Gfx::startframe();
    Debug::update();
    Scene::update();
    Debug::render();
    runafterupdate(updateindex, updatecount);
    if (framed) {
        // Runs before Gfx::endframe(), while the drawing frame is still open.
        execute_extendedendframe();
        if (s.enablescreen) Gfx::endframe();
    }
    Sound::update();
}

void Core::dorender() {
    // Held in a local so that startframe and endframe stay paired even if the scene or a hook
    // changes enablescreen in between.
    const bool screen = state().enablescreen;
    if (screen) Gfx::startframe();
    Scene::render();
    Debug::render();
    execute_extendedendframe();
    if (screen) Gfx::endframe();
}

// A failing frame goes to the program's error path, never out of the loop.
void Core::guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        auto& s = state();
        // onerror takes over completely when set: nothing is logged and the program goes on.
        // Without it the message is logged and quit(1) is called.
        if (s.onerror) {
            s.onerror(e);
            return;
        }
        kit::log::Log::error(e.what());
        quit(1);
    }
}

int Core::get_fps() { return state()._fps; }

// The step length and the averaging window keep the rate seen at construction.
int Core::set_fps(int n) {
    // get_fps() reads _fps, which is not changed here, so it does not report n afterwards.
    state().TARGETFRAMERATE = n;
    if (state().onframerate) state().onframerate(n);
    return n;
}

double Core::get_time() { return (gettimer() - state().starttime) / 1000.0; }

double Core::set_time(double t) {
    // Moves the start rather than the clock: with the timer at 10000, setting 4 seconds stores
    // 6000, and get_time() returns (10000 - 6000) / 1000 = 4.
    state().starttime = static_cast<std::int64_t>(gettimer() - t * 1000);
    return t;
}

double Core::get_delta() { return state().delta; }

// Lasts until the current averaging window ends, when addtoaverage() overwrites it.
double Core::set_delta(double d) { return state().delta = d; }

bool Core::get_imagesmoothing() { return state()._imagesmoothing; }

bool Core::set_imagesmoothing(bool b) {
    // The setting is held in three forms, the flag, its name and the value in the drawing state,
    // so change it through this method to keep them in step.
    state()._imagesmoothing = b;
    state().texturesmoothing = b ? "bilinear" : "none";
    Gfx::state().smoothing =
        b ? kit::gpu::TextureSmoothing::Bilinear : kit::gpu::TextureSmoothing::None;
    return b;
}

bool Core::get_showstats() { return state()._showstats; }

bool Core::set_showstats(bool b) {
    state()._showstats = b;
    showstats();
    return b;
}

// The stage's overlay counts the draw calls of the drawing module's GL renderer (none without one).
void Core::showstats() {
    auto* stage = state().stage;
    // Reached without a stage if showstats is set before loaded(); the flag is kept and loaded()
    // applies it later.
    if (stage == nullptr) return;
    stage->setShowStats(state()._showstats);
    if (!state()._showstats) return;
    // The counter looks up the GL backend at each call instead of capturing it, so a backend
    // replaced by a later load is picked up.
    stage->statistics().setDrawCallCounter([] {
        auto* gl = Gfx::state().gl;
        return gl != nullptr ? gl->renderer().drawCalls() : 0;
    });
}

kit::app::Window* Core::get_window() { return state().window; }

void Core::delaycall(std::function<void()> f, double seconds) {
    // Fractions of a millisecond are cut: 0.0159 seconds waits 15 ms.
    const auto ms = static_cast<std::int64_t>(seconds * 1000);
    kit::app::Timers::shared().after(static_cast<double>(ms), [f = std::move(f)] { guarded(f); });
}

// Can return to its caller: with onquit set, ending the program is left to that callback.
void Core::quit(int code) {
    if (state().onquit) {
        state().onquit(code);
        return;
    }
    std::fflush(stdout);
    std::exit(code);
}

void Core::fullscreenbutton(double x, double y, double width, double height) {
    auto& s = state();
    // A width or height of 0 switches the button off and clears its box.
    const bool on = width != 0 && height != 0;
    auto& pump = kit::app::EventPump::shared();
    // The listener is added just on the change from off to on. Moving or resizing an active button
    // updates the box alone; adding again would make one click toggle twice.
    if (on && !s._fullscreenbutton) {
        s.clicklistener = pump.addListener([](const kit::app::Event& e) {
            if (e.type == kit::app::EventType::MouseUp && e.button == kit::app::MouseButton::Left)
                clickedfullscreenbutton(e.x, e.y);
        });
    } else if (!on && s._fullscreenbutton) {
        pump.removeListener(s.clicklistener);
        s.clicklistener = 0;
    }
    s._fullscreenbutton = on;
    s._fullscreenbuttonx = on ? x : 0;
    s._fullscreenbuttony = on ? y : 0;
    s._fullscreenbuttonw = on ? width : 0;
    s._fullscreenbuttonh = on ? height : 0;
}

void Core::clickedfullscreenbutton(double mousex, double mousey) {
    auto& s = state();
    // Needed because this can also be called by name while no button is active.
    if (!s._fullscreenbutton) return;
    // Window points, as the pump reports them, to logical pixels (high-DPI aware).
    const double px = std::floor(Mouse::mapping().toScreenX(mousex));
    const double py = std::floor(Mouse::mapping().toScreenY(mousey));
    if (!Geom::inbox(px, py, s._fullscreenbuttonx, s._fullscreenbuttony, s._fullscreenbuttonw,
                     s._fullscreenbuttonh))
        return;
    auto* w = get_window();
    // Toggles the window's current mode. With no window the result is true, and just the flag in
    // the drawing state is set.
    const bool full = w == nullptr || !w->fullscreen();
    if (w != nullptr) w->setFullscreen(full);
    Gfx::state()._fullscreen = full;
}

// ---- By name ----------------------------------------------------------------------------

namespace {
// A function value as a hook; a value that is not a function does nothing.
Hook hookof(const dyn::FunctionPtr& f) {
    return [f] {
        if (f) f->call({});
    };
}
} // namespace

void Core::registerclasses() {
    // Called for its side effect: the class is built on the first call.
    reflection();
    Modules::registerclasses();
}

const dyn::Class& Core::reflection() {
    using D = double;
    using S = std::string;
    // Some fields below are bound to addresses inside this object, which is possible because it
    // never moves.
    auto& s = state();
    static const dyn::Class& cls =
        dyn::ClassBuilder<Core>("lumenkit.Core")
            .constant("version", dyn::Value(version))
            .constant("MAXFRAMESKIP", dyn::Value(MAXFRAMESKIP))
            .staticField("TARGETFRAMERATE", [] { return state().TARGETFRAMERATE; })
            .staticField(
                "enablescreen", [] { return state().enablescreen; },
                [](bool b) { state().enablescreen = b; })
            .staticField(
                "frameskip", [] { return state().frameskip; },
                [](bool b) { state().frameskip = b; })
            .constant("WINDOW_WIDTH", dyn::Value(WINDOW_WIDTH))
            .constant("WINDOW_HEIGHT", dyn::Value(WINDOW_HEIGHT))
            .staticField("_fps", &s._fps)
            .staticField("_rate3", &s.rate3)
            // 64-bit times read as reals: whole numbers beyond the 32 bits of an int.
            .staticField("_target3", [] { return static_cast<double>(state().target3); })
            .staticField("starttime", [] { return static_cast<double>(state().starttime); })
            .staticField("totaltime", &s.totaltime)
            .staticField("framecount", &s.framecount)
            .staticField("_imagesmoothing", [] { return state()._imagesmoothing; })
            .staticField("_showstats", [] { return state()._showstats; })
            .staticField("_fullscreenbutton", &s._fullscreenbutton)
            .staticField("_fullscreenbuttonx", &s._fullscreenbuttonx)
            .staticField("_fullscreenbuttony", &s._fullscreenbuttony)
            .staticField("_fullscreenbuttonw", &s._fullscreenbuttonw)
            .staticField("_fullscreenbuttonh", &s._fullscreenbuttonh)
            .staticField("installedplugins",
                         [] {
                             const auto& p = state().installedplugins;
                             // Null until the first plug-in registers. After that each read builds
                             // a new map, so changing it by name does not touch the real list.
                             if (!p) return dyn::Value();
                             dyn::Value m = dyn::Value::map();
                             for (const auto& [name, v] : *p) m.asDict().set(name, dyn::Value(v));
                             return m;
                         })
            .staticField("hasextended_startframe", [] { return state().hasextended_startframe; })
            .staticField("hasextended_afterupdatebeforerender",
                         [] { return state().hasextended_afterupdatebeforerender; })
            .staticField("hasextended_endframe", [] { return state().hasextended_endframe; })
            .staticField("currentupdateindex", [] { return state().currentupdateindex; })
            .staticField("currentupdatecount", [] { return state().currentupdatecount; })
            .staticField("texturesmoothing", [] { return state().texturesmoothing; })
            .staticAccessors(
                "fps", [] { return get_fps(); }, [](int n) { return set_fps(n); })
            .staticAccessors(
                "time", [] { return get_time(); }, [](D t) { return set_time(t); })
            .staticAccessors(
                "delta", [] { return get_delta(); }, [](D d) { return set_delta(d); })
            .staticAccessors(
                "imagesmoothing", [] { return get_imagesmoothing(); },
                [](bool b) { return set_imagesmoothing(b); })
            .staticAccessors(
                "showstats", [] { return get_showstats(); },
                [](bool b) { return set_showstats(b); })
            .staticField("window", [] { return GfxKitMembers::windowrecord(get_window()); })
            // The platform hands the stage and window in once; by name, loading again
            // starts the modules on the ones it has.
            .staticMethod("loaded", [] { loadedagain(); })
            .staticMethod("addedtostage", [] { loadedagain(); })
            .staticMethod("delaycall", [](dyn::FunctionPtr f, D s) { delaycall(hookof(f), s); })
            .staticMethod("quit", [](int code) { quit(code); })
            .staticMethod("mobilebrowser", [] { return mobilebrowser(); })
            .staticMethod("continueloading", [] { continueloading(); })
            .staticMethod("onEnterFrame", [](D passed) { onEnterFrame(passed); })
            .staticMethod("doupdate", [](int i, int n) { doupdate(i, n); })
            .staticMethod("dorender", [] { dorender(); })
            .staticMethod("clickedfullscreenbutton",
                          [](D x, D y) { clickedfullscreenbutton(x, y); })
            .staticMethod("execute_extendedstartframe", [] { execute_extendedstartframe(); })
            .staticMethod("execute_extendedafterupdatebeforerender",
                          [] { execute_extendedafterupdatebeforerender(); })
            .staticMethod("execute_extendedendframe", [] { execute_extendedendframe(); })
            .staticMethod("fullscreenbutton",
                          [](D x, D y, D w, D h) { fullscreenbutton(x, y, w, h); })
            .staticMethod("registerplugin", [](S n, S v) { registerplugin(n, v); })
            .staticMethod("checkrequirement", [](S p, S n, S v) { checkrequirement(p, n, v); })
            .staticMethod("extend_startframe",
                          [](dyn::FunctionPtr f) { extend_startframe(hookof(f)); })
            .staticMethod("extend_afterupdatebeforerender",
                          [](dyn::FunctionPtr f) { extend_afterupdatebeforerender(hookof(f)); })
            .staticMethod("extend_endframe", [](dyn::FunctionPtr f) { extend_endframe(hookof(f)); })
            .build();
    return cls;
}

} // namespace lumenkit
