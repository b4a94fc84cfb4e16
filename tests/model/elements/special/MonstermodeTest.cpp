/*
 * Checks the party rules end to end: members join a roster, one of them takes over the player, and
 * the player can switch to another within a fight. The fixture gives each test a cleared player
 * and a new run, and names are then added to the shared static state, whose card list holds every
 * member's health, countdown memory and used mark. Changing into a member reads that record and
 * deals its cards plus a switch card; switching writes the record back and deals the party as
 * cards to pick from. Deals and picks land through delayed calls, so those tests must run frames
 * before they look at the row.
 */
#include "elements/special/Monstermode.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "elements/equipment/Skill.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Monstermode;
using MM = Monstermode;

class MonstermodeTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        // Set before the fighter is made, so that the player is built with the mode already on.
        Rules::state().monstermode = true;
        player = elements::Fighter::make("Frog");
        player->isplayer = true;
        // Frog's own cards go, so the row later holds just what the mode deals and can be compared
        // whole.
        player->equipment.clear();
        Game::set_player(player);
        MM::newrun();
        // The cases' numbers, whatever the finale's table gives its heroes.
        pin("Witch", {"Cauldron", "Magic Missile", "Magic Missile", "Hex"});
        pin("Warrior", {"Rusty Sword", "Iron Shield", "Combat Roll"});
        pin("Thief", {"Pocket Knife", "Hacksaw"});
        pin("Jester", {"Juggling Ball", "Wind up Fist", "Juggling Ball"});
    }
    // Writes through the row that the game data hands out, so a later lookup of the same hero sees
    // these numbers. The tests that expect 24 health, 3 dice or a hero's exact cards rest on this.
    static void pin(const std::string& hero, std::vector<std::string> cards) {
        const auto row = Gamedata::getfinalemember(hero);
        row->health = 24;
        row->dice = 3;
        row->equipment = std::move(cards);
    }
    // Adds in the order given. On a roster that starts empty, a name's position here is therefore
    // its index in cardlist, which the tests use to reach a member's record.
    static void party(const std::vector<std::string>& names) {
        for (const auto& n : names) MM::add(n, false);
    }
    static std::vector<std::string> roster() {
        std::vector<std::string> out;
        for (const auto& c : MM::state().cardlist) out.push_back(c->name);
        return out;
    }
    // The row's names; the switch card shows the member it stands for, so it reads "switch".
    std::vector<std::string> row() const {
        std::vector<std::string> out;
        for (const auto& c : player->equipment)
            out.push_back(c->skillcard == "switchfighter" ? "switch" : c->name);
        return out;
    }
    // Seconds on the fake clock, with the delayed calls and tweens that fall in them.
    void wait(double seconds) { frames(static_cast<int>(seconds * 60) + 1); }
    // Gives the message of a dyn::Error, or an empty string when the call returns normally, so one
    // comparison checks both that it raised and what it said. An exception of another type passes
    // through and fails the test.
    static std::string raised(const std::function<void()>& f) {
        try {
            f();
        } catch (const dyn::Error& e) {
            return e.what();
        }
        return "";
    }
    FighterPtr player;
};

// Frog and Banshee get 12 and 16, the Witch 24. A new member starts unhurt, so hp and maxhp must
// agree.
TEST_F(MonstermodeTest, AMemberJoinsWithHealthFromItsLevelOrTwentyFour) {
    party({"Frog", "Banshee", "The Witch"});
    const std::vector<std::int32_t> health = {12, 16, 24};
    ASSERT_EQ(roster(), (std::vector<std::string>{"Frog", "Banshee", "The Witch"}));
    for (std::size_t i = 0; i < health.size(); ++i) {
        EXPECT_EQ(MM::state().cardlist[i]->hp, health[i]);
        EXPECT_EQ(MM::state().cardlist[i]->maxhp, health[i]);
        EXPECT_EQ(MM::state().cardlist[i]->skill, "Magic Dice");
    }
    EXPECT_EQ(raised([] { MM::add("Nobody", false); }),
              "Error: Cannot find an enemy template for Nobody");
    EXPECT_EQ(raised([] { MM::add("Witch", false); }),
              "Error: Cannot find an enemy template for Witch")
        << "a character without a template joins only under its party name";
    // The two names that raised must leave no half-made entry behind.
    EXPECT_EQ(roster().size(), 3u);
}

