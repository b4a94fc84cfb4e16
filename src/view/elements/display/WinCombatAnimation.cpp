#include "elements/display/WinCombatAnimation.h"

#include <algorithm>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"
#include "game/art/Art.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "kit/display/TextField.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"

namespace elements {

namespace {

using displayobjects::AnimatedAESprite;
using displayobjects::LumenkitTextField;
using displayobjects::Print;

constexpr int NUMBERCOLOUR = 0xFDF531;
// High on the wall: the ribbon, its coin and its star all above the fight wall's torches,
// which the ribbon cut through at their flames.
constexpr double BANNERY = -720;
// The counts read at a glance from the corners: larger than the font's own size, each on a
// framed plate reaching back under its coin or star. The banner's art hangs the coin and the
// star at a tenth of its width from either end, their middles this far under its top, with
// these radii; the counts start a gap right of them.
const std::string COUNTSIZE = "[150%]";
constexpr double ARTLEFT = 120, ARTWIDTH = 3600, MEDALLIONY = 1256, COINRADIUS = 54,
                 STARRADIUS = 65, COUNTGAP = 16;
// The count's line, printed from this height, stands level with the medallion's middle.
constexpr double COUNTY = 1230;
constexpr double COINX = ARTLEFT + ARTWIDTH * 0.1, STARX = ARTLEFT + ARTWIDTH * 0.9;
// The plate: a margin round the medallion and the count, every plate one width, the room of
// a three-digit count, so that "x1" and "x100" are chips of one size on every win; the count
// starts beside the medallion, not stranded in the room's middle.
constexpr double PLATEMARGIN = 27, PLATEHEIGHT = 156;
const std::string WIDESTCOUNT = "x000";
// A tied plate ends this far short of the panel's frame, its rounded end whole: tucked
// under the frame it looked cut off.
constexpr double ASIDE = 30;

WinCombatAnimation::Sprite part(const char* name) {
    return AnimatedAESprite::loadFromJSON(
        std::string("data/graphics/ui/win_combat/") + name + ".json", Art::getwincombatatlas());
}

void withmanager(const WinCombatAnimation::Sprite& s,
                 const std::function<void(utils::AEAnimationManager&)>& f) {
    if (s && s->manager) f(*s->manager);
}

double backin(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeInBack(t, b, c, d);
}

// The number's text field: its alpha is what each draw shows, its kit field's scale is kept.
// Both tweens are the field's, so stopping the field stops both.
void pop(Print& text, bool in) {
    const auto field = text.textfield;
    if (!field || !field->kitfield()) return;
    std::weak_ptr<kit::display::TextField> kit = field->textfield;
    if (in) field->kitfield()->setVisible(true);
    const double to = in ? 1 : 0;
    const std::shared_ptr<const void> key = field;
    kit::tween::Tweens::Spec grow;
    grow.seconds = 0.15;
    grow.curve = backin;
    const auto scale = [kit] {
        const auto k = kit.lock();
        return k ? k->scaleX() : 0.0;
    };
    const auto setscale = [kit](double v) {
        if (const auto k = kit.lock()) k->setScale(static_cast<float>(v));
    };
    kit::tween::Tweens::shared().to(key, {{"scale", scale, setscale, to}}, grow);
    kit::tween::Tweens::Spec fade = grow;
    fade.seconds = 0.04;
    fade.delay = 0.05;
    LumenkitTextField* f = field.get();
    kit::tween::Tweens::shared().to(
        key, {{"alpha", [f] { return f->alpha; }, [f](double v) { f->alpha = v; }, to}}, fade);
}

} // namespace

WinCombatAnimation::WinCombatAnimation() {
    winintro = part("intro");
    winloop = part("loop");
    winoutro = part("outro");
    for (const auto& s : {winintro, winoutro}) {
        if (!s) continue;
        s->paused = true;
        s->set_loop(false);
    }
    if (winoutro) winoutro->speedFactor = 1.5;
    for (const auto& s : {winintro, winloop, winoutro})
        if (s) s->y = BANNERY;
    coinstext = std::make_shared<Print>();
    exptext = std::make_shared<Print>();
    for (auto* plate : {&coinsplate, &expplate}) {
        *plate = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/titleplate");
        (*plate)->scale9grid(20, 10, 260, 20);
    }
}

WinCombatAnimation::~WinCombatAnimation() { dispose(); }

void WinCombatAnimation::show(std::int32_t coins, std::int32_t exp, Callback callback) {
    withmanager(winintro, [this, callback](utils::AEAnimationManager& m) {
        m.onComplete = [this, callback] {
            state = LOOP;
            if (callback) callback();
        };
    });
    for (const auto& s : {winintro, winoutro})
        withmanager(s, [this](utils::AEAnimationManager& m) {
            m.onMarker = [this](const dyn::Value& v) { onwinmarker(dyn::Std::string(v)); };
        });
    state = INTRO;
    if (winintro) winintro->paused = false;
    lumenkit::Text::align() = lumenkit::Text::LEFT;
    const auto& l = MyLocale::state();
    for (const auto& font : {l.gamefontdouble, l.gamefont})
        if (font) font->change();
    printnumber(*coinstext, COINX + COINRADIUS + COUNTGAP, coins);
    printnumber(*exptext, STARX + STARRADIUS + COUNTGAP, exp);
}

void WinCombatAnimation::printnumber(Print& text, double x, std::int32_t value) {
    const double y = (winintro ? winintro->y : BANNERY) + COUNTY;
    text.internalprint(x, y, COUNTSIZE + "x" + std::to_string(value), NUMBERCOLOUR, 1.0,
                       MyLocale::state().gamefontdouble, lumenkit::Text::LEFT);
    text.draw();
    auto& field = *text.textfield;
    field.alpha = 0;
    if (kit::display::TextField* kit = field.kitfield()) {
        kit->setVisible(false);
        kit->setAlpha(0);
        kit->setPivotX(static_cast<float>(field.width * 0.5));
        kit->setPivotY(static_cast<float>(field.height * 0.5));
        kit->setScale(0);
        // The pivot moves the drawn line left by half its width: move the field back, so the
        // count starts where it was printed, beside the coin and not under it.
        field.x += field.width * 0.5;
    }
}

void WinCombatAnimation::onwinmarker(const std::string& name) {
    if (name == "coin_in" || name == "coin_out")
        pop(*coinstext, name == "coin_in");
    else if (name == "star_in" || name == "star_out")
        pop(*exptext, name == "star_in");
}

void WinCombatAnimation::tieto(double left, double right) {
    panelleft = left;
    panelright = right;
}

void WinCombatAnimation::hide(Callback callback) {
    state = OUTRO;
    if (!winoutro) return endoutro(callback);
    winoutro->paused = false;
    withmanager(winoutro, [this, callback](utils::AEAnimationManager& m) {
        m.onComplete = [this, callback] { endoutro(callback); };
    });
}

void WinCombatAnimation::endoutro(const Callback& callback) {
    for (const auto& text : {coinstext, exptext})
        if (text && text->textfield) kit::tween::Tweens::shared().stop(text->textfield.get());
    // The callback may replace the handler that holds it.
    const Callback keep = callback;
    if (keep) keep();
    for (const auto& s : {winintro, winloop, winoutro})
        if (s) s->reset();
    for (const auto& s : {winintro, winoutro})
        if (s) s->paused = true;
    state = HIDDEN;
}

AnimatedAESprite* WinCombatAnimation::current() const {
    switch (state) {
    case INTRO: return winintro.get();
    case LOOP: return winloop.get();
    case OUTRO: return winoutro.get();
    default: return nullptr;
    }
}

void WinCombatAnimation::update() {
    // The completion handlers run inside and change the state: hold the part played.
    const Sprite parts[] = {winintro, winloop, winoutro};
    if (state >= INTRO && state <= OUTRO && parts[state]) parts[state]->update();
}

void WinCombatAnimation::draw() {
    AnimatedAESprite* shown = current();
    for (const auto& s : {winintro, winloop, winoutro})
        if (s && s.get() != shown) s->remove();
    if (panelright > panelleft)
        drawtied();
    else
        drawuntied();
    if (shown) shown->draw();
    for (const auto& text : {exptext, coinstext}) {
        if (!text) continue;
        if (state == HIDDEN)
            text->remove();
        else
            text->draw();
    }
}

double WinCombatAnimation::widestcount() const {
    double count = Symbol::width(COUNTSIZE + WIDESTCOUNT, MyLocale::state().gamefontdouble);
    for (const auto& text : {coinstext, exptext})
        if (text && text->textfield) count = std::max(count, text->textfield->width);
    return count;
}

// Each count starts a gap right of its medallion.
void WinCombatAnimation::drawuntied() {
    const double width = 2 * PLATEMARGIN + 2 * STARRADIUS + COUNTGAP + widestcount();
    const auto plate = [&](const Plate& p, const std::shared_ptr<Print>& text, double left) {
        const double half = text && text->textfield ? text->textfield->width / 2 : 0;
        drawplate(p, text, left - PLATEMARGIN, width, left + 2 * STARRADIUS + COUNTGAP + half);
    };
    plate(coinsplate, coinstext, COINX - COINRADIUS);
    plate(expplate, exptext, STARX - STARRADIUS);
}

// Each plate wraps its medallion and its count, a margin round both, the count a gap beside
// its medallion toward the panel, as the status bar's counts stand by their icons; a count too
// wide for the room ends its plate just short of the panel's side, whole. Plates stretched to
// the panel's side stood half empty beside a short count.
void WinCombatAnimation::drawtied() {
    const double left = panelleft - ASIDE, right = panelright + ASIDE;
    const auto half = [](const std::shared_ptr<Print>& text) {
        return text && text->textfield ? text->textfield->width / 2 : 0.0;
    };
    const auto snug = [&](const std::shared_ptr<Print>& text, double radius) {
        return 2 * PLATEMARGIN + 2 * radius + COUNTGAP + 2 * half(text);
    };
    const double coinleft = COINX - COINRADIUS - PLATEMARGIN;
    const double starright = STARX + STARRADIUS + PLATEMARGIN;
    const double coinwidth = std::min(snug(coinstext, COINRADIUS), left - coinleft);
    const double starwidth = std::min(snug(exptext, STARRADIUS), starright - right);
    drawplate(coinsplate, coinstext, coinleft, coinwidth,
              COINX + COINRADIUS + COUNTGAP + half(coinstext));
    drawplate(expplate, exptext, starright - starwidth, starwidth,
              STARX - STARRADIUS - COUNTGAP - half(exptext));
}

void WinCombatAnimation::drawplate(const Plate& plate, const std::shared_ptr<Print>& text,
                                   double left, double width, double mid) {
    if (!plate) return;
    const auto field = text ? text->textfield : nullptr;
    if (state == HIDDEN || !field || field->alpha <= 0) {
        plate->remove();
        return;
    }
    const double banner = winintro ? winintro->y : BANNERY;
    plate->x = left;
    plate->y = banner + MEDALLIONY - PLATEHEIGHT / 2;
    plate->set_width(width);
    plate->set_height(PLATEHEIGHT);
    plate->set_alpha(field->alpha);
    plate->draw();
    // The count is drawn about its own middle, the pop's pivot.
    field->x = mid;
}

void WinCombatAnimation::remove() {
    for (const auto& s : {winintro, winloop, winoutro})
        if (s) s->remove();
    for (const auto& plate : {coinsplate, expplate})
        if (plate) plate->remove();
    for (const auto& text : {coinstext, exptext})
        if (text) text->remove();
}

void WinCombatAnimation::dispose() {
    for (const auto& s : {winintro, winloop, winoutro})
        if (s) s->dispose();
    for (const auto& plate : {coinsplate, expplate})
        if (plate) plate->dispose();
    for (const auto& text : {coinstext, exptext})
        if (text) text->dispose();
}

namespace {

WinCombatAnimation::Callback scriptcallback(const dyn::Value& fn) {
    if (fn.isNull()) return nullptr;
    return [fn] { dyn::Reflect::call(fn, {}); };
}

} // namespace

const dyn::Class& WinCombatAnimation::reflection() {
    using T = WinCombatAnimation;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("elements.WinCombatAnimation")
            .constructor<>()
            .field("winintro", &T::winintro)
            .field("winloop", &T::winloop)
            .field("winoutro", &T::winoutro)
            .field("coinstext", &T::coinstext)
            .field("exptext", &T::exptext)
            .field("state", &T::state)
            .method("show", [](T& w, std::int32_t coins, std::int32_t exp,
                               dyn::Value fn) { w.show(coins, exp, scriptcallback(fn)); })
            .defaults({{}, {}, {}})
            .method("hide", [](T& w, dyn::Value fn) { w.hide(scriptcallback(fn)); })
            .defaults({{}})
            .method("onwinmarker", &T::onwinmarker)
            .method("update", &T::update)
            .method("draw", &T::draw)
            .method("remove", &T::remove)
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

} // namespace elements
