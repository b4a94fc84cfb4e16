/*
 * Chooses how a card is drawn and runs the jackpot's rewards. drawspecial() sends a
 * robot_calculate card to drawjackpot() while the player's roll_jackpot is 2, and other cards to
 * their own EquipmentPanel, which also supplies the panel and title used here. Clicks are taken
 * while drawing, so a jackpot draw can spend the bonus, run scripts and start the card's exit.
 */
#include "standins/EquipmentPanelStandin.h"

#include <memory>
#include <string>

#include "displayobjects/EquipmentPanel.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/app/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"

namespace {

using displayobjects::EquipmentPanel;
using elements::Equipment;

bool availableat(const Equipment& card, std::size_t i) {
    return i < card.skillsavailable.size() && card.skillsavailable[i];
}

// The card drops off the top when its first reward was taken, else off the bottom.
void sendaway(const std::shared_ptr<Equipment>& card, std::size_t taken) {
    // A card 400 high ends at -405, fully above the screen; taking any later reward sends it 5
    // below the lower edge.
    const double to = taken == 0 ? -5.0 - card->height : Screen::state().height + 5;
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / (BuildConfig::state().speed > 0 ? BuildConfig::state().speed : 1.0);
    spec.curve = &lumenkitaddons::Easing::backIn;
    // The getter and setter use a bare pointer, which does not keep the card alive by itself.
    Equipment* raw = card.get();
    kit::tween::Tweens::shared().to(
        card, {{"y", [raw] { return raw->y; }, [raw](double v) { raw->y = v; }, to}},
        std::move(spec));
}

std::string jackpottitle(std::int32_t bonus) {
    const std::string word = MyLocale::translate("Jackpot");
    if (bonus < 2) return "[star] " + word + " [star]";
    return "[star] " + word + " +" + std::to_string(bonus - 1) + " [star]";
}

} // namespace

// Taking the last reward sends the card away.
void EquipmentPanelStandin::drawjackpot(Equipment& c, double x, double y, double alpha, bool echo) {
    EquipmentPanel& panel = EquipmentPanel::of(c);
    panel.paneldraw(c, x, y, alpha);
    const auto player = std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
    panel.drawtitle(EquipmentPanel::middle(c, x), y, jackpottitle(player->roll_jackpotbonus),
                    alpha);
    const auto card = std::static_pointer_cast<Equipment>(c.shared_from_this());
    const std::size_t count = c.skills->size();
    for (std::size_t i = 0; i < count; ++i) {
        auto skill = c.getskill(i);
        if (!skill) continue;
        skill->ypos = static_cast<std::int32_t>(162 + 300 * i);
        if (!skill->display(card, static_cast<std::int32_t>(i), true, false, 4)) continue;
        // The scripts run before the bonus drops, so they still see the count with this pick in
        // it.
        if (echo) Script::callechoscripts(player, "jackpot");
        --player->roll_jackpotbonus;
        const bool left = availableat(c, 0) || availableat(c, 1) || availableat(c, 2);
        // Ends when either the picks or the rewards run out: a bonus of 2 goes to 1 on the first
        // pick, and the card stays while a reward is free.
        if (player->roll_jackpotbonus == 0 || !left) {
            c.skillsavailable.assign(3, false);
            c.skills_temporarythisfight.assign(3, false);
            sendaway(card, i);
        } else {
            if (i < c.skillsavailable.size()) c.skillsavailable[i] = false;
            if (i < c.skills_temporarythisfight.size()) c.skills_temporarythisfight[i] = false;
        }
    }
}

void EquipmentPanelStandin::drawspecial(Equipment& card, double x, double y, double alpha) {
    if (card.skillcard == "robot_calculate") {
        const auto player = std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
        // With no player the card falls through to the plain drawing.
        if (player && player->roll_jackpot == 2) return drawjackpot(card, x, y, alpha, true);
    }
    EquipmentPanel::of(card).draw(card, x, y, alpha);
}

void EquipmentPanelStandin::inventorydraw(Equipment& card, double x, double y) {
    EquipmentPanel& panel = EquipmentPanel::of(card);
    // Panel and title only: no skill is displayed, so drawing here takes no click.
    panel.paneldraw(card, x, y, 1.0);
    panel.drawtitle(EquipmentPanel::middle(card, x), y, MyLocale::translate("Spellbook"), 1.0);
}
