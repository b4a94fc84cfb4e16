#include "states/options/EditorRiser.h"

#include <algorithm>
#include <cmath>

#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"

namespace states {

EditorRiser::Offsets EditorRiser::fit(elements::Fighter& f, double centre, double feet,
                                      Offsets fallback) {
    if (f.drawnwidth <= 0 || f.drawnheight <= 0) return fallback;
    // Fitted again each frame from the box as it stands: a fitted figure grows by one.
    if (!elements::FighterView::growbody(
            f, std::min(HEIGHT / f.drawnheight, MOSTWIDTH / f.drawnwidth)))
        return fallback;
    return {std::floor(centre - f.x - f.graphicxoff - f.drawnleft - f.drawnwidth / 2),
            std::ceil(feet - f.y - f.graphicyoff - f.drawntop - f.drawnheight)};
}

} // namespace states
