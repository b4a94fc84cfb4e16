/*
 * Draws a backup card with its single button and a jackpot card with its rewards, taking clicks
 * during the drawing. setupbackup() prepares a backup card by swapping its skills for one built
 * from the description, which drawbackup() then shows as skill 0. drawjackpot() spends the
 * player's roll_jackpotbonus and, when no more can be taken, hands the card to a tween that moves
 * it off the screen.
 */
#include <cmath>

#include "displayobjects/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/equipment/Skill.h"
#include "game/app/BuildConfig.h"
#include "states/Combat.h"
#include "standins/EquipmentPanelStandin.h"
#include "game/state/Game.h"
#include "standins/MonstermodeStandin.h"
#include "game/locale/MyLocale.h"
#include "game/script/Script.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"

namespace {

using elements::Equipment;
using elements::Skill;

// An index past the end counts as not available, so the flags may be shorter than the skill list.
bool availableat(const Equipment& card, std::size_t i) {
    return i < card.skillsavailable.size() && card.skillsavailable[i];
}

// The card drops off the top when its first reward was taken, else off the bottom.
void sendaway(const std::shared_ptr<Equipment>& card, std::size_t taken) {
    const double to = taken == 0 ? -5.0 - card->height : Screen::state().height + 5;
    kit::tween::Tweens::Spec spec;
    // At speed 2 the move takes 0.25 seconds; a speed of 0 or less counts as 1, which avoids
    // dividing by zero.
    spec.seconds = 0.5 / (BuildConfig::state().speed > 0 ? BuildConfig::state().speed : 1.0);
    spec.curve = &lumenkitaddons::Easing::backIn;
    Equipment* raw = card.get();
    kit::tween::Tweens::shared().to(
        card, {{"y", [raw] { return raw->y; }, [raw](double v) { raw->y = v; }, to}},
        std::move(spec));
}

} // namespace

void EquipmentPanelStandin::setupbackup(Equipment& card, bool ismonstercard) {
    const std::string& current = MonstermodeStandin::state().currentmonster;
    // Outside the party there is no member to stand for: the card keeps its own name.
    if (card.name == "Switch Fighter" && !current.empty()) card.name = current;
    // The untranslated first piece goes to create(), while the translated pieces give the button's
    // final name and its lines.
    const auto shown = MyLocale::translatearray(card.fulldescription);
    const auto raw = Game::splitandtrim(card.fulldescription);
    const std::int32_t h = card.height;
    auto skill = std::make_shared<Skill>("", shown.size() >= 2 ? h - 330 : h - 270);
    std::vector<std::string> lines;
    // Piece 0 is the name, so at most pieces 1 and 2 become text lines.
    for (std::size_t i = 1; i < shown.size() && i <= 2; ++i) lines.push_back(shown[i]);
    skill->create(raw.empty() ? "" : raw.front(), lines, card.script, card.playersound,
                  card.enemysound);
    skill->name = shown.empty() ? "" : shown.front();
    skill->alreadytranslated = true;
    if (ismonstercard) skill->ypos -= 70;
    card.removeskills();
    card.skills = std::make_shared<dyn::Array>();
    card.skills->push_back(dyn::Value::instance(skill));
    // The flags go by skill index, so one skill needs one entry in each.
    card.skillsavailable = {true};
    card.skills_temporarythisfight = {false};
}

std::shared_ptr<Equipment> EquipmentPanelStandin::self() const {
    // The card must be owned by a shared pointer, or shared_from_this() throws.
    return std::static_pointer_cast<Equipment>(card_.shared_from_this());
}

void EquipmentPanelStandin::drawtitle(const std::string& text, double alpha) {
    drawtitleat(card_.tx, card_.ty, text, alpha);
}

void EquipmentPanelStandin::drawtitleat(double x, double y, const std::string& text, double alpha) {
    if (!title) title = std::make_shared<displayobjects::Print>();
    // Width 324 puts the centre at x + 170; trunc keeps the offset whole for odd widths.
    title->internalprint(x + 20 + std::trunc((card_.width - 24) * 0.5), y, text,
                         lumenkit::Col::WHITE, alpha, MyLocale::state().headerfont,
                         lumenkit::Text::CENTER);
    title->draw();
}

// Panel, title, then the one skill, whose click fires the card; outside a fight a click
// only reports.
void EquipmentPanelStandin::drawbackup(double alpha) {
    calls.push_back("drawbackup");
    paneldraw(card_.tx, card_.ty, alpha);
    drawtitle(MyLocale::translate(card_.name), alpha);
    if (Game::state().hideskills) return;
    if (auto skill = card_.getskill(0))
        skill->display_onequipment(self(), 0, true, !states::Combat::state().combatmode, false);
}

// The jackpot's rewards, one button each; taking the last one sends the card away.
void EquipmentPanelStandin::drawjackpot(double alpha) {
    calls.push_back("drawjackpot");
    paneldraw(card_.tx, card_.ty, alpha);
    const auto player = std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
    const std::string word = MyLocale::translate("Jackpot");
    // The number counts the picks beyond the first: a bonus of 3 shows +2, a bonus of 1 shows
    // none.
    drawtitle(player->roll_jackpotbonus < 2
                  ? "[star] " + word + " [star]"
                  : "[star] " + word + " +" + std::to_string(player->roll_jackpotbonus - 1) +
                        " [star]",
              alpha);
    // Held for the whole loop, so the card stays alive even if a click's scripts drop its other
    // owners.
    const auto card = self();
    const std::size_t count = card_.skills->size();
    for (std::size_t i = 0; i < count; ++i) {
        auto skill = card_.getskill(i);
        if (!skill) continue;
        // Rewards stand 300 apart, at 162, 462 and 762.
        skill->ypos = static_cast<std::int32_t>(162 + 300 * i);
        if (!skill->display(card, static_cast<std::int32_t>(i), true, false, 4)) continue;
        Script::callechoscripts(player, "jackpot");
        --player->roll_jackpotbonus;
        const bool left = availableat(card_, 0) || availableat(card_, 1) || availableat(card_, 2);
        // With a bonus of 1, one pick brings it to 0 and the card leaves even with rewards
        // unclaimed.
        if (player->roll_jackpotbonus == 0 || !left) {
            // assign also sets the length to 3, so all three flags are off whatever was there.
            card_.skillsavailable.assign(3, false);
            card_.skills_temporarythisfight.assign(3, false);
            sendaway(card, i);
        } else {
            if (i < card_.skillsavailable.size()) card_.skillsavailable[i] = false;
            if (i < card_.skills_temporarythisfight.size())
                card_.skills_temporarythisfight[i] = false;
        }
    }
}
