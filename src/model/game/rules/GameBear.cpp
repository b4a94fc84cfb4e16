// The bear form a fighter can take in a run, and the final boss's mood.
#include "elements/dungeon/DungeonRun.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/turns/Fight.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/SceneryHooks.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "elements/mechanics/Deck.h"

namespace {

using FighterPtr = std::shared_ptr<elements::Fighter>;

// The list must not be empty: the first name is read as the fallback even when the random pick
// succeeds.
std::string pickone(const std::vector<std::string>& names) {
    return lumenkit::Random::pick(names).value_or(names.front());
}

// The bear's cards start the fight fresh, none of them kept for this turn only.
void freshcards(elements::Fighter& f) {
    elements::Fight::freshcards(f);
    for (const auto& c : f.equipment) c->temporary_thisturnonly = false;
}

// The cards of the bear's level, with its dice and the health it gains when asked.
void bearlevel(const FighterPtr& f, bool applystats) {
    const std::int32_t level = f->level;
    // Outside levels 1 to 6 the fighter gets neither cards nor stats. The check also keeps the
    // index into the dice table below within its six entries.
    if (level < 1 || level > 6) return;
    std::vector<std::string> cards{"Bear Maul", "Bear Maul"};
    // Below level 3 the bear has just the two mauls; from level 3 on it has a third card, drawn at
    // random.
    if (level >= 3) cards.push_back(pickone({"Bear Roar", "Bear Charge"}));
    Game::giveequipment(f, cards, -1, false);
    if (!applystats) return;
    // One entry per level, so level 4 reads dice[3] and gets 4 dice.
    static constexpr std::int32_t dice[] = {2, 3, 3, 4, 4, 5};
    f->dice = dice[level - 1];
    // Both numbers rise together, so the damage already taken stays the same: 20 of 30 becomes 30
    // of 40.
    if (level >= 5) {
        f->maxhp += 10;
        f->hp += 10;
    }
}

// The dice rewards at levels 2, 4 and 6 fall where the table in bearlevel steps up, so a bear that
// levels up later has as many dice as one changed at that level. The equipment reward is drawn
// afresh here and can differ from the card bearlevel handed out.
std::vector<elements::LevelProgress::Reward> bearrewards() {
    using elements::LevelUpReward;
    return {std::make_shared<LevelUpReward>("Dice", 2, "", true),
            std::make_shared<LevelUpReward>("Health", 3, "6"),
            std::make_shared<LevelUpReward>("Equipment", 3, pickone({"Bear Charge", "Bear Roar"})),
            std::make_shared<LevelUpReward>("Dice", 4, "", true),
            std::make_shared<LevelUpReward>("Health", 5, "6"),
            std::make_shared<LevelUpReward>("Upgrade", 5, ""),
            std::make_shared<LevelUpReward>("Dice", 6, "", true)};
}

using Kind = elements::DungeonBlockType;

// Only the first argument is lowered, so the second must be written in lower case already.
bool named(const std::string& name, const char* lowercase) {
    return lumenkit::S::lowercase(name) == lowercase;
}

void emptynode(elements::Floor& floor, elements::GraphNode& node) {
    node.item.clear();
    floor.clearnode(node);
}

// The bear meets Buster where a drake stood, and finds no wooden stake.
void bearenemiesanditems() {
    for (const auto& floor : elements::DungeonRun::state().floor)
        for (const auto& node : floor->nodes) {
            // An enemy node can be without a template, so the pointer is tested before its name is
            // read.
            if (node->type == Kind::ENEMY && node->enemytemplate &&
                named(node->enemytemplate->name, "drake"))
                floor->updatenodedata(*node, *elements::GraphNodeData::createenemy("Buster"));
            else if (node->type == Kind::ITEM && named(node->item, "wooden stake"))
                emptynode(*floor, *node);
        }
}

// One shop and one trading post for the whole dungeon; the bear's items go on every chest
// up to the current floor and on the first chest of each later floor, the rest are emptied.
void bearitems() {
    // Eight items in all, Bear Swipe three times and one of the three foods. Each entry is handed
    // out at most once.
    std::vector<std::string> pool{
        "Bear Hug",   "Hibernate", pickone({"Picnic Basket", "Marmalade", "Honey"}),
        "Bear Trap",  "Bearpick",  "Bear Swipe",
        "Bear Swipe", "Bear Swipe"};
    lumenkit::Random::shuffle(pool);
    bool shopleft = true, tradeleft = true;
    const auto& floors = elements::DungeonRun::state().floor;
    for (std::size_t f = 0; f < floors.size(); ++f) {
        // Floors count from 0, as currentfloor does. With currentfloor 1, floors 0 and 1 may fill
        // every chest, while floor 2 and later ones fill one each.
        const bool reached = static_cast<std::int32_t>(f) <= Game::state().currentfloor;
        std::int32_t itemsleft = 1;
        for (const auto& node : floors[f]->nodes) {
            if (node->type == Kind::SHOP || node->type == Kind::TRADE) {
                // A reference, so that clearing it below marks the shop or the trading post as
                // used for all later floors too.
                bool& left = node->type == Kind::SHOP ? shopleft : tradeleft;
                if (!left) floors[f]->clearnode(*node);
                left = false;
            } else if (node->type == Kind::ITEM) {
                // On a reached floor the count may drop below zero without effect. Once the pool
                // is empty, chests are emptied on every floor, reached or not.
                if ((itemsleft > 0 || reached) && !pool.empty()) {
                    node->item = pool.back();
                    pool.pop_back();
                    --itemsleft;
                } else {
                    emptynode(*floors[f], *node);
                }
            }
        }
    }
}

} // namespace

