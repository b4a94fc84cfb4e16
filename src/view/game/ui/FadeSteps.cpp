// The draw steps of the screen transitions: each covers the screen by t (0 uncovered, 1
// covered) with the pooled black pieces, placed on top of the screen.
#include <cmath>
#include <string>

#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "kit/display/Quad.h"
#include "game/state/StageSize.h"

namespace {

double W() { return StageSize::current().width; }
double H() { return StageSize::current().height; }

// Negative sizes are clamped to 0. The alpha is written on each call because the quads are shared
// between steps and keep what the last one set.
void show(const std::shared_ptr<kit::display::Quad>& q, double x, double y, double w, double h,
          double alpha = 1.0) {
    q->setPosition(static_cast<float>(x), static_cast<float>(y));
    q->setSize(static_cast<float>(std::max(w, 0.0)), static_cast<float>(std::max(h, 0.0)));
    q->setAlpha(static_cast<float>(alpha));
    Screen::addchild(q);
}

const std::shared_ptr<kit::display::Quad>& bar(int i) {
    return FadeControl::state().barfade[static_cast<std::size_t>(i)];
}

const std::shared_ptr<kit::display::Quad>& box(int i) {
    return FadeControl::state().boxcache[static_cast<std::size_t>(i)];
}

} // namespace

// The comparison goes through std::string so that it tests the text and not the pointers. Teeth
// are 75 high at a pitch of 150, leaving equal gaps.
void FadeControl::stripes(double edge, double lead, const char* image) {
    const auto& picture = std::string(image) == STRIPEIN ? state().stripein : state().stripeout;
    for (int i = 0; i < STRIPES; ++i) {
        const auto& q = state().stripefade[static_cast<std::size_t>(i)];
        if (picture) q->setTexture(picture);
        show(q, edge + lead, 150.0 * i, 100, 75);
    }
}

// At width 1920 and t = 0.25 the bar starts at x = 1440 and the teeth at 1340, so their 100 pixels
// end on its edge.
void FadeControl::barfade_in(double t) {
    show(bar(0), W() - W() * t, 0, W() * t, H());
    stripes(W() - W() * t, -100, STRIPEIN);
}

void FadeControl::barfade_out(double t) {
    show(bar(0), 0, 0, W() * t, H());
    stripes(W() * t, -50, STRIPEOUT);
}

// The extra 400 pixels let odd rows trail even ones and still finish: at width 1920 and t = 1,
// even rows span -400 to 1920 and odd rows 0 to 2320.
void FadeControl::realbarfade_in(double t) {
    const double w = (W() + 400) * t;
    for (int i = 0; i < 16; ++i)
        show(bar(i), i % 2 == 0 ? W() - w : (W() + 400) - w, i * H() / 16, w, H() / 16);
}

void FadeControl::realbarfade_out(double t) {
    const double w = (W() + 400) * t;
    for (int i = 0; i < 16; ++i) show(bar(i), i % 2 == 0 ? 0 : -400, i * H() / 16, w, H() / 16);
}

// Cells grow from their centres: with cw = 120, column 2 at t = 0.5 starts at x = 270 and is 60
// wide.
void FadeControl::weirdboxbarfade_in(double t) {
    const double cw = std::trunc(W() / 16), ch = std::trunc(H() / 10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 16; ++c)
            show(bar(c + 16 * r), c * cw + cw / 2 - t * cw / 2, r * ch + ch / 2 - t * ch / 2,
                 t * cw, t * ch);
}

// Box 0 is forced opaque because showcombatfadein leaves its own alpha on it.
void FadeControl::boxfade(double t) {
    const double hm = StageSize::current().heightmid, wm = StageSize::current().widthmid;
    show(box(0), 0, 0, W(), hm * t, 1.0);
    show(box(1), 0, H() - hm * t, W(), hm * t, box(1)->alpha());
    show(box(2), 0, 0, wm * t, H(), box(2)->alpha());
    show(box(3), W() - wm * t, 0, wm * t, H(), box(3)->alpha());
}

void FadeControl::showcombatfadein(double t) { show(box(0), 0, 0, W(), H(), t); }
