/*
 * Covers and uncovers the screen between scenes with bars, a circle or the fight animation. A
 * starting call stores the completion and sets fademode; update then advances that mode and render
 * draws it. Bar and circle fades end with fademode at NONE or BLACK, an event to TutorialSwitches
 * and the completion. Bars run on game time, circles on the kit clock, and the fight transition on
 * the callbacks of its animation. init has to run first, because it creates the quads and sprites
 * that are drawn.
 */
#include "game/ui/FadeControl.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "game/config/BuildConfig.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/Screen.h"
#include "game/locale/MyLocale.h"
#include "kit/app/Clock.h"
#include "kit/display/Image.h"
#include "kit/display/Quad.h"
#include "kit/display/Sprite.h"
#include "kit/display/Texture.h"
#include "kit/display/TextField.h"
#include "kit/log/Log.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/Text.h"
#include "lumenkit/starlingmods/EllipseDisk.h"
#include "lumenkitaddons/Easing.h"
#include "lumenkitaddons/Lerp.h"
#include "game/state/StageSize.h"

namespace {

constexpr const char* FIGHTTRANSITION = "data/animations/fight_transition/data.json";
constexpr double PI = 3.141592653589793;

double W() { return StageSize::current().width; }
double H() { return StageSize::current().height; }

std::vector<std::shared_ptr<kit::display::Quad>> blackquads(int n, float w = 1, float h = 1) {
    std::vector<std::shared_ptr<kit::display::Quad>> v;
    for (int i = 0; i < n; ++i) v.push_back(std::make_shared<kit::display::Quad>(w, h, 0x000000));
    return v;
}

// A picture of the art set when it is there; no log line when it is not.
std::shared_ptr<kit::display::Texture> picture(const std::string& name) {
    if (!lumenkit::Assets::exists("data/graphics/" + name + ".png")) return nullptr;
    if (!lumenkit::Gfx::loadimage(name)) return nullptr;
    const auto& g = lumenkit::Gfx::state();
    const auto it = g.imageindex.find(name);
    if (it == g.imageindex.end()) return nullptr;
    const auto& image = g.images[static_cast<std::size_t>(it->second)];
    return image && image->contents ? image->contents->texture() : nullptr;
}

void calls(const dyn::FunctionPtr& f, const FadeControl::Args& a) {
    // A null completion is allowed. Without an argument list the function is called with no
    // arguments, just as with an empty list.
    if (!f) return;
    if (a)
        f->call(std::span<const dyn::Value>(*a));
    else
        f->call({});
}

double nowms() { return kit::app::Clock::current().nowMs(); }

} // namespace

void FadeControl::State::reset() { *this = State(); }

// Wraps a plain C++ callback so that it can be passed as a completion; the arguments are ignored
// and the result is an empty value.
dyn::FunctionPtr FadeControl::completion(std::function<void()> f) {
    return std::make_shared<dyn::HostFunction>("completion", -1,
                                               [f = std::move(f)](std::span<const dyn::Value>) {
                                                   f();
                                                   return dyn::Value();
                                               });
}

void FadeControl::init() {
    auto& s = state();
    // fadetime is the length for coming bar fades. currentfadetime is the running fade's own copy,
    // so changing fadetime does not disturb it.
    s.fadetime = s.currentfadetime = 0.25;
    s.fadetype_in = &barfade_in;
    s.fadetype_out = &barfade_out;
    s.easing_in = "sine_out";
    s.easing_out = "sine_in";
    s.oncomplete = nullptr;
    s.fademode = NONE;
    s.blackframe = false;
    s.boxcache = blackquads(4);
    s.barfade = blackquads(BARS);
    // Teeth riding along the moving edge.
    s.stripefade = blackquads(STRIPES, 100, 75);
    s.stripeout = picture(STRIPEOUT);
    s.stripein = picture(STRIPEIN);
    s.circlesprite = std::make_shared<kit::display::Sprite>();
    s.circlesprite->addChild(
        std::make_shared<lumenkit::starlingmods::EllipseDisk>(0, 0, 256, 256, 0x000000, 1.0));
    reloadfighttransition();
}