// The player gets the full change, with new rewards and a changed dungeon. Any other fighter gets
// only the name, the look and two mauls, and keeps its dice and health. A value that is not a
// fighter is ignored.
void Game::actualbeartransform(const dyn::InstancePtr& fighter) {
    auto f = elements::Fighter::of(fighter);
    if (!f) return;
    SceneryHooks::shakefor(0.2);
    if (f == get_player()) {
        changeplayertobear(f, true);
    } else {
        f->name = "Bear";
        f->sprite = 55;
        SceneryHooks::changemonster(*f);
        f->shaketime = 0.5;
        f->destroyallequipment();
        const std::string maul = Rules::state().upgradeenemyequipment ? "Bear Maul+" : "Bear Maul";
        giveequipment(f, {maul, maul}, -1, false);
        freshcards(*f);
    }
    // Both branches have replaced the cards by now, so the new ones are what gets moved into
    // place.
    animateequipmentintoplace(f);
}

// With applystats false the bear still gets the cards of its level, but its dice are left alone
// and its health gets no bonus. The dungeon, the inventory and the level rewards change either
// way.
void Game::changeplayertobear(const dyn::InstancePtr& fighter, bool applystats) {
    auto f = elements::Fighter::of(fighter);
    if (!f) return;
    f->name = "Bear";
    f->sprite = 90;
    f->charactertemplate = Gamedata::getchar("Bear");
    SceneryHooks::changeplayer(*f);
    Rules::state().inventor_inspiration = false;
    Rules::state().inventor_equipmentrust = 0;
    // The bear plays from laid-out equipment, so a deck is reset and its layout dropped before the
    // cards are destroyed and new ones given.
    if (f->layout == elements::EquipmentLayout::DECK) {
        elements::Deck::reset();
        f->layout = elements::EquipmentLayout::EQUIPMENT;
    }
    // This must come before bearlevel, or the bear's own new cards would be destroyed with the
    // old.
    f->destroyallequipment();
    f->hasstolencard = false;
    // The stolen card is disposed of separately, before the fighter lets go of it.
    if (f->stolencard) f->stolencard->dispose();
    f->stolencard = nullptr;
    f->finderskeepers = 0;
    bearlevel(f, applystats);
    Inventory::reset();
    // The cap comes after the bonus from bearlevel: a maximum of 995 would rise to 1005 and is cut
    // to 999.
    f->hp = std::min(f->hp, 999);
    f->maxhp = std::min(f->maxhp, 999);
    // This walks the fighter's equipment, so it has to follow bearlevel, which hands the cards
    // out.
    freshcards(*f);
    f->changelimitbreak("Bear Smash");
    elements::LevelProgress::state().leveluprewards = bearrewards();
    bearenemiesanditems();
    bearitems();
}

// The name must match exactly. An unknown mood matches no row and leaves the layers as they are.
void Game::changezizarava(const std::string& mood) {
    struct Mood {
        const char* name;
        const char* hidden[4];
        const char* shown[2];
    };
    // Each row names all six layers, four to hide and two to show, so the result does not depend
    // on the mood before.
    static constexpr Mood moods[] = {
        {"normal",
         {"zizarava_hurt", "zizarava_hurt_back", "zizarava_happy", "zizarava_happy_back"},
         {"zizarava", "zizarava_back"}},
        {"happy",
         {"zizarava", "zizarava_back", "zizarava_hurt", "zizarava_hurt_back"},
         {"zizarava_happy", "zizarava_happy_back"}},
        {"hurt",
         {"zizarava", "zizarava_back", "zizarava_happy", "zizarava_happy_back"},
         {"zizarava_hurt", "zizarava_hurt_back"}}};
    for (const Mood& m : moods) {
        if (mood != m.name) continue;
        for (const char* layer : m.hidden) SceneryHooks::showlayer(layer, false);
        for (const char* layer : m.shown) SceneryHooks::showlayer(layer, true);
    }
}
