#include "elements/display/InnateView.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/Innate.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// The strip's top and height and its line's top (its field's, the font's leading over its
// letters) from the fighter's trait place: slim round
// its line, so that the plates under it (the foe's moves, the host's health) keep a gap, and
// a margin down from the window's top, which it touched.
constexpr double STRIPTOP = 19, STRIPHEIGHT = 60, LINETOP = 10;

} // namespace

void InnateView::show(Fighter& fighter, displayobjects::LumenkitSprite& box,
                      displayobjects::Print& printer) {
    if (fighter.innate.empty()) return;
    box.x = -888;
    // The strip holds its line whole, a little below the window's top, where it pressed
    // against the edge; it ends above the enemy's plate and the moves box under it.
    box.y = fighter.innateypos + STRIPTOP;
    box.set_height(STRIPHEIGHT);
    if (fighter.innatetriggered <= 0) {
        box.set_alpha(0.8);
    } else {
        box.set_alpha(0.8 + std::min(fighter.innatetriggered, 0.2));
        fighter.innatetriggered -= Game::state().deltatime * BuildConfig::state().speed;
    }
    box.draw();
    printer.no_translate(StageSize::current().widthmid, fighter.innateypos + LINETOP,
                         "[115%]" + Innate::innatetext(fighter), 0xFFFFFF, 1.0,
                         MyLocale::state().readablefont, lumenkit::Text::CENTER);
    printer.draw();
}

} // namespace elements
