/*
 * Builds a reward card from its type word and applies it when taken. The constructor lower-cases
 * the type, calls the makelines hook and then runs build, which picks by type the equipment, pack,
 * skill, spell or picture the card holds. Later give looks at the type again to change the player,
 * the spellbook or the experience, and dispose releases what build made. Display work goes through
 * RewardSceneryHooks, so with no hooks installed a card still builds and gives, without pictures.
 */
#include "elements/rewards/LevelUpReward.h"

#include "dyn/Std.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/ItemCategory.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/rewards/RewardHooks.h"
#include "elements/rewards/RewardSceneryHooks.h"
#include "elements/rewards/UpperFirst.h"
#include "game/state/Game.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

constexpr std::int32_t GADGETYPOS = 10, GADGETCARRIERHEIGHT = 468;
constexpr std::int32_t HEALTHCAP = 999;

// A number argument: its leading whole number, 0 when it starts with none.
std::int32_t rewardnumber(const std::string& text) { return dyn::Std::leadingInt(text); }

std::shared_ptr<Fighter> currentplayer() { return Game::player(); }

bool deckplayer() {
    const auto p = currentplayer();
    return p && p->layout == EquipmentLayout::DECK;
}

void giveexperience(std::int32_t points) {
    if (const auto& give = RewardHooks::current().giveexperience) give(points);
}

RewardSceneryHooks& hooks() { return RewardSceneryHooks::current(); }

RewardSceneryHooks::Sprite defaultbacking() {
    return hooks().defaultbacking ? hooks().defaultbacking() : nullptr;
}

RewardSceneryHooks::Sprite emptyslotbacking() {
    return hooks().emptyslotbacking ? hooks().emptyslotbacking() : nullptr;
}

} // namespace

// With type "Equipment" and name "Sword", type becomes "equipment" and originalname
// "Equipment:Sword"; an empty name leaves originalname as the bare type.
LevelUpReward::LevelUpReward(const std::string& type_, std::int32_t level_,
                             const std::string& rewardname_, bool musttake_)
    : rewardname(rewardname_), type(lumenkit::S::lowercase(type_)), name(upperfirst(type_)),
      originalname(rewardname_.empty() ? type_ : type_ + ":" + rewardname_), level(level_),
      musttake(musttake_) {
    // The hook sees the card before build, so equipment, skill and backingimage are still unset
    // and type may yet turn into lockedequipment.
    if (hooks().makelines) hooks().makelines(*this);
    build();
}

void LevelUpReward::buildcard(bool resizefordeck) {
    equipment = Equipment::makeorreport(rewardname);
    if (!equipment) return;
    // The stored type changes here, before the backing is chosen, so a locked card gets the
    // default backing, and Shop::replaceequipment, which looks for "equipment", passes it over.
    if (type == "equipment" && equipment->locked > 0) type = "lockedequipment";
    if (type == "lockedequipment" || equipment->category == ItemCategory::FINAL)
        backingimage = defaultbacking();
    if (resizefordeck && deckplayer()) equipment->resize(2);
}

// With split, "Sword, Shield" yields two trimmed names; without it the whole rewardname is one. A
// name that makes no card is left out, so the pack can be shorter than the list.
void LevelUpReward::buildpack(bool split, bool resizefordeck) {
    backingimage = defaultbacking();
    const auto names =
        split ? lumenkit::S::split(rewardname, ",") : std::vector<std::string>{rewardname};
    for (const auto& n : names)
        if (auto card = Equipment::makeorreport(lumenkit::S::trimspaces(n)))
            boosterpack.push_back(std::move(card));
    if (resizefordeck && deckplayer())
        for (const auto& card : boosterpack) card->resize(2);
}

void LevelUpReward::buildgadget(const std::string& gadget) {
    skill = std::make_shared<Skill>(gadget, GADGETYPOS);
    equipment = Equipment::makeorreport("Inventor Gadgets");
    if (equipment) equipment->height = GADGETCARRIERHEIGHT;
}

void LevelUpReward::buildanimation(const std::string& folder, bool cpu) {
    if (hooks().loadanimation) animatedsprite = hooks().loadanimation(folder, cpu);
}

// A type with no branch here, such as gold or health, builds nothing and takes effect in give
// alone.
void LevelUpReward::build() {
    if (type == "blindskill")
        buildgadget("Something Else");
    else if (type == "skill")
        buildgadget(rewardname);
    else if (type == "boosterpack")
        buildpack(true, true);
    else if (type == "doubleequipment" || type == "hardmode_doubleequipment")
        buildpack(true, false);
    else if (type == "initialequipment" || type == "hardmode_initialequipment")
        buildpack(false, false);
    else if (type == "equipment")
        buildcard(true);
    else if (type == "lockedequipment")
        buildcard(false);
    else if (type == "initialchoicechallenge")
        backingimage = defaultbacking();
    else if (type == "delete")
        backingimage = emptyslotbacking();
    else if (type == "cpu")
        buildanimation("extra_cpu", true);
    else if (type == "dice")
        buildanimation("extra_dice", false);
    else if (type == "spell") {
        equipment = Equipment::makeorreport(rewardname);
        spell = Spellbook::createspell(rewardname);
        backingimage = defaultbacking();
    }
}

void LevelUpReward::give() {
    const auto p = currentplayer();
    // These three act on the spellbook or the experience hook, so they come before the player
    // check and work with no player.
    if (type == "witchprecast") return prepareslot();
    if (type == "witchupgrade") return upgradeslot();
    if (type == "experience") return giveexperience(rewardnumber(rewardname));
    if (!p) return;
    // Healing stops at maxhp: 15 of 20 becomes 20, not 25.
    if (type == "apple")
        p->hp = std::min(p->hp + 10, p->maxhp);
    else if (type == "cpu")
        p->roll_target += rewardnumber(rewardname);
    else if (type == "dice")
        p->dice += 1;
    else if (type == "gold")
        p->gold += rewardnumber(rewardname);
    else if (type == "health") {
        // Both rise by the same number and stop at 999: with 20 more, 990 maxhp becomes 999 and
        // 970 hp becomes 990.
        p->maxhp = std::min(p->maxhp + rewardnumber(rewardname), HEALTHCAP);
        p->hp = std::min(p->hp + rewardnumber(rewardname), HEALTHCAP);
    }
}

void LevelUpReward::dispose() {
    if (equipment) equipment->dispose();
    for (const auto& card : boosterpack) card->dispose();
    // The remove hook runs after this, so it finds the pack empty, while equipment and skill are
    // still set.
    boosterpack.clear();
    if (skill) skill->remove();
    if (hooks().remove) hooks().remove(*this);
}

bool LevelUpReward::draw(double x, double y, double diceoffset, kit::SourceLocation where) {
    return hooks().draw && hooks().draw(*this, x, y, diceoffset, where);
}

std::string LevelUpReward::toString() const {
    return "[" + type + ", " + rewardname + ", at level " + std::to_string(level) +
           (musttake ? ", MUST TAKE " : "") + "]";
}

} // namespace elements
