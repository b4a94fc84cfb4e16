#include "elements/display/PlayerTurnControls.h"

#include "elements/display/EnemyLedge.h"
#include "elements/display/EnemyMovesHint.h"

#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/LineFit.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CS = Fight;
using PTC = PlayerTurnControls;

constexpr int WHITE = 0xFFFFFF;
// End Turn's label stands close under its arrow, and one plate holds the two as a button: the
// game's blue pill, as the other buttons' plates are, lit under the pointer or once nothing is
// left to place. Centred 240 in from the screen's right edge, it ends ENDTURNEDGE short of it;
// its label keeps ENDTURNPAD in from the pill's round ends.
constexpr double ENDTURNLABEL = 132, ENDTURNEDGE = 24, ENDTURNPAD = 56, ENDTURNHEIGHT = 246;
constexpr double ENDTURNHALF = 240 - ENDTURNEDGE, ENDTURNROOM = 2 * (ENDTURNHALF - ENDTURNPAD);
constexpr int ENDTURNCOLOUR = 8;
// The preview's arrow stands on a small pill of the game's grey buttons, lit under the pointer:
// a bare arrow on the plate read as a picture, not as the button that lifts the foe's cards
// onto the board. The pill reaches ARROWREACH past the arrow's picture either side and from
// ARROWPILLTOP over it, the arrow's head and foot inside its rim.
constexpr int ARROWCOLOUR = 0;
constexpr double ARROWREACH = 8, ARROWPILLTOP = -16, ARROWPILLHEIGHT = 176;

// The buttons take no click while a die is held or the options overlay is open.
bool inputopen() { return Game::ui().active_dice <= 0 && !lumenkit::Input::suppress(); }

// The mouse over the box of the button at the GUI cursor.
bool hovered() {
    const auto& s = Screen::state();
    return inputopen() && lumenkit::Geom::inbox(s.mousex, s.mousey, Gui::get_x() - PTC::LEFT,
                                                Gui::get_y(), PTC::BOXW, PTC::BOXH);
}

// End Turn's cursor: its arrow's corner; the label is centred 80 right of it.
double endturnx() { return StageSize::current().width - 320; }
double endturny() { return StageSize::current().height - 360; }

EnemyLedge::Box endturnplate() {
    const double mid = endturnx() + 80;
    return {mid - ENDTURNHALF, endturny(), mid + ENDTURNHALF, endturny() + ENDTURNHEIGHT};
}

// A button's pill in its two looks on a box, one shown while the button is, the other taken
// down.
void showpill(const std::string& id, int colour, const EnemyLedge::Box& p, bool shown, bool lit) {
    const auto looks = displayobjects::Button::lookimages(colour);
    for (int hot = 0; hot < 2; ++hot) {
        auto& pill = Art::getplate(id + (hot ? "hot" : ""));
        pill.setimage(looks[static_cast<std::size_t>(hot)], displayobjects::BackingPlate::PILL);
        if (shown && lit == (hot == 1))
            pill.show(p.left, p.top, p.right - p.left, p.bottom - p.top);
        else
            pill.remove();
    }
}

EnemyLedge::Box arrowpill(double arrowleft, double arrowtop) {
    const double top = arrowtop + ARROWPILLTOP;
    return {arrowleft - ARROWREACH, top, arrowleft + EnemyMovesHint::ARROW + ARROWREACH,
            top + ARROWPILLHEIGHT};
}

int foecards() {
    const auto foe = Game::monster();
    return foe ? EnemyMovesHint::shown(*foe) : 0;
}

// The preview's plate round its label, the foe's cards and the arrow, a button framed as the
// foe's plate is, its top under an innate strip's foot; with the preview open the arrow alone.
EnemyLedge::Box previewplate() {
    return EnemyMovesHint::plate(Fight::state().previewingequipment ? 0 : foecards());
}

bool previewhovered() {
    const auto& s = Screen::state();
    const EnemyLedge::Box p = previewplate();
    return inputopen() && lumenkit::Geom::inbox(s.mousex, s.mousey, p.left, p.top, p.right - p.left,
                                                p.bottom - p.top);
}

// The pointer on the plate while the moves can be looked at: the plate lights, and a click
// opens the preview.
bool previewactive() {
    return previewhovered() && !CS::state().previewtransition && CS::canpreviewmoves();
}

