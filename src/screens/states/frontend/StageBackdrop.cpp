/*
 * Draws a two-frame stage picture chosen by the clock, then a half-transparent black layer over
 * it. Call make before draw; after dispose both pointers are empty and draw does nothing.
 */
#include "states/frontend/StageBackdrop.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "game/art/Art.h"
#include "lumenkit/Core.h"
#include "game/state/StageSize.h"

namespace states {

void StageBackdrop::make() {
    background = Art::gettwoframebackground("spotlightstage");
    alphabox = std::make_shared<displayobjects::FillRect>();
}

void StageBackdrop::draw() {
    if (background) {
        // A timer reading of 1450 leaves 250 in its cycle and gives frame 1; 1000 leaves 400 and
        // gives frame 0.
        background->set_frame(frameat(lumenkit::Core::gettimer()));
        background->draw();
    }
    if (!alphabox) return;
    alphabox->show(0, 0, StageSize::current().width, StageSize::current().height, 0x000000, 0.5);
    alphabox->draw();
}

void StageBackdrop::dispose() {
    if (background) background->dispose();
    if (alphabox) alphabox->dispose();
    background.reset();
    alphabox.reset();
}

// Only the picture needs refitting, as draw passes the current stage size to the dimming layer.
void StageBackdrop::fitscreen() {
    if (!background) return;
    background->x = -StageSize::current().widthmid;
    background->y = -StageSize::current().heightmid;
    background->set_width(StageSize::current().width);
    background->set_height(StageSize::current().height);
}

} // namespace states
