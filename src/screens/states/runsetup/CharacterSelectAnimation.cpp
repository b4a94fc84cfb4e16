// The change of character on the select screen: the signs fly out and back, the figure
// shrinks and the next one grows, and the camera pans to the finale door and back, whose
// own sign and figure come in on its backdrop.
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"
#include "states/runsetup/CharacterSelect.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Tweens = kit::tween::Tweens;
using Easing = lumenkitaddons::Easing;

// A camera key of its own, so the pan replaces only an earlier pan.
const std::shared_ptr<int>& camerakey() {
    static const auto key = std::make_shared<int>(0);
    return key;
}

Tweens::Spec spec(double seconds, Tweens::Curve curve, std::function<void()> complete = {}) {
    Tweens::Spec s;
    s.seconds = seconds;
    s.curve = curve;
    s.complete = std::move(complete);
    return s;
}

void tweeny(const CharacterSelect::AnimatedPtr& a, double to, double seconds, Tweens::Curve curve) {
    if (!a) return;
    auto* p = a.get();
    Tweens::shared().to(a, {{"y", [p] { return p->y; }, [p](double v) { p->y = v; }, to}},
                        spec(seconds, curve));
}

void tweenelement(CharacterSelect::SelectElement& e, double to, double seconds,
                  Tweens::Curve curve) {
    tweeny(e.animated, to, seconds, curve);
    tweeny(e.base, to, seconds, curve);
}

void tweenfigure(const CharacterSelect::FigurePtr& figure, double to, double seconds,
                 Tweens::Curve curve, std::function<void()> complete) {
    if (!figure) {
        if (complete) complete();
        return;
    }
    auto* f = figure.get();
    Tweens::shared().to(figure,
                        {{"scale", [f] { return CharacterSelect::figurescale(*f); },
                          [f](double v) { CharacterSelect::setfigurescale(*f, v); }, to}},
                        spec(seconds, curve, std::move(complete)));
}

// The episodes sign moves with a change from or to a character with a won episode, a locked
// one, or the finale's door, whose sign shows the party on the door's own backdrop.
bool episodesignmoves(std::int32_t i) {
    const CharacterSelect::State& s = CharacterSelect::state();
    const auto k = static_cast<std::size_t>(i);
    return s.episodesavailable && k < s.numepisodes.size() &&
           (s.numepisodes[k] > 0 || !s.charavailable[k] ||
            s.availablecharactertemplates[k]->name == "Backstage");
}

void rewind(CharacterSelect::SelectElement& e) {
    if (e.animated) e.animated->reset();
    e.animating = true;
}

} // namespace

double CharacterSelect::figurescale(displayobjects::ISprite& figure) {
    if (auto* a = dynamic_cast<displayobjects::AnimatedAESprite*>(&figure)) return a->__scale;
    return figure.get_scale();
}

void CharacterSelect::setfigurescale(displayobjects::ISprite& figure, double scale) {
    figure.set_scale(scale);
}

double CharacterSelect::fullscale(displayobjects::ISprite& figure) {
    return dynamic_cast<displayobjects::AnimatedAESprite*>(&figure) ? 0.75
                                                                    : Screen::get_scale4kto1080();
}

void CharacterSelect::changecurrentcharacter(std::int32_t i) {
    State& s = state();
    const auto k = static_cast<std::size_t>(i);
    if (i < 0 || k >= s.currentcharacters.size() || !s.currentcharacters[k]) return;
    if (s.currentcharacter) s.currentcharacter->remove();
    s.currentcharacter = s.currentcharacters[k];
    s.atfinaledoor = s.availablecharactertemplates[k]->name == "Backstage";
    camerapan(s.camerapanpercent);
}

void CharacterSelect::signsout(std::int32_t old, const std::function<void()>& then) {
    State& s = state();
    tweenelement(s.sign, SIGNAWAY, 0.1, &Easing::easeOutCubic);
    if (episodesignmoves(old)) tweenelement(s.tempsign, SIGNAWAY, 0.1, &Easing::easeOutCubic);
    tweenfigure(s.currentcharacter, 0, 0.2, &Easing::easeOutCubic, then);
}

