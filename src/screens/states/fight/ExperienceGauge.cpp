/*
 * Draws the experience bar from pooled sprites: one track, and for each section an earned and a
 * missing sprite at the same index, of which draw shows one. The pools grow to the longest list
 * seen and shrink only in dispose.
 */
#include "states/fight/ExperienceGauge.h"

#include "displayobjects/sprites/LumenkitSprite.h"

namespace states {

namespace {

// The pieces' pictures: rounded bars of 120 by 60 whose middle stretches.
constexpr double GRIDX = 30, GRIDY = 14, GRIDWIDTH = 60, GRIDHEIGHT = 32;

void place(displayobjects::LumenkitSprite& s, double x, double y, double width, double height) {
    s.x = x;
    s.y = y;
    s.set_width(width);
    s.set_height(height);
    s.draw();
}

} // namespace

ExperienceGauge::~ExperienceGauge() { dispose(); }

ExperienceGauge::SpritePtr ExperienceGauge::make(const char* image) {
    auto s = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, image);
    // On a 120 by 60 picture this keeps 30 at each side and 14 at top and bottom unstretched, so
    // the rounded ends hold their shape.
    s->scale9grid(GRIDX, GRIDY, GRIDWIDTH, GRIDHEIGHT);
    return s;
}

void ExperienceGauge::draw(double x, double y, double width, double height,
                           const std::vector<Piece>& pieces) {
    if (!track) track = make("ui/combat/expbar_back");
    place(*track, x, y, width, height);
    // Both pools grow together, which keeps one index valid for either.
    while (earned.size() < pieces.size()) {
        earned.push_back(make("ui/combat/expsection_earned"));
        missing.push_back(make("ui/combat/expsection_missing"));
    }
    for (std::size_t i = 0; i < earned.size(); ++i) {
        // After ten pieces, a list of seven takes sections 7 to 9 off the stage but keeps their
        // sprites.
        if (i >= pieces.size()) {
            earned[i]->remove();
            missing[i]->remove();
            continue;
        }
        const Piece& p = pieces[i];
        (p.earned ? missing : earned)[i]->remove();
        place(*(p.earned ? earned : missing)[i], p.x, p.y, p.width, p.height);
    }
}

// Hides the bar only; the next draw reuses the same sprites.
void ExperienceGauge::remove() {
    if (track) track->remove();
    for (auto* pool : {&earned, &missing})
        for (const auto& s : *pool) s->remove();
}

void ExperienceGauge::dispose() {
    if (track) track->dispose();
    track.reset();
    for (auto* pool : {&earned, &missing}) {
        for (const auto& s : *pool) s->dispose();
        pool->clear();
    }
}

} // namespace states
