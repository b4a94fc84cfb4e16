/*
 * Runs the extra work of each frame in the player's dice phase: run first feeds the "infinite"
 * status, then checks the win button, and reports whether the phase is over.
 */
#include "elements/turns/PlayerTurnControls.h"

#include "displayobjects/DrawImage.h"
#include "elements/fighter/Fighter.h"
#include "game/app/BuildConfig.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "states/Combat.h"

namespace elements {

namespace {

using CS = states::Combat;

// The buttons take no click while a die is held or the options overlay is open.
bool inputopen() { return Game::state().active_dice <= 0 && !lumenkit::Input::suppress(); }

// The area begins 100 left of x, so for the button at 480, 240 it covers x from 380 to 750 and y
// from 240 to 540.
bool hovered(double x, double y) {
    const auto& s = Screen::state();
    return inputopen() && lumenkit::Geom::inbox(s.mousex, s.mousey, x - 100, y, 370, 300);
}

} // namespace

bool PlayerTurnControls::run(Fighter& player) {
    infinite(player);
    // A win ends the phase at once, whatever doendturnnow holds.
    if (developerwin()) return true;
    return player.doendturnnow;
}

void PlayerTurnControls::infinite(Fighter& player) {
    if (!player.hasstatus("infinite")) return;
    double& counter = CS::state().infinitecounter;
    // The build speed scales the countdown, so at speed 2 a die comes after a quarter of a second
    // of deltatime.
    counter -= Game::state().deltatime * BuildConfig::state().speed;
    if (counter > 0) return;
    // The counter is set and not added to, so even a very long frame gives one die and no backlog.
    counter = 0.5;
    player.rolldice(1, lumenkit::AlignNames::BOTTOM);
}

bool PlayerTurnControls::developerwin() {
    auto& image = Art::getdrawimage("cheatbutton");
    if (!BuildConfig::state().cheat_show_winbutton || !Screen::state().enabledisplay_metaui) {
        image.remove();
        return false;
    }
    Gui::moveto(WINX, WINY);
    // The right button skips the hover test, so it works anywhere on the screen and even while a
    // die is held.
    const bool held = lumenkit::Mouse::rightheld();
    if (!hovered(WINX, WINY) && !held) {
        image.remove();
        return false;
    }
    image.show(WINX, WINY, "combat/endturnarrow", nullptr, 0.95);
    if (!held && !lumenkit::Mouse::leftclick()) return false;
    CS::State& s = CS::state();
    // Skips the sound and music when the combat is already marked as won.
    if (!s.playerhaswoncombat) {
        Game::sfx("defeatmonster");
        Game::playvictorymusic();
        s.playerlowhealthwarning = false;
    }
    CS::addcommand("playerwin");
    return true;
}

} // namespace elements
