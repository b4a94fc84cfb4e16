/*
 * Runs the prompt that asks whether to flee. Showing and hiding both go through slideprompt, which
 * tweens the shared flee_x and sets flee_showprompt at once, so the flag tells where the prompt is
 * heading and intween whether it is still on its way. drawfleeprompt reads both each frame, places
 * the panel, text and button by flee_x, and on a click replaces the fight's queue with the flee
 * command.
 */
#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "elements/motion/FieldSlide.h"
#include "elements/turns/CombatCommand.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "states/fight/Combat.h"

namespace states {

namespace {

constexpr double PROMPTW = 960, PROMPTH = 390;

// Runs a little past its end and settles back; backin first draws back a little, then leaves.
double backout(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeOutBack(t, b, c, d);
}
double backin(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeInBack(t, b, c, d);
}

void slideprompt(double to, kit::tween::Tweens::Curve curve, bool shown) {
    Combat::State& s = Combat::state();
    kit::tween::Tweens::Spec spec;
    spec.seconds = Combat::scaled(0.4);
    spec.curve = curve;
    // The tween is tied to the flee_x object itself, the same pointer intween asks about.
    kit::tween::Tweens::shared().to(s.flee_x, {elements::FieldSlide::property("x", *s.flee_x, to)},
                                    spec);
    Game::sfx("_whoosh");
    s.flee_showprompt = shown;
}

displayobjects::LumenkitSprite& backing() {
    // Kept in the screen's state, so a reset there lets it go and the next drawing makes it again.
    auto& b = Combat::screen().flee_backing;
    if (!b)
        b = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/borderless_red");
    return *b;
}

// The buttons take no click while a die is held or the options overlay is open.
bool inputopen() { return Game::ui().active_dice <= 0 && !lumenkit::Input::suppress(); }

} // namespace

void Combat::showfleeprompt() { slideprompt(FLEE_SHOWNX, backout, true); }

void Combat::hidefleeprompt() { slideprompt(FLEE_HIDDENX, backin, false); }

bool Combat::intween() { return kit::tween::Tweens::shared().tweening(state().flee_x.get()); }

// The prompt parked off screen draws nothing and takes no click: in a wide window the
// parked place lies in the letterbox, where the mouse still reaches it.
void Combat::drawfleeprompt() {
    State& s = state();
    auto& text = Art::gettextfield("flee_text");
    auto& button = Art::getbutton("flee_button");
    if (!s.flee_showprompt && !intween()) {
        backing().remove();
        text.remove();
        button.remove();
        return;
    }
    const double x = *s.flee_x, y = FLEE_Y;
    auto& back = backing();
    back.x = x;
    back.y = y;
    back.set_width(PROMPTW);
    back.set_height(PROMPTH);
    back.set_alpha(0.8);
    back.draw();
    // English asks "Attempt to flee?" over a "Run away!" button; the other languages show "Run
    // away!" as the heading over an "Ok" button.
    const bool english = MyLocale::state().currentlanguage == "en";
    text.drawtranslate(x + PROMPTW / 2, y + 10, english ? "Attempt to flee?" : "Run away!",
                       0xFFFFFF, 1.0, MyLocale::state().gamefont, lumenkit::Text::CENTER);
    Gui::moveto(x + PROMPTW / 2 - ExtendedGui::state().halfbuttonwidth, y + 180);
    const std::string label = MyLocale::translate(english ? "Run away!" : "Ok");
    // The button comes first in the test so that it is drawn on every frame, even when a click
    // would not count, as while the prompt slides out.
    if (button.showanddraw(label, 2) && s.flee_showprompt && inputopen()) {
        Game::sfx("clicked_flee");
        // The queue is emptied before the command is added, or startflee would be wiped with the
        // rest.
        clearqueue();
        addcommand("startflee");
        hidefleeprompt();
        return;
    }
    // Waits for the prompt to stand still, since the mouse may be elsewhere while it slides in.
    // The area is 120 wider and 120 taller than the panel.
    if (s.flee_showprompt && !intween() &&
        !lumenkit::Geom::inbox(Screen::state().mousex, Screen::state().mousey, 0, 0, 1080, 510))
        hidefleeprompt();
}

} // namespace states