// ---- per frame --------------------------------------------------------------------------

void FadeControl::update() {
    auto& s = state();
    // Game time multiplied by the speed setting, so at speed 2 a bar fade takes half as long.
    const double d = BuildConfig::state().speed * Game::state().deltatime;
    try {
        switch (s.fademode) {
        case BARIN:
            // fadein sets this to 6, so the bars stay closed for six updates, whatever the frame
            // time, before the countdown starts.
            if (s.fadeframecountdown > 0) {
                --s.fadeframecountdown;
            } else if (s.fadecountdown > 0) {
                s.fadecountdown -= d;
                // With a fadetime of 0.25 and steps of 0.1 the countdown goes 0.15, 0.05, -0.05,
                // and the third step ends the fade.
                if (s.fadecountdown <= 0) finishbarfade(true);
            }
            break;
        case BAROUT:
            if (s.fadeframecountdown > 0) {
                --s.fadeframecountdown;
            } else if (s.fadecountdown <= s.currentfadetime) {
                s.fadecountdown += d;
                if (s.fadecountdown >= s.currentfadetime) {
                    // The end takes two updates: the first clamps the value and sets blackframe,
                    // the second calls finishbarfade. That gives render a chance to draw the bars
                    // at their full value before the completion runs. The <= above is what lets
                    // the second update in.
                    s.fadecountdown = s.currentfadetime;
                    if (!s.blackframe)
                        s.blackframe = true;
                    else
                        finishbarfade(false);
                }
            }
            break;
        case COMBATIN:
        case COMBATOUT:
            if (s.fight_transition) s.fight_transition->update();
            break;
        case CIRCLEIN:
        case CIRCLEOUT: stepcircle(); break;
        default: break;
        }
    } catch (const std::exception& e) {
        recover(e);
    }
}

void FadeControl::finishbarfade(bool fadingin) {
    auto& s = state();
    if (fadingin) {
        s.fadecountdown = 0;
        s.fademode = NONE;
        TutorialSwitches::reportevent("fadecomplete");
    } else {
        s.fademode = BLACK;
        TutorialSwitches::reportevent("faded");
        Savedata::savepending();
    }
    removeall();
    // Last, so that the completion finds the new mode set, the covers removed and, after a fade
    // out, the pending save requested. An argument list may hold one value after a fade in and one
    // or two after a fade out.
    callcompletion(fadingin ? 1 : 2, true);
}

void FadeControl::callcompletion(std::size_t maxargs, bool checked) {
    auto& s = state();
    // Copies, so that the function and its arguments live through the call even if it replaces the
    // stored ones.
    const dyn::FunctionPtr f = s.oncomplete;
    const Args a = s.oncompletearg;
    if (!f) return;
    // A list that is present must not be empty or longer than maxargs; no list at all passes. The
    // throw reaches recover through update.
    if (checked && a && (a->size() > maxargs || a->empty() || (maxargs == 1 && a->size() != 1)))
        throw std::runtime_error("Maximum arguments for fades is currently " +
                                 std::to_string(maxargs));
    calls(f, a);
    if (!checked) return;
    s.oncomplete = nullptr;
    s.oncompletearg.reset();
}

// A completion that fails must not leave the screen covered: the error is logged and the
// screen is uncovered.
void FadeControl::recover(const std::exception& e) {
    auto& s = state();
    kit::log::Log::error(std::string("Screen transition failed: ") + e.what());
    removeall();
    // removeall leaves the bars and teeth alone, so they are taken off here.
    for (auto& q : s.barfade) Screen::removechild(q.get());
    for (auto& q : s.stripefade) Screen::removechild(q.get());
    s.fademode = NONE;
    s.oncomplete = nullptr;
    s.oncompletearg.reset();
}

