/*
 * Turns a named animation into a queued list of commands, and carries a command out on the die
 * when it is run. animate looks up a recipe, copies its steps into a new Animation and appends
 * that to the die's queue. runcommand is the other end: it picks a field write or a helper by the
 * command's name, and several helpers start tweens. The tweens divide their seconds by one shared
 * speed setting, and their completion callbacks hold the die weakly. The die must be owned by a
 * shared pointer, since animate and the tween helpers call shared_from_this.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "audio/AudioControl.h"
#include "elements/dice/Dice.h"
#include "elements/dice/DiceViewHooks.h"
#include "elements/motion/FieldSlide.h"
#include "elements/motion/StageEffects.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/state/FrontEndHooks.h"
#include "game/state/Game.h"
#include "kit/sys/StringFalsePositive.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Gfx.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using Command = Animation::Command;

// One step of a recipe: a command, or a wait when the name is empty.
struct Step {
    const char* name;
    const char* text = "";
    // The meaning depends on the command: a shake reads a and b as offsets, an overlay reads a and
    // b as offsets, c as its animation time and d as its alpha, and a wait reads a as seconds.
    double a = 0, b = 0, c = 0, d = 0;
    bool translated = false; // text is a word to translate, then suffixed
    const char* suffix = "";
};

const Step sound(const char* e) { return {"soundevent", e}; }
const Step flash01{"flash", "", 0.1};
const Step shakeup{"shake", "", 0, -4};
// The empty name is what makes this a wait; animate adds 0.08 to the delay instead of a command.
const Step wait008{"", "", 0.08};
const Step fireoverlay{"overlaytile", "fire", -30, -141, 0.02, 0.01};
const Step iceonce{"overlaytileonce", "ice", -150, -126, 0.01, 0.01};
// The colour travels as a double in a, which holds 0xFF9999 exactly, and runcommand casts it back
// to an int.
Step text(const char* word, const char* suffix, double colour) {
    return {"textparticle", word, colour, 0, 0, 0, true, suffix};
}
Step named(const char* n, const char* t, double a = 0) { return {n, t, a}; }
Step plain(const char* n) { return {n}; }

// Built once, on the first call. The steps are added in the order written here. The robot recipes
// have no reducestat step, so they leave the owner's statuses alone, while fire, lock, ice and
// their alternate forms each use up one of the matching status.
const std::map<std::string, std::vector<Step>>& recipes() {
    static const std::map<std::string, std::vector<Step>> r{
        {"burnfrozen",
         {sound("_diceburn"),
          flash01,
          shakeup,
          {"textparticle", "Burn Freeze!", 0xFFFFFF},
          fireoverlay,
          named("changetovalue", "", 1),
          named("reducestat", "fire"),
          named("reducestat", "ice"),
          named("applyvariable", "fire"),
          plain("unlock")}},
        {"lock",
         {sound("_lock"), flash01, shakeup, text("Locked", "!", 0xFFFFFF),
          named("reducestat", "lock"), named("applyvariable", "lock")}},
        {"alternate_lock",
         {sound("_lock"), flash01, shakeup, text("Locked", "?!", 0xFFFFFF),
          named("reducestat", "alternate_lock"), named("applyvariable", "alternate_lock")}},
        {"alternate_fire",
         {sound("_diceburn"),
          flash01,
          shakeup,
          text("Burn", "?!", 0xFF9999),
          {"overlaytile", "alternate_fire", -30, -141, 0.02, 0.01},
          named("reducestat", "alternate_fire"),
          named("applyvariable", "alternate_fire")}},
        {"fire",
         {sound("_diceburn"), flash01, shakeup, text("Burn", "!", 0xFF9999), fireoverlay,
          named("reducestat", "fire"), named("applyvariable", "fire")}},
        {"disappear", {shakeup, named("applyvariable", "destroy")}},
        {"flash", {flash01}},
        {"snap", {flash01}},
        {"flashshake", {flash01, shakeup}},
        {"robotfrozen", {sound("_dicefreeze"), iceonce}},
        {"robotburn", {sound("_diceburn"), fireoverlay, named("applyvariable", "fire")}},
        {"robotalternateburn",
         {sound("_diceburn"), fireoverlay, named("applyvariable", "alternate_fire")}},
        {"robotalternateice",
         {sound("_dicefreeze"), iceonce, shakeup, wait008, plain("nudge"),
          named("applyvariable", "alternate_ice")}},
        {"robotalternatelock",
         {sound("_lock"), flash01, shakeup, wait008, text("Locked", "?!", 0xFFFFFF),
          named("applyvariable", "alternate_lock")}},
        {"ice",
         {sound("_dicefreeze"), iceonce, text("Frozen", "!", 0xB2DCEF), shakeup, wait008,
          named("changetovalue", "", 1), named("reducestat", "ice"), plain("unlock")}},
        {"alternate_ice",
         {iceonce, text("Frozen", "!", 0xB2DCEF), shakeup, wait008, plain("nudge"),
          named("reducestat", "alternate_ice")}},
    };
    return r;
}

// A zero or negative setting counts as 1, so the divisions by it stay finite and positive. At
// speed 2 the shake's 0.08 seconds become 0.04.
double speed() {
    const double s = BuildConfig::state().speed;
    return s > 0 ? s : 1.0;
}

double expoin(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeInExpo(t, b, c, d);
}

// The back curve first pulls slightly the opposite way, then speeds towards its target.
double backin(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeInBack(t, b, c, d);
}

} // namespace

// An unknown name is no error: the animation is queued before the lookup, so it stays in the queue
// with its delay, if any, and no commands.
void Dice::animate(const std::string& name, double delay) {
    auto a = std::make_shared<Animation>();
    a->applytodice(std::static_pointer_cast<Dice>(shared_from_this()));
    animation.push_back(a);
    // Added ahead of the recipe's steps, so the delay holds back the whole recipe and not just its
    // first command.
    if (delay > 0) a->adddelay(delay);
    auto found = recipes().find(name);
    if (found == recipes().end()) return;
    for (const Step& s : found->second) {
        if (!*s.name) {
            a->adddelay(s.a);
            continue;
        }
        // Only the bare word is translated and the suffix is joined on afterwards, so "Locked"
        // serves both "Locked!" and "Locked?!". Other texts, such as overlay and status names,
        // must pass through unchanged because they are keys.
        const std::string t = s.translated ? MyLocale::translate(s.text) + s.suffix : s.text;
        a->addcommand(s.name, t, s.a, s.b, s.c, s.d);
    }
}

// Jumps to the offset at once, then tweens it back to 0. An axis given as 0 is left out, so
// shakeup (0, -4) moves shakey alone and does not disturb a shakex still on its way back.
void Dice::shake(double dx, double dy) {
    std::vector<kit::tween::Tweens::Property> back;
    if (dx != 0) {
        shakex = dx;
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        back.push_back({"shakex", [this] { return shakex; }, [this](double v) { shakex = v; }, 0});
        KIT_STRING_FALSE_POSITIVE_END
    }
    if (dy != 0) {
        shakey = dy;
        KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
        back.push_back({"shakey", [this] { return shakey; }, [this](double v) { shakey = v; }, 0});
        KIT_STRING_FALSE_POSITIVE_END
    }
    // With both offsets zero there is nothing to bring back, so no tween is started.
    if (back.empty()) return;
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.08 / speed();
    kit::tween::Tweens::shared().to(shared_from_this(), std::move(back), std::move(spec));
}

void Dice::overlay(const Command& c, bool repeat) {
    set_showoverlayimage(true);
    overlayimage = c.text;
    if (const auto& hook = DiceViewHooks::current().loadoverlay) hook(*this, c.text);
    overlayimage_xoff = c.a;
    overlayimage_yoff = c.b;
    overlayimage_animate = c.c;
    // The same time goes into both fields, and the frame restarts at 0, so a new overlay does not
    // carry on from the timing or frame of the one before.
    overlayimage_animatetime = c.c;
    overlayimage_alpha = c.d;
    overlayimage_frame = 0;
    overlayimage_repeat = repeat;
}

// Does nothing without an owning fighter, and checks for a count above zero first, so a status
// that has already run out is not lowered again.
void Dice::reducestat(const std::string& status) {
    const auto o = ownerfighter();
    if (o && o->statusvalue(status) > 0) o->decrementstatus(status);
}

// The words are the recipes' own, not field names: "alternate_lock" sets priority rather than
// locked, and "destroy" sets no flag but plays the sound, shows smoke if a hook is set and
// consumes the die.
void Dice::applyvariable(const std::string& what) {
    if (what == "fire")
        burn = true;
    else if (what == "alternate_fire")
        alternateburn = true;
    else if (what == "lock")
        locked = true;
    else if (what == "alternate_lock")
        priority = true;
    else if (what == "destroy") {
        audio::AudioControl::play("vanish_applied_to_dice");
        if (const auto& smoke = FrontEndHooks::current().showfastsmoke) smoke(x + 250, y + 300);
        veryfastconsumedice();
    }
}

// The names must match those in the recipes exactly; a name with no branch here is ignored.
// changetovalue and nudge alter basevalue and leave the modifier alone. nudge stops at 1, so a 4
// becomes 3 and a 1 stays 1.
void Dice::runcommand(const Command& c) {
    if (c.name == "flash")
        flash = c.a;
    else if (c.name == "shake")
        shake(c.a, c.b);
    else if (c.name == "textparticle")
        StageEffects::hoptext(x + 120, y - 90, c.text, static_cast<int>(c.a));
    else if (c.name == "overlaytile" || c.name == "overlaytileonce")
        overlay(c, c.name == "overlaytile");
    else if (c.name == "changetovalue")
        basevalue = static_cast<std::int32_t>(c.a);
    else if (c.name == "nudge")
        basevalue = std::max(1, basevalue - 1);
    else if (c.name == "reducestat")
        reducestat(c.text);
    else if (c.name == "applyvariable")
        applyvariable(c.text);
    else if (c.name == "unlock")
        frozen = false;
    else if (c.name == "alphafadein" || c.name == "alphafadeout")
        tweenalpha(c.name == "alphafadein" ? 1 : 0.0001);
    else if (c.name == "alphaimage")
        fadeoverlay(c);
    else if (c.name == "destroy")
        destroybelow();
    else if (c.name == "splitdice")
        splitdice();
}

void Dice::tweenalpha(double to) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.25 / speed();
    spec.curve = &expoin;
    kit::tween::Tweens::shared().to(
        shared_from_this(), {FieldSlide::property("dicealpha", dicealpha, to)}, std::move(spec));
}

// A still picture over the die that fades away; the overlay goes once it has.
void Dice::fadeoverlay(const Command& c) {
    set_showoverlayimage(true);
    overlayimage = c.text;
    overlayimage_xoff = c.a;
    overlayimage_yoff = c.b;
    overlayimage_alpha = 0.7;
    // Zero here, unlike in overlay, because this picture is still: only its alpha changes, from
    // 0.7 down to 0.
    overlayimage_animate = 0;
    kit::tween::Tweens::Spec spec;
    spec.seconds = c.c / speed();
    spec.curve = &expoin;
    // Held weakly so the waiting callback does not itself keep the die alive; if the die is gone
    // by then, the callback does nothing.
    std::weak_ptr<Dice> me = std::static_pointer_cast<Dice>(shared_from_this());
    spec.complete = [me] {
        if (auto d = me.lock()) d->set_showoverlayimage(false);
    };
    kit::tween::Tweens::shared().to(
        shared_from_this(), {FieldSlide::property("overlayimage_alpha", overlayimage_alpha, 0)},
        std::move(spec));
}

// Falls below the screen's bottom edge, then is spent.
void Dice::destroybelow() { drop(StageSize::current().height + 100); }

void Dice::drop(double to) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.3 / speed();
    spec.curve = &backin;
    std::weak_ptr<Dice> me = std::static_pointer_cast<Dice>(shared_from_this());
    spec.complete = [me] {
        if (auto d = me.lock()) {
            // Cleared before the die is consumed, so consumedice finds it no longer in a lerp.
            d->inlerp = false;
            d->consumedice();
        }
    };
    // x is tweened to the value it already has, so the die moves straight up or down.
    kit::tween::Tweens::shared().to(
        shared_from_this(), {FieldSlide::property("x", x, x), FieldSlide::property("y", y, to)},
        std::move(spec));
}

// Two new dice for the active fighter share the face; this one leaves the way they came.
void Dice::splitdice() {
    // Copied out because the delayed call must not depend on this die, which drops away in the
    // meantime: at speed 1 the drop takes 0.3 seconds and the call comes after 0.5. The modifier
    // is not part of what is split.
    const std::int32_t v = basevalue;
    Game::delaycall(
        [v] {
            const std::vector<std::int32_t> parts = Game::split(v, 2, true);
            // Looked up when the call fires, not when the die splits; with no active fighter then,
            // no dice are made.
            const auto f = Game::activefighter();
            if (!f) return;
            const bool player = f == Game::get_player();
            for (std::int32_t part : parts) {
                auto made = f->rolldice(1, player ? lumenkit::Gfx::BOTTOM : lumenkit::Gfx::TOP);
                // A roll that yields no die is skipped, and its part is lost; front() on an empty
                // list would be undefined.
                if (made.empty()) continue;
                made.front()->basevalue = part;
                // The roll pools its dice already; a second entry would be a die twice.
                auto& pool = f->dicepool;
                if (std::find(pool.begin(), pool.end(), made.front()) == pool.end())
                    pool.push_back(made.front());
            }
        },
        0.5 / speed());
    // The player's die leaves past the bottom edge; for another fighter, or none, it goes up to
    // -500.
    const auto f = Game::getactivefighter();
    drop(f && f == Game::get_player() ? StageSize::current().height + 100 : -500);
}

} // namespace elements
