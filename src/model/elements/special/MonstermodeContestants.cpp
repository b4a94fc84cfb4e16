/*
 * Builds the templates the finale needs from a bare name: a contestant to fight, and a party card
 * to pick. The contestant takes health, dice and equipment from its finale row, and its speech
 * from the word table here. The party card carries a script naming the cards its member brings.
 */
#include "elements/special/Monstermode.h"

#include <array>

#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "lumenkit/S.h"
#include "utils/Point.h"

namespace elements {

namespace {

// The key is the character's name in lower case and without "The ", as createfightertemplate()
// compares it.
struct ContestantWords {
    const char* key;
    const char* firstwords;
    const char* lastwords;
};

// Beaten, each comes back to itself; the warrior is the one who proposes the last fight.
constexpr std::array<ContestantWords, 6> kContestantWords = {{
    {"warrior", "Who goes there?|Another shadow of this place...||Stand and fight!",
     "Ugh... my head.|Friend, is that you?||Let's go and face Ziza Rava together!"},
    {"thief", "Hands off my loot!|I don't know you, and I don't like you.",
     "Wait... what was I doing?|Oh! It's you!||Sorry about that. Truly."},
    {"robot", "UNKNOWN UNIT DETECTED.|COMMENCING REMOVAL.",
     "SYSTEMS... RESTORED.|FRIEND RECOGNISED.||APOLOGIES FOR THE DENT."},
    {"inventor", "Ah, a test subject!|Hold still, this won't hurt... much.",
     "Goodness, what came over me?|It's good to see a friendly face."},
    {"witch", "Who dares enter my circle?|I'll turn you into a toad!",
     "My head is spinning...|You broke the spell!||I owe you one."},
    {"jester", "Step right up, step right up!|Roll for your life!",
     "Huh? The show's over?|Oh, it's you!||That was a strange act, even for me."},
}};

// The four fixed lists repeat those of specialmonsterlist(), which changeinto() uses. Change both
// together, or a member's cards will depend on how it came into play. Other names get an empty
// list.
std::string membercardscript(const std::string& name) {
    if (name == "Banshee") return "monstercard(['Lament','Lament','Shriek'],e);";
    if (name == "Buster") return "monstercard(['Fire Breath','Fire Breath','Fire Breath'],e);";
    if (name == "Loud Bird") return "monstercard(['Flight','Echo Blast'],e);";
    if (name == "Warlock") return "monstercard(['Shooting Star','Dark Shadow@versuszizarava'],e);";
    return "monstercard([],e);";
}

} // namespace

std::shared_ptr<templates::FighterTemplate>
Monstermode::createfightertemplate(const std::string& name) {
    auto t = templates::FighterTemplate::alloc();
    // The key serves both the animation name and the word lookup: "Witch" gives "playerwitch" and
    // the witch's lines. A name passed as "The Witch" would give "the witch" and match no entry.
    const std::string key = lumenkit::S::lowercase(name);
    t->name = name;
    const auto row = Gamedata::getfinalemember(name);
    t->health = row->health;
    t->dice = row->dice;
    t->voice = "snowman";
    t->chatvoice = "chat_monster1";
    t->combatAnimation = "player" + key;
    t->overworldAnimation = t->combatAnimation;
    t->combatanimationoffset->setTo(130, -40);
    t->overworldanimationoffset->setTo(-140, -170);
    t->vfxoffset->setTo(-100, 0);
    t->level = 1;
    t->equipment = row->equipment;
    t->alwayssayfirstwords = true;
    t->alwayssaylastwords = true;
    // A name without an entry is no error; its template simply keeps the words it was allocated
    // with.
    for (const ContestantWords& w : kContestantWords) {
        if (key != w.key) continue;
        t->firstwords = w.firstwords;
        t->lastwords1 = w.lastwords;
    }
    return t;
}

std::shared_ptr<templates::EquipmentTemplate>
Monstermode::createmonstercard(const std::string& name) {
    // The name is not checked against the party or any table, so every name yields a card.
    // Membership is tested later, in createpreviewequipment().
    auto t = templates::EquipmentTemplate::alloc();
    t->name = name;
    t->fulldescription = "Select";
    t->size = 2;
    // The script is chosen by the exact name, including case.
    t->script = membercardscript(name);
    t->category = ItemCategory::MONSTERCARD;
    t->equipmentcol = 7;
    t->sfxoverride = "none";
    t->castdirection = -1;
    t->special = true;
    t->scriptiffury = "e.preventdefault = true; e.maintainfury = true;";
    return t;
}

} // namespace elements