void FadeControl::render() {
    auto& s = state();
    // Taken off on each frame and put back only in a circle mode, so no disk is left behind when
    // the mode changes.
    if (s.circlesprite) Screen::removechild(s.circlesprite.get());
    auto eased = [&](const std::string& easing) {
        // The fraction runs from 1 to 0 in a fade in and from 0 to 1 in a fade out: with 0.05 left
        // of 0.25 it is 0.2 before easing. currentfadetime must not be 0.
        return lumenkitaddons::Lerp::to_value(0, 1, s.fadecountdown / s.currentfadetime, 1, easing);
    };
    switch (s.fademode) {
    case BARIN:
        if (s.fadetype_in) s.fadetype_in(eased(s.easing_in));
        break;
    case BAROUT:
        if (s.fadetype_out) s.fadetype_out(eased(s.easing_out));
        break;
    case BLACK: {
        // The box keeps the alpha a draw step last gave it.
        auto& q = *s.boxcache[0];
        q.setPosition(0, 0);
        q.setSize(static_cast<float>(W()), static_cast<float>(H()));
        Screen::addchild(s.boxcache[0]);
        break;
    }
    case COMBATIN:
    case COMBATOUT:
        if (s.fight_transition) s.fight_transition->draw();
        if (s.showsupertext && !s.superenemytext) {
            // Above speed 1 the title is left out, and the request is cleared all the same.
            if (BuildConfig::state().speed <= 1.0) supertextfadein();
            s.showsupertext = false;
        }
        if (s.superenemytext) rendersupertext();
        break;
    case CIRCLEIN:
    case CIRCLEOUT:
        if (s.circlesprite) Screen::addchild(s.circlesprite);
        break;
    default: break;
    }
}

// ---- starting and ending --------------------------------------------------------------

void FadeControl::fadeout(dyn::FunctionPtr oncomplete, Args oncompletearg) {
    auto& s = state();
    s.oncomplete = std::move(oncomplete);
    s.oncompletearg = std::move(oncompletearg);
    s.fademode = BAROUT;
    s.fadecountdown = 0;
    s.fadeframecountdown = 0;
    s.currentfadetime = s.fadetime;
    s.blackframe = false;
    s.fadetype_out = &barfade_out;
}

void FadeControl::fadein(dyn::FunctionPtr oncomplete, Args oncompletearg) {
    auto& s = state();
    s.oncomplete = std::move(oncomplete);
    s.oncompletearg = std::move(oncompletearg);
    s.fademode = BARIN;
    s.fadecountdown = s.fadetime;
    s.currentfadetime = s.fadetime;
    s.fadeframecountdown = 6;
    s.blackframe = false;
    s.fadetype_in = &barfade_in;
}

// Ends where a finished fade out ends, with the same event and save, but calls no completion.
void FadeControl::cuttoblack() {
    auto& s = state();
    s.fademode = BLACK;
    s.fadecountdown = 0;
    s.currentfadetime = s.fadetime;
    s.blackframe = false;
    TutorialSwitches::reportevent("faded");
    Savedata::savepending();
}

void FadeControl::startcovered() {
    auto& s = state();
    // Jumps to the end of the count. With blackframe still false, the second update from here
    // finishes the fade and calls the completion.
    if (s.fademode == BAROUT) s.fadecountdown = s.currentfadetime;
}

void FadeControl::cutfromblack() {
    disablefade();
    state().fadecountdown = 0;
}

void FadeControl::disablefade() {
    state().fademode = NONE;
    TutorialSwitches::reportevent("fadecomplete");
}

bool FadeControl::isfading() {
    const int m = state().fademode;
    // A fully black screen has finished its fade, so it does not count as fading.
    return m != NONE && m != BLACK;
}

void FadeControl::removeall() {
    auto& s = state();
    for (auto& q : s.boxcache) Screen::removechild(q.get());
    if (s.fight_transition) s.fight_transition->remove();
    if (s.superenemytext) s.superenemytext->remove();
    if (s.circlesprite) Screen::removechild(s.circlesprite.get());
}