// The plate under a button's image on frames the image shows, else taken down; before the
// preview opens, the foe's cards wait on it in small. The arrow's pill lights under the pointer
// while a click there would open or close the preview.
void drawonplate(const char* image, const char* plate, const EnemyLedge::Box& box, bool cards) {
    auto& button = Art::getdrawimage(image);
    if (button.once)
        EnemyLedge::showclosedframe(box, plate);
    else
        EnemyLedge::removeframe(plate);
    showpill(std::string(plate) + "pill", ARROWCOLOUR, arrowpill(button.get_x(), button.get_y()),
             button.once, cards ? previewactive() : previewhovered());
    const auto foe = Game::monster();
    if (cards && button.once && foe && !Fight::state().previewingequipment) {
        const bool active = previewactive();
        EnemyMovesHint::showcards(*foe, active ? 1.0 : 0.9, active);
    } else if (cards) {
        EnemyMovesHint::remove();
    }
    button.drawonce();
}

bool metaui() { return Screen::state().enabledisplay_metaui; }

// The party picking its next member shows neither the flag nor End Turn.
bool partyselecting() { return Monstermode::selecting(); }

// Clicks count only with no spell slot to choose and no preview open.
bool clickable() {
    const CS::State& s = CS::state();
    return !s.selectspellslotmode && !s.previewingequipment;
}

void image(const char* id, const char* frame, double alpha, double x = Gui::get_x()) {
    Art::getdrawimage(id).show(x, Gui::get_y(), frame, nullptr, alpha);
}

void text(const char* id, double x, double y, const std::string& line, double alpha,
          const std::shared_ptr<LocaleFont>& font = MyLocale::state().readablefont,
          int align = lumenkit::Text::CENTER) {
    Art::gettextfield(id).internalprint(x, y, line, WHITE, alpha, font, align);
}

// The arrow stands at the end of the row of the foe's cards, or alone under the caption.
void previewbutton(const char* image_, const char* text_, const char* frame, const char* caption,
                   double alpha, int cards = 0) {
    image(image_, frame, alpha, EnemyMovesHint::arrowx(cards));
    const std::string line = MyLocale::translate(caption);
    text(text_, EnemyMovesHint::captionx(cards), Gui::get_y() - 132, line, alpha,
         LineFit::shrunk(line, EnemyMovesHint::captionroom(cards), MyLocale::state().headingfont));
}

void fleecountdown() {
    const CS::State& s = CS::state();
    Gui::moveto(105, 102);
    const double alpha = hovered() ? 0.95 : 0.8;
    if (!Rules::state().remix)
        text("fleetext", 216, 108, MyLocale::translate("FLEE IN"), alpha,
             MyLocale::state().countfont);
    // The turns still to wait: the turn's start already counted this one off.
    text("fleetcountdown", 196, 146, std::to_string(s.fleedelay), alpha,
         MyLocale::state().gamefontdouble);
}

} // namespace

bool PlayerTurnControls::run(Fighter& player) {
    infinite(player);
    preview();
    flee();
    if (developerwin()) return true;
    endturn(player);
    return player.doendturnnow;
}

void PlayerTurnControls::infinite(Fighter& player) {
    if (!player.hasstatus("infinite")) return;
    double& counter = CS::state().infinitecounter;
    counter -= Game::state().deltatime * BuildConfig::state().speed;
    if (counter > 0) return;
    counter = 0.5;
    player.rolldice(1, lumenkit::AlignNames::BOTTOM);
}

void PlayerTurnControls::preview() {
    if (!TutorialSwitches::state().show_enemymovepreview || !metaui()) return;
    const CS::State& s = CS::state();
    // The party picking its next member has no moves to look ahead at: the row is the stage.
    if (partyselecting() && !s.previewingequipment) return;
    Gui::moveto(StageSize::current().widthmid - 185, 240);
    // The pointer's place asked once a frame: lit while over it and the moves can be seen.
    const bool over = previewhovered() && !s.previewtransition;
    if (!s.previewingequipment) {
        const bool active = over && CS::canpreviewmoves();
        previewbutton("previewbutton", "previewtext", "combat/uparrow", "Enemy Moves",
                      active ? 0.95 : 0.8, foecards());
        if (active && !s.selectspellslotmode && lumenkit::Mouse::leftclick())
            CS::previewenemymoves();
        return;
    }
    if (!over) {
        previewbutton("previewbutton", "previewtext", "combat/downarrow", "End Preview", 0.8);
        return;
    }
    previewbutton("endpreviewbutton", "endpreviewtext", "combat/downarrow", "End Preview", 0.95);
    if (lumenkit::Mouse::leftclick()) CS::endpreviewenemymoves();
}

