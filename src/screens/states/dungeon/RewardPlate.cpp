#include "states/dungeon/RewardPlate.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "game/locale/MyLocale.h"
#include "game/state/StageSize.h"
#include "lumenkit/Text.h"

namespace states {

namespace {

// The foot of the note under "Take", from the button's top, and a margin under it; with the
// note shown the plate reaches this much lower, a clear margin under the note where it stood
// on the plate's bottom frame.
constexpr double NOTEFOOT = 180, FOOTMARGIN = 44, NOTEROOM = 48;
const std::string HEADERSIZE = "[140%]";

} // namespace

double RewardPlate::foot(double takerow, bool note) {
    return takerow + NOTEFOOT + FOOTMARGIN + (note ? NOTEROOM : 0);
}

void RewardPlate::draw(displayobjects::LumenkitSprite& plate, double width, double takerow,
                       bool note) {
    const double w = std::max(width, WIDTH);
    plate.x = StageSize::current().widthmid - w / 2;
    plate.y = TOP;
    plate.set_width(w);
    plate.set_height(foot(takerow, note) - TOP);
    plate.draw();
}

void RewardPlate::header(displayobjects::Print& field, const std::string& text) {
    field.drawno_translate(StageSize::current().widthmid, HEADERY,
                           HEADERSIZE + MyLocale::translate(text), 0xFFFFFF, 1.0,
                           MyLocale::state().headerfont, lumenkit::Text::CENTER);
}

} // namespace states