// The bare name deals the hero's own cards, while the party name "The Warrior" deals nothing but
// the switch card. Both find the same roster entry and both leave the player named "Warrior".
TEST_F(MonstermodeTest, ChangingIntoAMemberDealsItsCardsAndHealth) {
    party({"The Warrior", "Banshee", "Frog"});
    // A value below the full 24 shows that the health comes from the member's record and not from
    // a fresh start.
    MM::state().cardlist[0]->hp = 9;
    struct Case {
        std::string name;
        std::vector<std::string> row;
        std::string current;
        std::int32_t hp;
    };
    const std::vector<Case> cases = {
        {"Warrior", {"Rusty Sword", "Iron Shield", "Combat Roll", "switch"}, "Warrior", 9},
        {"The Warrior", {"switch"}, "Warrior", 9},
        {"Banshee", {"Lament", "Lament", "Shriek", "switch"}, "Banshee", 16},
        {"Frog", {"Gnaw", "switch"}, "Frog", 12},
    };
    for (const Case& c : cases) {
        // Without this the cards of the case before would still be in the row. The mode is put
        // back as well, so that "monster" afterwards is proof of this change.
        MM::clearoldequipment(*player);
        MM::state().mode = "selection";
        MM::changeinto(*player, c.name);
        EXPECT_EQ(row(), c.row) << c.name;
        EXPECT_EQ(MM::state().mode, "monster");
        EXPECT_EQ(MM::state().currentmonster, c.current);
        EXPECT_EQ(player->name, c.current);
        EXPECT_EQ(player->equipment.back()->name, c.current) << "the switch card's face";
        EXPECT_EQ(player->hp, c.hp) << c.name;
    }
}

// Each operation is given a name that has no entry in a roster of just Frog. The checks after the
// loop need the lookup to fail before health, row or mode is touched.
TEST_F(MonstermodeTest, EveryInconsistentRosterRaisesItsMessageAndChangesNothing) {
    party({"Frog"});
    const auto before = player->hp;
    struct Case {
        std::function<void()> op;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&] { MM::changeinto(*player, "Yeti"); },
         "Finale mode Error: Can't match the current party member with a party member card"},
        {[] { MM::removecard("Yeti"); },
         "Error: tried to remove \"Yeti\" from the party, but they're not in the party?"},
        {[&] { MM::updatecardhp(*player, "Yeti"); }, "Error: Can't update HP for Yeti"},
        {[&] { MM::memorisecardcountdowns(*player, "Yeti"); },
         "Error: Can't find monster card Yeti"},
        {[&] { MM::recallcardcountdowns(*player, "Yeti"); }, "Error: Can't find monster card Yeti"},
        {[] { MM::createpreviewequipment("Warrior"); },
         "error: Tried to created a preview monstermode card for \"The Warrior\", but that card "
         "is not in our party."},
        {[] { MM::activate({}, elements::Equipment::make("Yeti")); },
         "Error: Can't find monster card Yeti"},
    };
    // All the operations run against the same state, one after another, so a side effect of any of
    // them would show in the checks below.
    for (const Case& c : cases) EXPECT_EQ(raised(c.op), c.message);
    EXPECT_EQ(roster(), std::vector<std::string>{"Frog"});
    EXPECT_EQ(player->hp, before);
    EXPECT_TRUE(player->equipment.empty());
    EXPECT_EQ(MM::state().mode, "selection");
}

// The two "The" names come first, in order among themselves, and then the monsters. The lower-case
// "frog" joins without an error and keeps its spelling.
TEST_F(MonstermodeTest, SortingPutsTheCharactersFirstThenTheMonstersByName) {
    party({"Banshee", "The Witch", "Buster", "The Warrior", "frog"});
    MM::sortcards();
    EXPECT_EQ(roster(),
              (std::vector<std::string>{"The Warrior", "The Witch", "Banshee", "Buster", "frog"}));
}