// ---- circle fades (tweened on the kit clock, like the tween kit) -----------------------

void FadeControl::circlefadein(double x, double y, dyn::FunctionPtr f, Args a) {
    circlefade(true, x, y, std::move(f), std::move(a));
}

void FadeControl::circlefadeout(double x, double y, dyn::FunctionPtr f, Args a) {
    circlefade(false, x, y, std::move(f), std::move(a));
}

void FadeControl::circlefade(bool in, double x, double y, dyn::FunctionPtr f, Args a) {
    auto& s = state();
    s.oncomplete = f;
    s.oncompletearg = a;
    s.fademode = in ? CIRCLEIN : CIRCLEOUT;
    // The black disk shrinks from scale 16 to 0 to uncover the screen and grows from 0 to 16 to
    // cover it.
    s.circlefrom = in ? 16 : 0;
    s.circleto = in ? 0 : 16;
    if (s.circlesprite) {
        s.circlesprite->setScale(static_cast<float>(s.circlefrom));
        s.circlesprite->setPosition(static_cast<float>(x), static_cast<float>(y));
    }
    s.circlestartms = nowms();
    // In real seconds: 0.4 at speed 1, 0.2 at speed 2.
    s.circlelength = 0.4 / BuildConfig::state().speed;
    s.circlerunning = true;
    s.circlein = in;
    s.circleoncomplete = std::move(f);
    s.circlearg = std::move(a);
}

void FadeControl::stepcircle() {
    auto& s = state();
    if (!s.circlerunning) return;
    // Capped at the length, so the last step lands on the end scale however late the update comes.
    const double t = std::min((nowms() - s.circlestartms) / 1000.0, s.circlelength);
    const double scale = lumenkitaddons::Easing::easeInSine(
        t, s.circlefrom, s.circleto - s.circlefrom, s.circlelength);
    if (s.circlesprite) s.circlesprite->setScale(static_cast<float>(scale));
    if (t < s.circlelength) return;
    s.circlerunning = false;
    endcircle(s.circlein, s.circleoncomplete, s.circlearg);
}

void FadeControl::endcircle(bool in, dyn::FunctionPtr f, Args a) {
    auto& s = state();
    s.fademode = in ? NONE : BLACK;
    TutorialSwitches::reportevent(in ? "fadecomplete" : "faded");
    Savedata::savepending();
    if (s.circlesprite) Screen::removechild(s.circlesprite.get());
    if (!f) return;
    // f and a are captured by value, because the call comes after this method has returned.
    lumenkit::Core::delaycall([f, a] { calls(f, a); }, 0.1);
}

// ---- the fight transition -------------------------------------------------------------

void FadeControl::reloadfighttransition() {
    auto& s = state();
    if (s.fight_transition) s.fight_transition->dispose();
    // One animation serves both halves of the fight transition: it plays up to the changescene
    // marker as the cover, waits there paused, and plays on to its end after combatfadein. When
    // loading gives null, both combat fades take skipfighttransition instead.
    s.fight_transition = displayobjects::AnimatedAESprite::loadFromJSON(FIGHTTRANSITION);
    if (!s.fight_transition) return;
    // The cover fills the screen from its top left corner.
    s.fight_transition->halign = s.fight_transition->valign = 0;
    s.fight_transition->set_loop(false);
    s.fight_transition->manager->onComplete = [] {
        try {
            removeall();
            state().fademode = NONE;
            TutorialSwitches::reportevent("fadecomplete");
            callcompletion(0, false);
        } catch (const std::exception& e) {
            recover(e);
        }
    };
    s.fight_transition->manager->onMarker = [](const dyn::Value& name) {
        if (!name.isString() || name.asString() != "changescene") return;
        try {
            // Frozen here until combatfadein clears paused, so the cover stays up while the
            // completion changes the scene.
            state().fight_transition->paused = true;
            TutorialSwitches::reportevent("fightanimationfaded");
            callcompletion(0, false);
        } catch (const std::exception& e) {
            recover(e);
        }
    };
}

