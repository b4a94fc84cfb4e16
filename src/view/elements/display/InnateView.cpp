#include "elements/display/InnateView.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/Innate.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// The strip's top and height and its line's top (its field's, the font's leading over its
// letters) from the fighter's trait place: slim round
// its line, so that the plates under it (the foe's moves, the host's health) keep a gap, and
// a margin down from the window's top, which it touched.
constexpr double STRIPTOP = 19, STRIPHEIGHT = 60, LINETOP = 5;
// The line's size, and the smaller one of a line too long for it, a margin inside the strip's
// ends.
constexpr const char* LARGE = "[125%]";
constexpr const char* SMALL = "[115%]";
constexpr double TEXTMARGIN = 40;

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
    // A long line of traits keeps the smaller size that it fits the strip in.
    const auto& font = MyLocale::state().readablefont;
    const std::string text = Innate::innatetext(fighter);
    const std::string large = LARGE + text;
    const bool fits = Symbol::width(large, font) <= box.get_width() - 2 * TEXTMARGIN;
    printer.no_translate(StageSize::current().widthmid, fighter.innateypos + LINETOP,
                         fits ? large : SMALL + text, 0xFFFFFF, 1.0, font, lumenkit::Text::CENTER);
    printer.draw();
}

} // namespace elements