// A switch out and back within one fight: the countdowns come back by position, and a
// memory of another length is not applied.
TEST_F(MonstermodeTest, CountdownsFollowTheMemberByPosition) {
    // Banshee's row is Lament, Lament, Shriek and the switch card, so index 1 is the second
    // Lament, the one card given a countdown here.
    party({"Banshee"});
    MM::changeinto(*player, "Banshee");
    player->equipment[1]->countdown = 5;
    player->equipment[1]->remainingcountdown = 2;
    MM::memorisecardcountdowns(*player, "Banshee");
    // Overwrites every card, so that a 2 seen afterwards can have come from the memory alone.
    for (const auto& c : player->equipment) c->remainingcountdown = 7;
    MM::recallcardcountdowns(*player, "Banshee");
    EXPECT_EQ(player->equipment[0]->remainingcountdown, 7) << "not counting down";
    EXPECT_EQ(player->equipment[1]->remainingcountdown, 2);
    // Three cards now face a memory of four. Recalling by position could hit the wrong card, so
    // the whole memory is ignored and the 7 stays.
    player->equipment.pop_back();
    player->equipment[1]->remainingcountdown = 7;
    MM::recallcardcountdowns(*player, "Banshee");
    EXPECT_EQ(player->equipment[1]->remainingcountdown, 7);
    MM::startcombat(*player);
    EXPECT_TRUE(MM::state().cardlist[0]->countdownmemory.empty()) << "forgotten at a new fight";
}

// The switch card, then a pick from the dealt party cards, on the fake clock.
TEST_F(MonstermodeTest, ASwitchDealsThePartyAndAPickBringsTheMemberIn) {
    party({"Frog", "Banshee", "The Witch"});
    MM::changeinto(*player, "Frog");
    // The turn's start is what grants the switch; the switch below uses it up, and the next call
    // at the end of the test grants it again.
    MM::startturn(*player);
    // Differs from Frog's full 12, so the record shows whether the current health was saved on the
    // way out.
    player->hp = 5;
    EXPECT_TRUE(MM::canswitch());
    MM::switchfighters(player->equipment.back());
    EXPECT_FALSE(MM::canswitch()) << "one switch a turn";
    EXPECT_EQ(MM::state().cardlist[0]->hp, 5) << "the outgoing member's health is kept";
    // At 60 frames a second this runs 19 frames, 18 for the time and one to spare, enough for the
    // delayed deal to land.
    wait(0.3);
    EXPECT_EQ(MM::state().mode, "selection");
    EXPECT_EQ(MM::state().currentmonster, "");
    // The party is dealt in reverse roster order: Frog, at roster index 0, lies at row index 2,
    // while Banshee is at index 1 in both.
    ASSERT_EQ(row(), (std::vector<std::string>{"The Witch", "Banshee", "Frog"}));
    EXPECT_EQ(player->equipment[2]->skillsavailable.at(0), false) << "just switched out";
    EXPECT_EQ(player->equipment[1]->skillsavailable.at(0), true);
    const auto pick = player->equipment[1];
    // Sets up a turn whose roll was held back during the choice: the flag is on and the pool is
    // empty, so dice found later must come from the pick.
    MM::state().dicesupressed = true;
    player->dicepool.clear();
    MM::activate({}, pick);
    // Health and the used mark change at once with the pick; the mode, name and cards follow after
    // the wait.
    EXPECT_EQ(player->hp, 16);
    EXPECT_TRUE(MM::state().cardlist[1]->used);
    wait(0.3);
    EXPECT_EQ(MM::state().mode, "monster");
    EXPECT_EQ(player->name, "Banshee");
    EXPECT_EQ(row(), (std::vector<std::string>{"Lament", "Lament", "Shriek", "switch"}));
    EXPECT_EQ(player->dicepool.size(), static_cast<std::size_t>(player->dice))
        << "the roll skipped while choosing is made up";
    MM::startturn(*player);
    EXPECT_TRUE(MM::canswitch());
}

// A playable member's card names no cards: it comes back with its own, not a monster's.
TEST_F(MonstermodeTest, APickedPlayableMemberComesInWithItsOwnCards) {
    // Both heroes have pinned cards, and the Jester's repeated Juggling Ball shows that duplicates
    // and their order survive.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"The Thief", {"Pocket Knife", "Hacksaw", "switch"}},
        {"The Jester", {"Juggling Ball", "Wind up Fist", "Juggling Ball", "switch"}},
    };
    for (const auto& [member, cards] : cases) {
        SCOPED_TRACE(member);
        // No new run separates the passes, so the second one adds to the roster the first left.
        // The pick is therefore found by name and not by index.
        party({"Frog", member});
        MM::changeinto(*player, "Frog");
        MM::startturn(*player);
        MM::switchfighters(player->equipment.back());
        wait(0.3);
        elements::Monstermode::CardPtr pick;
        for (const auto& e : player->equipment)
            if (e->name == member) pick = e;
        ASSERT_TRUE(pick);
        MM::activate({}, pick);
        wait(0.3);
        EXPECT_EQ(row(), cards);
    }
}

