#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "displayobjects/cards/CardEmblem.h"
#include "elements/equipment/Equipment.h"
#include "game/data/Gamedata.h"
#include "support/game/ShippedGame.h"

namespace {

using displayobjects::CardEmblem;
using elements::Equipment;
using elements::ItemCategory;

TEST(CardEmblem, TheNameThenTheSoundThenTheTextThenTheCategoryTellWhatACardIs) {
    const struct {
        const char* name;
        const char* sfx;
        const char* description;
        ItemCategory category;
        const char* skillcard;
        const char* thing;
    } cases[] = {
        // A name's last known word is the thing; its case and a variant's mark do not count.
        {"Battle Axe", "sword_heavy", "Do [sword]<d6> damage.", ItemCategory::WEAPON, "", "axe"},
        {"Bone Arrow", "arrow", "", ItemCategory::WEAPON, "", "bow"},
        {"Laser Pointer", "laser", "", ItemCategory::WEAPON, "", "laser"},
        {"WIND UP FIST", "punch", "", ItemCategory::WEAPON, "", "fist"},
        {"Broadsword_upgraded", "sword_heavy", "", ItemCategory::WEAPON, "", "sword"},
        {"Judgement@poison", "boom", "", ItemCategory::FINAL, "", "bomb"},
        // No word it knows: the sound, then the first symbol it knows, then the category.
        {"Whoopee Cushion", "poof", "", ItemCategory::ITEM, "", "cloud"},
        {"Mud Toss", "", "Gain [gold]3 and [shield]<d6>.", ItemCategory::ITEM, "", "coin"},
        {"Mud Toss", "unheard", "[unknown] Gain [shield]<d6>.", ItemCategory::WEAPON, "", "shield"},
        {"Mud Toss", "", "Do 3 damage.", ItemCategory::MAGIC, "", "book"},
        // Two spells of one sound and category still tell apart by their names' words.
        {"Magic Missile", "spell", "Do [sword]<d6> damage.", ItemCategory::MAGIC, "", "missile"},
        {"Hex", "spell", "Curse the enemy.", ItemCategory::MAGIC, "", "hex"},
        {"Mud Toss", "", "", ItemCategory::FINAL, "", "star"},
        // The characters' own cards keep their faces.
        {"Lucky Coin", "coins", "", ItemCategory::ITEM, "witch", ""},
        {"Robot Calculate", "beep", "", ItemCategory::SKILLCARD, "", ""},
        {"Spare Parts", "clang", "", ItemCategory::BACKUP, "", ""},
        {"Switch Fighter", "whoosh", "", ItemCategory::MONSTERCARD, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Equipment card;
        card.name = c.name;
        card.sfxoverride = c.sfx;
        card.fulldescription = c.description;
        card.category = c.category;
        card.skillcard = c.skillcard;
        EXPECT_EQ(CardEmblem::thing(card), c.thing);
        EXPECT_EQ(CardEmblem::of(card), *c.thing ? std::string("ui/emblems/") + c.thing : "");
    }
}

// Every card of the shipped table a player plays or meets, as the game makes it, shows a
// picture the art tool drew.
TEST(CardEmblem, EveryShippedCardHasAPictureThatWasDrawn) {
    loadshippedgame(1);
    const auto& templates = Gamedata::state().equipmenttemplates;
    ASSERT_GT(templates.size(), 100u);
    int shown = 0;
    for (const auto& t : templates) {
        SCOPED_TRACE(t->name);
        const auto card = Equipment::make(t->name);
        ASSERT_TRUE(card);
        const std::string image = CardEmblem::of(*card);
        const bool own = t->category == ItemCategory::SKILLCARD ||
                         t->category == ItemCategory::BACKUP ||
                         t->category == ItemCategory::MONSTERCARD;
        EXPECT_EQ(image.empty(), own);
        if (image.empty()) continue;
        ++shown;
        EXPECT_TRUE(
            std::filesystem::exists(std::string(ROLLMIRE_DATA) + "/graphics/" + image + ".png"));
    }
    EXPECT_GT(shown, 200);
    clearshippedscreen();
}

} // namespace
