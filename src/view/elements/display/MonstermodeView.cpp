#include "elements/display/MonstermodeView.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/cards/BackupCard.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/PlatedLine.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/dice/Dice.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "elements/display/FighterStatusbar.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"
#include "utils/RowGlide.h"

namespace elements {

namespace {

std::string partysizeline() {
    if (Monstermode::partysize() == 1) return MyLocale::translate("Last fighter");
    auto values = std::make_shared<dyn::Dict>();
    values->set("totalpartysize", dyn::Value(Monstermode::partysize()));
    return MyLocale::variabletranslate("{totalpartysize} fighters remaining",
                                       dyn::Value::object(values));
}

// The roster's count on the game's framed plate: it stands on whatever the stage shows
// there, the finale host's gold hem and its lamps among them.
void drawpartyline() {
    displayobjects::PlatedLine::show("partylineplate", StageSize::current().widthmid, 384,
                                     "[big]" + partysizeline());
}

// One arrow of the selector; a press (repeating while held) steps the wanted card.
void arrowbutton(double x, double y, const char* image, const char* id, double step) {
    Gui::moveto(x, y);
    const auto& screen = Screen::state();
    const bool hot = lumenkit::Geom::inbox(screen.mousex, screen.mousey, x - 100, y, 370, 300) &&
                     !lumenkit::Input::suppress();
    Art::getdrawimage(id).show(x, y, image, nullptr, hot ? 1.0 : 0.7);
    auto& target = Monstermode::state().targetscrollposition;
    if (hot && lumenkit::Mouse::leftrepeatpressed(5)) target = std::floor(target + step);
}

// The dragged slider snaps to the nearest card on release; otherwise the row glides.
void followscroll(bool dragged) {
    auto& s = Monstermode::state();
    if (dragged) {
        if (!lumenkit::Mouse::leftheld())
            s.targetscrollposition = std::floor(s.actualscrollposition + 0.5);
        return;
    }
    s.actualscrollposition = utils::RowGlide::step(s.actualscrollposition, s.targetscrollposition,
                                                   Game::state().deltatime);
}

// The previous arrow's left edge; the slider and the cards' free width start past it.
double arrowleft() { return StageSize::current().widthmid - 1920 + 60; }
constexpr double SLIDERINSET = 300;
// Half a die's width, and the room from the label's top to the dice's: the label stands over
// the dice's tray.
constexpr double DIEHALF = 60, DICELABELGAP = 96;
double freewidth() { return StageSize::current().width - 720; }

} // namespace

namespace {

// The dice rolled for the turn wait under the row for the member picked: their label over
// them, where three bare dice sat on the floor.
void labeldice(const Fighter& fighter) {
    double left = 0, right = 0, top = 0;
    bool any = false;
    for (const auto& d : fighter.dicepool) {
        if (!d) continue;
        left = any ? std::min(left, d->x) : d->x;
        right = any ? std::max(right, d->x) : d->x;
        top = any ? std::min(top, d->y) : d->y;
        any = true;
    }
    if (!any) return;
    // In the notes' size: in the readable one it read as a faint caption under the row.
    Art::gettextfield("partydicelabel")
        .drawno_translate((left + right) / 2 + DIEHALF, top - DICELABELGAP,
                          MyLocale::translate("Your dice this turn"), 0xF2E7CB, 1.0,
                          MyLocale::state().notefont, lumenkit::Text::CENTER);
}

} // namespace

void MonstermodeView::selectioncontrols(Fighter& fighter) {
    auto& s = Monstermode::state();
    const double left = arrowleft();
    if (Monstermode::partysize() > 0) drawpartyline();
    arrowbutton(left, StageSize::current().heightmid + 480, "combat/leftarrow",
                "previouscardbutton", -1);
    arrowbutton(StageSize::current().width - 240, StageSize::current().heightmid + 480,
                "combat/endturnarrow", "nextcardbutton", 1);
    s.targetscrollposition = std::max(s.targetscrollposition, 0.0);
    const auto partysize = Monstermode::partysize();
    if (s.targetscrollposition >= partysize - 1) s.targetscrollposition = partysize - 1;
    Gui::moveto(left + SLIDERINSET, StageSize::current().heightmid + 522);
    s.actualscrollposition =
        Art::getgui().gripslider(freewidth(), 0, partysize - 1, s.actualscrollposition);
    followscroll(Gui::changed());
    const auto count = fighter.equipment.size();
    for (std::size_t i = 0; i < count; ++i) {
        Equipment& q = *fighter.equipment[i];
        q.x = partyrowleft(count, static_cast<int>(q.width * 0.5) * 2.0, s.actualscrollposition) +
              static_cast<double>(i) * PARTYPITCH;
    }
    labeldice(fighter);
}

double MonstermodeView::partyrowleft(std::size_t count, double cardwidth, double scroll) {
    const double freeleft = arrowleft() + SLIDERINSET, width = freewidth();
    const double row = static_cast<double>(count > 0 ? count - 1 : 0) * PARTYPITCH + cardwidth;
    if (row <= width) return freeleft + (width - row) / 2;
    const double wanted = StageSize::current().widthmid - cardwidth / 2 - scroll * PARTYPITCH;
    return std::min(std::max(wanted, freeleft + width - row), freeleft);
}

void MonstermodeView::makeswitchcardface() {
    auto& s = Monstermode::state();
    if (s.switchfightersbacking) s.switchfightersbacking->dispose();
    if (s.switchfighterstext) s.switchfighterstext->dispose();
    s.switchfightersbacking =
        std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/small_silence");
    s.switchfightersbacking->scale9grid(116, 171, 604, 319);
    s.switchfighterstext = std::make_shared<displayobjects::Print>();
}

void MonstermodeView::drawskillcard(Equipment& card, double x, double y) {
    card.currentheight = card.height;
    displayobjects::EquipmentPanel::of(card).draw(card, x, y, 1.0);
    auto& s = Monstermode::state();
    // Made at every change of member; a card drawn before any change makes its own.
    if (!s.switchfightersbacking || !s.switchfighterstext) Monstermode::prepareswitchfighterscard();
    // The count sits in the face's empty foot: under the card it would reach the hero's
    // name, bar and dice whenever the card stands in the lower row. A card standing tall,
    // from its column's top, has it on its plate over the card, so that its member and its
    // button have the face to themselves, where the plate lay across the member's picture.
    const auto* panel =
        dynamic_cast<displayobjects::BackupCard*>(&displayobjects::EquipmentPanel::of(card));
    const bool tall = panel && panel->tallswitch;
    auto& back = *s.switchfightersbacking;
    back.x = x + SWITCHCOUNTMARGIN;
    back.y = tall ? y - SWITCHCOUNTHEIGHT - SWITCHCOUNTGAPOVER
                  : y + card.height - SWITCHCOUNTHEIGHT - SWITCHCOUNTMARGIN;
    back.set_width(card.width - 2 * SWITCHCOUNTMARGIN);
    back.set_height(SWITCHCOUNTHEIGHT);
    back.draw();
    // In the status bar's face, shrunk to the plate in a long translation.
    FighterStatusbar::printonrow(*s.switchfighterstext, x + static_cast<int>(card.width * 0.5),
                                 back.y + SWITCHCOUNTHEIGHT / 2, partysizeline(),
                                 lumenkit::Text::CENTER, back.get_width() - 60);
}

} // namespace elements

namespace elements {

void MonstermodeView::reflectswitchcardface(dyn::ClassBuilder<Monstermode>& b) {
    auto& s = Monstermode::state();
    b.staticField("switchfightersbacking", &s.switchfightersbacking)
        .staticField("switchfighterstext", &s.switchfighterstext);
}

} // namespace elements