// The turn ended at once after a switch or a pick, before it lands (a quick player can):
// the tidy-up waits for the change, so no card it slides away is freed under it and the
// fight goes on by itself, not by the watchdog.
TEST_F(MonstermodeTest, ATurnEndedDuringAChangeWaitsForIt) {
    // The first pass ends the turn right after the switch, the second right after a pick made from
    // the dealt cards.
    for (const bool pick : {false, true}) {
        SCOPED_TRACE(pick ? "pick" : "switch");
        // Empties the log, so that the watchdog check below reads this pass alone.
        lumenkit::Debug::state().reset();
        party({"Frog", "Banshee"});
        MM::state().currentmonster = "Frog";
        script->idle = true;
        begin(player, elements::Fighter::make("Frog"));
        // Runs up to 3600 frames, a minute of game time, until the player may act; the assertion
        // after it stops the test if that never comes.
        for (int i = 0; i < 60 * 60 && !states::Combat::playerallocating(); ++i) frames(1);
        ASSERT_TRUE(states::Combat::playerallocating());
        MM::switchfighters(player->equipment.back());
        if (pick) {
            wait(0.3);
            MM::activate({}, player->equipment.at(1));
        }
        // No frames run between the change and this call, which is what makes the two overlap.
        player->endturnnow();
        const auto& trace = states::Combat::state().trace;
        // The opponent's turn starting is the sign that the player's end of turn has finished.
        const auto tidied = [&] {
            return std::find(trace.begin(), trace.end(), "monsterturn: startturn") != trace.end();
        };
        for (int i = 0; i < 60 * 10 && !tidied(); ++i) frames(1);
        EXPECT_TRUE(tidied());
        // A forced phase could also reach the opponent's turn, so getting there is not enough: the
        // log must show that no force was used.
        EXPECT_FALSE(logged("warning: Game locked up in endcombat phase. Forcing next phase!"));
        EXPECT_EQ(MM::state().mode, pick ? "monster" : "selection");
        // A trace left from this pass would make the next one look tidied before it ran a frame.
        states::Combat::clearqueue();
        states::Combat::state().trace.clear();
        MM::newrun();
    }
}

// Even a fresh turn grants no switch when there is nobody to switch to. The card is still made,
// and its skill refuses with the once-per-turn wording in this case too.
TEST_F(MonstermodeTest, APartyOfOneCannotSwitch) {
    party({"Frog"});
    MM::startturn(*player);
    EXPECT_FALSE(MM::canswitch());
    const auto card = MM::prepareswitchfighterscard();
    EXPECT_EQ(card->skillcard, "switchfighter");
    const auto skill = card->getskill(0);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->requirement, "monstermodeonceperturn");
    EXPECT_FALSE(skill->passrequirement(player, player));
    EXPECT_EQ(skill->reason, "you can only switch once per turn");
}

TEST_F(MonstermodeTest, AWonFightSendsThePlayerBackAsTheChosenCharacter) {
    party({"The Warrior", "Frog"});
    MM::state().selectedplayer = "Warrior";
    MM::changeinto(*player, "Frog");
    // This must reach Frog's record before the player turns into the Warrior, since the change
    // replaces the player's health.
    player->hp = 3;
    MM::endcombat(*player);
    EXPECT_EQ(MM::getmonstermodecard("Frog")->hp, 3);
    EXPECT_EQ(player->name, "Warrior");
    EXPECT_EQ(MM::state().currentmonster, "Warrior");
}