void CharacterSelect::signsin(std::int32_t target) {
    State& s = state();
    const double s0 = s.currentcharacter ? figurescale(*s.currentcharacter) : 0;
    changecurrentcharacter(target);
    if (s.currentcharacter) setfigurescale(*s.currentcharacter, s0);
    tweenelement(s.sign, 0, 0.3, &Easing::easeInCubic);
    if (episodesignmoves(target)) tweenelement(s.tempsign, 0, 0.3, &Easing::easeInCubic);
    if (!s.currentcharacter) return;
    const bool animated = dynamic_cast<displayobjects::AnimatedAESprite*>(s.currentcharacter.get());
    tweenfigure(s.currentcharacter, fullscale(*s.currentcharacter), animated ? 0.2 : 0.4,
                &Easing::easeInCubic, {});
}

void CharacterSelect::startanimation(std::int32_t side, std::int32_t target) {
    State& s = state();
    if (target < 0) target = getnextcharacter(side);
    if (target == s.selectedcharacter || target < 0) return;
    const std::int32_t old = s.selectedcharacter;
    s.selectedcharacter = target;
    // The cursor glides to the new icon; a newer glide replaces a running one.
    Point* cursor = &s.charselectcursor;
    static const auto cursorkey = std::make_shared<int>(0);
    Tweens::shared().to(
        cursorkey,
        {{"x", [cursor] { return cursor->x; }, [cursor](double v) { cursor->x = v; },
          s.charselectpositions[static_cast<std::size_t>(target)].x}},
        spec(0.25, nullptr));
    rewind(s.sign);
    rewind(s.tempsign);
    s.tooltipsset = false;
    SelectElement& arrow = side == 0 ? s.leftarrow : s.rightarrow;
    rewind(arrow);
    if (arrow.animated) arrow.animated->paused = false;
    // The finale door's sign and figure come in on its backdrop as the camera pans to it.
    if (s.availablecharactertemplates[static_cast<std::size_t>(target)]->name == "Backstage")
        camerapanright(0.15);
    else if (s.camerapanpercent > 0)
        camerapanleft();
    signsout(old, [target] {
        // A later change replaced this one's figure tween: only the last choice comes in.
        if (state().selectedcharacter == target) signsin(target);
    });
}

double CharacterSelect::stagex() {
    const State& s = state();
    // The door's own sign and figure stand on the finale backdrop, a screen to the right.
    return -StageSize::current().width * s.camerapanpercent +
           (s.atfinaledoor ? StageSize::current().width : 0);
}

void CharacterSelect::camerapan(double p) {
    State& s = state();
    s.camerapanpercent = p;
    const double off = -StageSize::current().width * p;
    const double stage = stagex();
    if (s.finalebackground) s.finalebackground->x = StageSize::current().width + off;
    if (s.background) s.background->x = off;
    for (const auto& a : {s.sign.animated, s.sign.base})
        if (a) a->x = stage;
    for (const auto& a : {s.tempsign.animated, s.tempsign.base})
        if (a) a->x = StageSize::current().widthmid + stage + 240;
    if (!s.currentcharacter) return;
    if (auto* a = dynamic_cast<displayobjects::AnimatedAESprite*>(s.currentcharacter.get()))
        a->x = StageSize::current().widthmid + stage;
    else if (auto* l = dynamic_cast<displayobjects::LumenkitSprite*>(s.currentcharacter.get()))
        l->x = StageSize::current().widthmid + stage - l->get_width() / 2;
}

namespace {

void pan(double to, double delay) {
    auto spec = kit::tween::Tweens::Spec();
    spec.seconds = 1;
    spec.delay = delay;
    Tweens::shared().to(camerakey(),
                        {{"pan", [] { return CharacterSelect::state().camerapanpercent; },
                          [](double v) { CharacterSelect::camerapan(v); }, to}},
                        spec);
}

} // namespace

void CharacterSelect::camerapanleft() { pan(0, 0); }

void CharacterSelect::camerapanright(double delay) { pan(1, delay); }

} // namespace states
