/*
 * Draws the jackpot choice over a robot card and settles each reward the player takes. On every
 * draw the yellow panel, the title and the reward buttons are laid out anew; a skill whose display
 * returns true leads to takereward, which lowers the fighter's roll_jackpotbonus and then either
 * closes that reward or clears them all and tweens the card away. The state lives on the fighter
 * and the card, none of it here.
 */
#include "displayobjects/cards/RobotJackpotView.h"

#include <memory>
#include <string>

#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace displayobjects {

namespace {

using elements::Equipment;

// An index past the end counts as no reward, so the list may hold fewer than three flags.
bool rewardleft(const Equipment& card, std::size_t i) {
    return i < card.skillsavailable.size() && card.skillsavailable[i];
}

// The card drops off the top when its first reward was taken, else off the bottom.
void sendaway(const std::shared_ptr<Equipment>& card, std::size_t taken) {
    // Five pixels beyond the edge: a card 400 tall ends at y -405 above, or at the stage height
    // plus 5 below.
    const double to = taken == 0 ? -5.0 - card->height : StageSize::current().height + 5;
    kit::tween::Tweens::Spec spec;
    // Speed 2 halves the time to 0.25 seconds; a speed of zero or less counts as 1, which also
    // avoids a division by zero.
    spec.seconds = 0.5 / (BuildConfig::state().speed > 0 ? BuildConfig::state().speed : 1.0);
    spec.curve = &lumenkitaddons::Easing::backIn;
    // The accessors keep a bare pointer, so the card must live as long as the tween; the shared
    // pointer itself is handed over as the tween's target.
    Equipment* raw = card.get();
    kit::tween::Tweens::shared().to(
        card, {{"y", [raw] { return raw->y; }, [raw](double v) { raw->y = v; }, to}},
        std::move(spec));
}

std::string jackpottitle(std::int32_t bonus) {
    const std::string word = MyLocale::translate("Jackpot");
    if (bonus < 2) return "[star] " + word + " [star]";
    // The reward being chosen now is not counted: a bonus of 3 reads +2, and a bonus of 1 shows no
    // number.
    return "[star] " + word + " +" + std::to_string(bonus - 1) + " [star]";
}

void takereward(elements::Fighter& robot, const std::shared_ptr<Equipment>& card, std::size_t i) {
    Equipment& c = *card;
    --robot.roll_jackpotbonus;
    const bool left = rewardleft(c, 0) || rewardleft(c, 1) || rewardleft(c, 2);
    if (robot.roll_jackpotbonus == 0 || !left) {
        c.skillsavailable.assign(3, false);
        c.skills_temporarythisfight.assign(3, false);
        sendaway(card, i);
        return;
    }
    if (i < c.skillsavailable.size()) c.skillsavailable[i] = false;
    if (i < c.skills_temporarythisfight.size()) c.skills_temporarythisfight[i] = false;
}

} // namespace

void RobotJackpotView::drawpanel(LumenkitSprite& jackpotpanel, const Equipment& e, double x,
                                 double y) {
    jackpotpanel.halign = Screen::state().halign;
    jackpotpanel.valign = Screen::state().valign;
    jackpotpanel.x = x;
    jackpotpanel.y = y;
    jackpotpanel.set_width(e.width);
    jackpotpanel.set_height(e.height);
    jackpotpanel.draw();
}

void RobotJackpotView::draw(EquipmentPanel& face, LumenkitSprite& jackpotpanel, Equipment& e,
                            double x, double y, bool echo) {
    drawpanel(jackpotpanel, e, x, y);
    if (face.panelimage) face.panelimage->remove();
    const auto robot = Game::player();
    if (!robot) return;
    face.drawtitle(EquipmentPanel::middle(e, x), y, jackpottitle(robot->roll_jackpotbonus), 1.0);
    // The card must already be owned by a shared_ptr, or shared_from_this throws.
    const auto card = std::static_pointer_cast<Equipment>(e.shared_from_this());
    const std::size_t count = e.skills->size();
    for (std::size_t i = 0; i < count; ++i) {
        auto skill = e.getskill(i);
        if (!skill) continue;
        // Rewards stand 300 apart, at y 162, 462 and 762 for the first three.
        skill->ypos = static_cast<std::int32_t>(162 + 300 * i);
        if (!skill->display(card, static_cast<std::int32_t>(i), true, false, 4)) continue;
        // The scripts run before takereward, so they still see the bonus not yet counted down.
        if (echo) Script::callechoscripts(robot, "jackpot");
        takereward(*robot, card, i);
    }
}

} // namespace displayobjects