// The spoken lines are found whatever the case of the name, and the animation is "player" plus the
// name in lower case, while the template keeps the name as given. A name without lines or cards
// gets empty lists and no error.
TEST_F(MonstermodeTest, ContestantsAreBuiltFromTheCharactersName) {
    const auto witch = MM::createfightertemplate("Witch");
    EXPECT_EQ(witch->health, 24);
    EXPECT_EQ(witch->dice, 3);
    EXPECT_EQ(witch->level, 1);
    EXPECT_EQ(witch->equipment,
              (std::vector<std::string>{"Cauldron", "Magic Missile", "Magic Missile", "Hex"}));
    EXPECT_EQ(witch->combatAnimation, "playerwitch");
    EXPECT_EQ(witch->overworldAnimation, "playerwitch");
    EXPECT_EQ(witch->combatanimationoffset->x, 130);
    EXPECT_EQ(witch->overworldanimationoffset->y, -170);
    EXPECT_FALSE(witch->firstwords.empty());
    const auto shouted = MM::createfightertemplate("WITCH");
    EXPECT_EQ(shouted->name, "WITCH");
    EXPECT_EQ(shouted->firstwords, witch->firstwords);
    EXPECT_EQ(shouted->lastwords1, witch->lastwords1);
    EXPECT_EQ(shouted->combatAnimation, "playerwitch");
    const auto other = MM::createfightertemplate("Frog");
    EXPECT_TRUE(other->equipment.empty());
    EXPECT_TRUE(other->firstwords.empty() && other->lastwords1.empty());
    EXPECT_EQ(other->combatAnimation, "playerfrog");
    for (const char* n : {"warrior", "thief", "robot", "inventor", "witch", "jester"}) {
        const auto t = MM::createfightertemplate(n);
        EXPECT_FALSE(t->firstwords.empty() || t->lastwords1.empty()) << n;
    }
}

// The member's cards are written into the script as a quoted list. The name must match in case, so
// "banshee" gives an empty list, and so does a playable member, whose cards are found when it
// comes in.
TEST_F(MonstermodeTest, PartyCardsNameTheirMembersEquipment) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Banshee", "monstercard(['Lament','Lament','Shriek'],e);"},
        {"banshee", "monstercard([],e);"},
        {"Loud Bird", "monstercard(['Flight','Echo Blast'],e);"},
        {"The Warrior", "monstercard([],e);"},
    };
    for (const auto& [name, script] : cases) {
        const auto t = MM::createmonstercard(name);
        EXPECT_EQ(t->script, script) << name;
        EXPECT_EQ(t->category, elements::ItemCategory::MONSTERCARD);
        EXPECT_EQ(t->size, 2);
        EXPECT_EQ(t->castdirection, -1);
    }
    // A preview needs its member in the party. The bare "Warrior" is matched to "The Warrior", and
    // the preview points at the very record in the roster, not at a copy.
    party({"The Warrior"});
    const auto card = MM::createpreviewequipment("Warrior");
    EXPECT_EQ(card->name, "The Warrior");
    EXPECT_EQ(card->monstercard, MM::state().cardlist[0]);
}

// Goes through the reflected class alone, so the method and field names used here are ones that
// scripts depend on.
TEST_F(MonstermodeTest, ScriptsReachTheRosterByName) {
    const dyn::Value cls = dyn::Value::ofClass(&MM::reflection());
    const std::vector<dyn::Value> args = {dyn::Value("Frog"), dyn::Value(false)};
    dyn::Reflect::callMethod(cls, "add", args);
    const dyn::Value list = dyn::Reflect::get(cls, "cardlist");
    ASSERT_EQ(list.arrayPtr()->size(), 1u);
    const dyn::Value first = list.arrayPtr()->front();
    EXPECT_EQ(dyn::Reflect::get(first, "hp").toInt(), 12);
    EXPECT_EQ(dyn::Reflect::get(cls, "mode").toString(), "selection");
}

// A player whose first skill is "Monstermode" starts the party from its card list: a new
// roster of those members, no cards of its own, and a member no table knows left out.
TEST_F(MonstermodeTest, APartyPlayerFormsItsRosterFromItsCardListAndHoldsNoCards) {
    // An earlier member that must be gone afterwards, which shows that the roster is replaced and
    // not extended.
    party({"The Thief"});
    auto t = std::make_shared<elements::templates::FighterTemplate>();
    t->name = "Jester";
    t->health = 24;
    t->dice = 3;
    t->skills = {"Monstermode"};
    t->equipment = {"The Warrior", "Nobody We Know", "Loud Bird"};
    // Turned off first, so that finding it on later proves that making the fighter did it.
    Rules::state().monstermode = false;
    const auto p = elements::Fighter::make("Jester", false, t);
    EXPECT_EQ(roster(), (std::vector<std::string>{"The Warrior", "Loud Bird"}));
    EXPECT_EQ(MM::state().cardlist.front()->hp, 24);
    EXPECT_TRUE(p->equipment.empty());
    EXPECT_TRUE(Rules::state().monstermode);
    EXPECT_FALSE(Rules::state().levelup_giveleveluprewards);
    // Adding an unknown name directly raises, but here the same message goes to the log and the
    // members after it still join.
    EXPECT_TRUE(logged("Error: Cannot find an enemy template for Nobody We Know"));
}

} // namespace
