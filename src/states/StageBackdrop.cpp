/*
 * Shows a two-frame stage picture under a half-transparent black box. make creates both, fitscreen
 * sizes the picture, and dispose drops them; every later step skips a missing piece.
 */
#include "states/StageBackdrop.h"

#include "displayobjects/FillRect.h"
#include "displayobjects/LumenkitSprite.h"
#include "game/art/Art.h"
#include "game/ui/Screen.h"
#include "lumenkit/Core.h"

namespace states {

void StageBackdrop::make() {
    background = Art::gettwoframebackground("spotlightstage");
    alphabox = std::make_shared<displayobjects::FillRect>();
}

void StageBackdrop::draw() {
    if (background) {
        // The frame follows the global timer, so no animation position is kept here.
        background->set_frame(frameat(lumenkit::Core::gettimer()));
        background->draw();
    }
    if (!alphabox) return;
    const auto& s = Screen::state();
    // The box takes the screen size at each draw, so fitscreen leaves it out.
    alphabox->show(0, 0, s.width, s.height, 0x000000, 0.5);
    alphabox->draw();
}

void StageBackdrop::dispose() {
    if (background) background->dispose();
    if (alphabox) alphabox->dispose();
    // Emptied pointers turn a second dispose or a late draw into a no-op.
    background.reset();
    alphabox.reset();
}

void StageBackdrop::fitscreen() {
    if (!background) return;
    const auto& s = Screen::state();
    background->x = -s.widthmid;
    background->y = -s.heightmid;
    background->set_width(s.width);
    background->set_height(s.height);
}

} // namespace states