void PlayerTurnControls::flee() {
    const CS::State& s = CS::state();
    if (!s.canflee || !TutorialSwitches::state().show_flee || !metaui() || partyselecting() ||
        s.previewingequipment)
        return;
    if (s.fleedelay > 0) {
        fleecountdown();
        return;
    }
    const double x = *s.flee_x + 960;
    Gui::moveto(x + 105, 240);
    // The box follows the flag wherever the prompt has slid it.
    const bool over = hovered();
    const double alpha = over ? 0.95 : 0.8;
    image("fleebutton", "combat/fleeflag", alpha);
    // The label stands beside the flag, level with its middle, on every fight: above it the
    // rule changes' bar may run, under it a four-column board's first card stands.
    // The header face's space is narrow beside its digits: two keep the number apart.
    // Larger than End Turn's label: the fight's one turn count reads at a glance, where the
    // count face's letters stood 12 pixels tall. It starts where the English one does, a gap
    // right of the flag's spikes, and a wider word runs on to the right, not into them.
    text("fleetext", x + 300, 262,
         "[115%]" + MyLocale::translate("TURN") + "  " + std::to_string(s.turncount), alpha,
         MyLocale::state().labelfont, lumenkit::Text::LEFT);
    if (over && clickable() && lumenkit::Mouse::leftclick()) CS::showfleeprompt();
}

bool PlayerTurnControls::developerwin() {
    if (!BuildConfig::state().cheat_show_winbutton || !metaui()) return false;
    Gui::moveto(WINX, WINY);
    const bool held = lumenkit::Mouse::rightheld();
    if (!hovered() && !held) return false;
    image("cheatbutton", "combat/endturnarrow", 0.95);
    if (!held && !lumenkit::Mouse::leftclick()) return false;
    CS::State& s = CS::state();
    if (!s.playerhaswoncombat) {
        Game::sfx("defeatmonster");
        Game::playvictorymusic();
        s.playerlowhealthwarning = false;
        // Won as her fall wins it: her last words are read on her risen stage.
        ZizaRavaEnemy::showfall();
    }
    CS::addcommand("playerwin");
    return true;
}

void PlayerTurnControls::endturn(Fighter& player) {
    if (!TutorialSwitches::state().show_endturn || !metaui() || partyselecting() ||
        CS::state().previewingequipment)
        return;
    Gui::moveto(endturnx(), endturny());
    const bool done = CS::fighterisdone(player);
    const bool over = hovered();
    const double alpha = over ? (done ? 0.95 : 0.8) : (done ? 0.8 : 0.5);
    image("endturnbutton", "combat/endturnarrow", alpha);
    // The arrow dims while dice are left; its label reads as a button's in every state, shrunk
    // in a long translation to stay clear of the screen's edge.
    const std::string label = MyLocale::translate("End Turn");
    endturnfitted().lit = over || done;
    text("endturntext", Gui::get_x() + 80, Gui::get_y() + ENDTURNLABEL, label,
         over || done ? 1.0 : 0.9, endturnface(label));
    if (!over || !clickable() || !lumenkit::Mouse::leftclick()) return;
    player.endturnnow();
    CS::state().limitusedthisturn = 0;
}

const std::shared_ptr<LocaleFont>& PlayerTurnControls::endturnface(const std::string& label) {
    EndTurnFace& fitted = endturnfitted();
    const auto& font = MyLocale::state().labelfont;
    if (fitted.label != label || fitted.from.lock() != font || !fitted.face) {
        fitted.label = label;
        fitted.from = font;
        fitted.face = LineFit::shrunk(label, ENDTURNROOM, font);
    }
    return fitted.face;
}

void PlayerTurnControls::drawwidgets() {
    const auto img = [](const char* id) { Art::getdrawimage(id).drawonce(); };
    const auto txt = [](const char* id) { Art::gettextfield(id).drawonce(); };
    drawonplate("previewbutton", "previewplate", previewplate(), true);
    txt("previewtext");
    showpill("endturnpill", ENDTURNCOLOUR, endturnplate(), Art::getdrawimage("endturnbutton").once,
             PTC::endturnfitted().lit);
    img("endturnbutton");
    txt("endturntext");
    img("cheatbutton");
    img("fleebutton");
    txt("fleetext");
    txt("fleetcountdown");
}

void PlayerTurnControls::drawpreviewwidgets() {
    drawonplate("endpreviewbutton", "endpreviewplate", previewplate(), false);
    Art::gettextfield("endpreviewtext").drawonce();
}

} // namespace elements
