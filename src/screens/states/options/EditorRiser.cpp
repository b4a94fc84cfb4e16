#include "states/options/EditorRiser.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "elements/display/FighterMotions.h"
#include "elements/fighter/Fighter.h"

namespace states {

EditorRiser::Offsets EditorRiser::fit(elements::Fighter& f, double centre, double feet,
                                      Offsets fallback) {
    auto* body = dynamic_cast<displayobjects::AnimatedAESprite*>(f.graphic.get());
    if (!body || f.drawnwidth <= 0 || f.drawnheight <= 0) return fallback;
    // Fitted again each frame from the box as it stands: a fitted figure grows by one.
    const double grow = std::min(HEIGHT / f.drawnheight, MOSTWIDTH / f.drawnwidth);
    if (std::abs(grow - 1) > 1e-3) {
        body->set_scale(body->get_rawscale() * grow);
        if (f.motions) f.motions->set_scale(body->get_rawscale());
        f.drawnleft *= grow;
        f.drawntop *= grow;
        f.drawnwidth *= grow;
        f.drawnheight *= grow;
    }
    return {std::floor(centre - f.x - f.graphicxoff - f.drawnleft - f.drawnwidth / 2),
            std::ceil(feet - f.y - f.graphicyoff - f.drawntop - f.drawnheight)};
}

} // namespace states