void FadeControl::combatfadeout(bool showsupertext, dyn::FunctionPtr f, Args a) {
    auto& s = state();
    // Stored before the check below, since skipfighttransition takes the completion from the
    // state.
    s.oncomplete = std::move(f);
    s.oncompletearg = std::move(a);
    // Without its animation (a headless run) the fight transition covers at once.
    if (!s.fight_transition) return skipfighttransition();
    s.fademode = COMBATOUT;
    if (s.fight_transition) {
        s.fight_transition->reset();
        // A transition left frozen at its marker starts again from the beginning.
        s.fight_transition->paused = false;
    }
    s.showsupertext = showsupertext;
}

void FadeControl::combatfadein(dyn::FunctionPtr f, Args a) {
    auto& s = state();
    if (!s.fight_transition) {
        s.oncomplete = std::move(f);
        s.oncompletearg = std::move(a);
        return skipfighttransition();
    }
    s.fademode = COMBATIN;
    if (s.fight_transition) s.fight_transition->paused = false;
    supertextfadeout();
    s.oncomplete = std::move(f);
    s.oncompletearg = std::move(a);
}

void FadeControl::skipfighttransition() {
    auto& s = state();
    s.fademode = NONE;
    // Emptied before the call, so a completion that starts the next transition can store its own
    // without having it wiped afterwards.
    const dyn::FunctionPtr f = std::exchange(s.oncomplete, nullptr);
    const Args a = std::exchange(s.oncompletearg, std::nullopt);
    if (f) calls(f, a);
}

// A light red: the title comes over the fade's dark cover, where the deep red read dim.
constexpr std::int32_t SUPERTEXT = 0xFF5A4A;

void FadeControl::supertextfadein() {
    auto& s = state();
    const std::string text = "[huge]" + MyLocale::translate("Super Enemy");
    if (!s.superenemytext) {
        s.superenemytext = std::make_shared<displayobjects::LumenkitTextField>(
            0, 0, text, SUPERTEXT, 1.0, MyLocale::state().headerfont);
        s.superenemytext->textalign = lumenkit::Text::LEFT;
    }
    auto& t = *s.superenemytext;
    t.set_text(text);
    t.skipclear = true;
    t.draw();
    // The clock starts here and the first rendersupertext follows at once, so the title begins
    // tiny instead of at full size.
    s.supertextstartms = nowms();
    rendersupertext();
}

// Grows with an overshoot over 0.4 s and spins two turns into place over 0.5 s, on real
// time, turning about the middle of its text.
void FadeControl::rendersupertext() {
    auto& s = state();
    auto& t = *s.superenemytext;
    t.x = StageSize::current().widthmid;
    t.y = t.height * 0.5 + StageSize::current().heightmid + 400;
    t.draw();
    auto* f = t.kitfield();
    if (!f) return;
    const auto bounds = f->textBounds();
    const double e = (nowms() - s.supertextstartms) / 1000.0;
    // The time is capped at the length of each easing, so the title keeps its final scale and
    // angle afterwards.
    const double scale = lumenkitaddons::Easing::easeOutBack(std::min(e, 0.4), 0, 1, 0.4);
    const double spin = lumenkitaddons::Easing::easeOutExpo(std::min(e, 0.5), 0, 1, 0.5);
    // 720 degrees in radians, which is 4 pi. With spin at 0 the text is turned by that much, with
    // spin at 1 it stands upright.
    const double R = PI * 720 / 180;
    f->setPivotX(bounds.width * 0.5f);
    f->setPivotY(bounds.height * 0.5f);
    f->setScale(static_cast<float>(scale));
    f->setRotation(static_cast<float>(R + (0 - R) * spin));
}

void FadeControl::supertextfadeout() {
    auto& s = state();
    if (!s.superenemytext) return;
    s.superenemytext->skipclear = false;
    s.superenemytext->dispose();
    // render starts a new title only while this pointer is null, so it is cleared for the next
    // fight.
    s.superenemytext.reset();
}
