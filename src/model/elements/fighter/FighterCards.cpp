/*
 * Finds, builds, swaps and removes the cards a fighter owns, and reads and writes its script
 * variables. A card counts as the skill card when its skillcard key is not empty: createskillcard
 * gives it that key from the table of special kinds or leaves it to makeskillcard, and the later
 * lookups go by the key alone. createskillcard does not add the card to equipment, so its caller
 * has to place what it returns. Searches by card name ignore case, while the skill card names are
 * matched exactly.
 */
#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterHooks.h"
#include "game/data/Rules.h"
#include "game/state/Inventory.h"
#include "lumenkit/S.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

bool sameletters(const std::string& a, const std::string& b) {
    return lumenkit::S::lowercase(a) == lumenkit::S::lowercase(b);
}

struct SkillCardKind {
    const char* name;
    const char* key;
    std::int32_t width;  // 0 keeps the card's own
    std::int32_t height; // 0 keeps the card's own
};

// Two names share the key "jester", so code that tests only the key treats both decks alike.
constexpr SkillCardKind kinds[] = {
    {"Thief Stolen Card", "stolencard", 0, 0},   {"Robot Calculate", "robot_calculate", 0, 1080},
    {"Robot Request", "robot_request", 0, 1080}, {"Inventor Gadgets", "inventor", 0, 468},
    {"Witch Spellbook", "witch", 912, 1274},     {"Jester Deck", "jester", 792, 900},
    {"Witch Deck", "jester", 792, 900},
};

// The pointer leads into the static table and stays valid; null means an ordinary skill card.
const SkillCardKind* kindof(const std::string& name) {
    for (const SkillCardKind& k : kinds)
        if (name == k.name) return &k;
    return nullptr;
}

} // namespace

std::vector<Fighter::CardPtr> Fighter::getcountdownequipment() const {
    std::vector<CardPtr> out;
    for (const CardPtr& c : equipment)
        if (c->countdown > 0) out.push_back(c);
    return out;
}

bool Fighter::hasequipment(const std::string& cardname) const {
    return std::any_of(equipment.begin(), equipment.end(),
                       [&](const CardPtr& c) { return sameletters(c->name, cardname); });
}

void Fighter::scraptemporaryequipment() {
    // The predicate disposes each card as it selects it, which works because erase_if tests every
    // card once.
    std::erase_if(equipment, [](const CardPtr& c) {
        if (c->temporary_thisturnonly) c->dispose();
        return c->temporary_thisturnonly;
    });
}

bool Fighter::removeequipment(const std::string& cardname) {
    auto at = std::find_if(equipment.begin(), equipment.end(),
                           [&](const CardPtr& c) { return sameletters(c->name, cardname); });
    // A name not found on the fighter is passed on to the inventory, whose answer becomes the
    // result.
    if (at == equipment.end()) return Inventory::remove(cardname);
    (*at)->dispose();
    equipment.erase(at);
    return true;
}

Fighter::CardPtr Fighter::createskillcard(const std::string& cardname,
                                          const std::vector<std::string>& skills) {
    // This name switches rules and makes no card, so a null result does not always mean failure.
    if (cardname == "Monstermode") {
        Rules::state().monstermode = true;
        Rules::state().levelup_giveleveluprewards = false;
        return nullptr;
    }
    if (cardname == "Nothing" || cardname.empty()) return nullptr;
    // Set before the card is built, so the target changes even if the build then fails.
    if (cardname == "Robot Calculate") roll_target = Rules::state().robot_startingcpu;
    auto card = Equipment::makeorreport(cardname);
    if (!card) return nullptr;
    card->category = ItemCategory::SKILLCARD;
    card->equippedby = shared_from_this();
    if (const SkillCardKind* k = kindof(cardname)) {
        card->skillcard = k->key;
        card->skillcard_special = true;
        if (k->width) card->width = k->width;
        if (k->height) card->height = k->height;
    } else {
        card->makeskillcard();
    }
    if (cardname == "Thief Stolen Card") card->stolencard = hasstolencard = true;
    // The character's own face replaces the plain one.
    if (card->skillcard_special) FighterHooks::call(FighterHooks::current().renewcardface, *card);
    if (cardname == "Witch Spellbook") {
        card->addslots(DiceSlotType::WITCH, 1);
        card->assigneddice.push_back(nullptr);
        card->arrangeslots();
    }
    if (cardname == "Inventor Gadgets")
        for (std::size_t i = 0; i < skills.size(); ++i)
            card->skills->push_back(dyn::Value::instance(std::make_shared<Skill>(
                lumenkit::S::trimspaces(skills[i]), static_cast<std::int32_t>(22 + 40 * i))));
    if (cardname == "Witch Deck") DeckPublic::state().snapstyle = "witch";
    if (layout == EquipmentLayout::DECK) {
        // The deck keeps its own pointer to the card, which waits 60 past the stage's right edge
        // until it is dealt.
        Deck::state().skillcard = card;
        card->x = StageSize::current().width + 60;
        card->y = 0;
    }
    // Both lists run parallel to skills, so they are sized only after the gadgets have been added.
    card->skillsavailable.assign(card->skills->size(), true);
    card->skills_temporarythisfight.assign(card->skills->size(), false);
    return card;
}

Fighter::CardPtr Fighter::getskillcard() const {
    for (const CardPtr& c : equipment)
        if (!c->skillcard.empty()) return c;
    return nullptr;
}

// Moves the skill card to the end of the list. getequipmentposition hands out cells in list order,
// so the other cards choose theirs first.
void Fighter::fixskillcard() {
    CardPtr card = getskillcard();
    if (!card) return;
    equipment.erase(std::find(equipment.begin(), equipment.end(), card));
    equipment.push_back(card);
}

void Fighter::replaceskillcard(const std::string& cardname) {
    for (CardPtr& c : equipment) {
        if (c->skillcard.empty()) continue;
        auto fresh = Equipment::makeorreport(cardname);
        // The old card is disposed only once its successor exists; a failed build leaves it in
        // place.
        if (!fresh) continue;
        const double x = c->x, y = c->y;
        c->dispose();
        fresh->category = ItemCategory::SKILLCARD;
        fresh->equippedby = shared_from_this();
        fresh->makeskillcard();
        fresh->allowupdatereuseabledescription = false;
        fresh->x = x;
        fresh->y = y;
        // c refers to the list's own element, so this puts the new card at the same index.
        c = fresh;
        c->animate("flashandshake");
    }
}

bool Fighter::set_hassuper(bool value) { return hassuper = value; }

dyn::Value Fighter::getvar(const std::string& var) const {
    // A variable that was never set reads as 0, not as null.
    const dyn::Value* at = gamevar->find(var);
    return at == nullptr ? dyn::Value(0) : *at;
}

void Fighter::setvar(const std::string& var, const dyn::Value& value) { gamevar->set(var, value); }

void Fighter::resetvar(const std::string& var) {
    if (var.empty())
        gamevar->clear();
    else
        gamevar->remove(var);
}

} // namespace elements
