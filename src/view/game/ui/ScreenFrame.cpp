// The logical screen's end of frame and its caches, kept apart from the stage and the
// alignment: the widgets these draw and clear add themselves to that stage.
#include "game/ui/Screen.h"

#include "displayobjects/widgets/LumenkitTextField.h"
#include "game/art/Art.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/ScreenOverlays.h"
#include "kit/display/Stage.h"
#include "lumenkit/Text.h"

namespace {
constexpr int CHEATNOTEMARGIN = 30, CHEATNOTEBOTTOM = 84;
} // namespace

void Screen::onContextCreated() {
    Gui::emptycache();
    displayobjects::LumenkitTextField::clearcache();
}

bool Screen::changed() { return Gui::hotchanged() || FadeControl::state().fademode != 0; }

void Screen::endrender() {
    auto& s = state();
    const auto& overlays = ScreenOverlays::current();
    const bool overlayabovefade = TutorialSwitches::state().debug_showtextboxesabovefade;
    updateeffects();
    align(0, 0);
    if (!overlayabovefade && overlays.updatetutorial) overlays.updatetutorial();
    if (overlays.updatecutscene) overlays.updatecutscene();
    FadeControl::update();
    FadeControl::render();
    // In the bottom right corner, in the readable face: centred 120 above the bottom the small
    // face's 8-pixel line lay across the map's and the scorecard's buttons.
    if (Game::ui().cheatsactive) {
        const auto& l = MyLocale::state();
        Art::gettextfield().drawtranslate(
            StageSize::current().width - CHEATNOTEMARGIN,
            StageSize::current().height - CHEATNOTEBOTTOM, "(modding cheats are active)", 0xFFFFFF,
            1.0, l.readablefont ? l.readablefont : l.gamefontsmall, lumenkit::Text::RIGHT);
    }
    if (overlayabovefade && overlays.updatetutorial) overlays.updatetutorial();
    if (overlays.endoptionsframe) overlays.endoptionsframe();
    Gui::drawnow();
    if (s.stage && BuildConfig::state().show_starlingfps) s.stage->setShowStats(true);
    if (s.screenshotQueued) writescreenshot();
}
