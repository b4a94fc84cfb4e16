/*
 * Builds a robot card's panel on first use and picks, on each draw, between the card's own face
 * and the jackpot view. The drawing methods here reach create first, which does its work once, so
 * the images and prints exist before they are touched. A derived card supplies buildface and
 * drawface, while draw fixes the order around them.
 */
#include "displayobjects/cards/RobotCardPanel.h"

#include "displayobjects/cards/RobotJackpotView.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"

namespace displayobjects {

namespace {

constexpr const char* PANEL = "ui/panels/robot/calculate_panel";

} // namespace

RobotCardPanel::RobotCardPanel(std::size_t n, bool echoes) : prints(n), echo(echoes) {}
RobotCardPanel::~RobotCardPanel() = default;

// The list must hold at least one path: the first makes the sprite and the rest become further
// frames in list order.
EquipmentPanel::Sprite RobotCardPanel::framed(std::initializer_list<const char*> images) {
    auto s = std::make_unique<LumenkitSprite>(Screen::state().halign, Screen::state().valign,
                                              *images.begin());
    for (auto it = images.begin() + 1; it != images.end(); ++it) s->addimageframe(*it);
    return s;
}

void RobotCardPanel::at(LumenkitSprite& s, double x, double y) {
    s.halign = Screen::state().halign;
    s.valign = Screen::state().valign;
    s.x = x;
    s.y = y;
}

void RobotCardPanel::takedown(Prints& list) {
    for (const auto& p : list) {
        p->remove();
        p->dispose();
    }
    list.clear();
}

int RobotCardPanel::centre(const Card& e, double x) {
    // The inner cast drops a half pixel before the sum: x 100 and width 600 give 100 + 45 + 286 =
    // 431.
    return static_cast<int>(x + 27 + 18 + static_cast<int>((e.width - 28) * 0.5));
}

void RobotCardPanel::create(int colour, Card& e) {
    if (created) return;
    col = colour;
    normalimage = weakenedimage = upgradedimage = PANEL;
    panelimage = framed({PANEL});
    jackpotpanel = ninesliced("ui/panels/small_yellow", e.width, e.height);
    buildtitle(e.name);
    robottextfield = newprints(prints);
    // Runs after the shared parts, so a derived card can already use robottextfield in it.
    buildface(e);
    created = true;
}

void RobotCardPanel::paneldraw(Card& e, double px, double py, double alpha) {
    drawpanelat(e, px, py, alpha);
}

void RobotCardPanel::drawpanelat(Card& e, double px, double py, std::optional<double> alpha) {
    create(e.equipmentcol, e);
    at(*panelimage, px, py);
    if (alpha) panelimage->set_alpha(*alpha);
    panelimage->draw();
}

void RobotCardPanel::jackpotpaneldraw(Card& e, double px, double py) {
    create(e.equipmentcol, e);
    RobotJackpotView::drawpanel(*jackpotpanel, e, px, py);
}

void RobotCardPanel::draw(Card& e, double px, double py, double) {
    const auto robot = Game::player();
    if (robot && robot->roll_jackpot == 2) {
        // paneldraw, which would build the parts, is skipped on this path, so they are built here.
        create(e.equipmentcol, e);
        RobotJackpotView::draw(*this, *jackpotpanel, e, px, py, echo);
        return;
    }
    // Must come before the jackpot panel's remove: on a first draw this call is what creates that
    // panel.
    paneldraw(e, px, py);
    jackpotpanel->remove();
    drawface(e, px, py, robot.get());
    // Named as every card is, on its top edge.
    drawname(e, px, py, 1.0);
}

void RobotCardPanel::remove() {
    if (created) {
        takedown(robottextfield);
        if (jackpotpanel) jackpotpanel->remove();
    }
    EquipmentPanel::remove();
}

} // namespace displayobjects
