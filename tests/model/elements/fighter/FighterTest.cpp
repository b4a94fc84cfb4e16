/*
 * Exercises a fighter from its template onwards: layouts, skill cards, statuses, damage and the
 * limit gauge, turn snapshots, access by scripts, dice rolls, and cards given and taken. Many
 * tests call methods on a lone fighter; those that need the command queue or moving dice set up
 * the combat and step frames. Game, Rules, Inventory and the combat state are shared, so counters
 * such as dicetoplace show what the latest call left there.
 */
#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/turns/TurnHistory.h"
#include "game/script/Script.h"
#include "game/state/RunEpisode.h"
#include "lumenkit/Gfx.h"
#include "states/runsetup/Episodestate.h"
#include "utils/Point.h"
#include "support/game/FightFixture.h"

namespace {

using elements::EquipmentLayout;
using elements::Fighter;

class FighterRecord : public FightFixture {};

TEST_F(FighterRecord, EachLayoutOfOurDataBuildsAFighter) {
    struct Case {
        const char* name;
        EquipmentLayout layout;
    };
    for (Case c :
         {Case{"Warrior", EquipmentLayout::EQUIPMENT}, Case{"Witch", EquipmentLayout::SPELLBOOK},
          Case{"Jester", EquipmentLayout::DECK}}) {
        SCOPED_TRACE(c.name);
        auto f = hero(c.name);
        EXPECT_EQ(f->layout, c.layout);
        EXPECT_TRUE(f->isplayer);
        EXPECT_EQ(f->hp, f->maxhp);
        // The gauge holds a third of full health in whole numbers, rounded down, so a very small
        // fighter gets a gauge of 0.
        EXPECT_EQ(f->limitmax, f->maxhp / 3);
        EXPECT_FALSE(f->equipment.empty());
    }
    // The episode being played lays out the cards, not the one the template comes from.
    for (const char* playing : {"Warrior", ""}) {
        RunEpisode::state().activeepisode = episode(playing);
        // The loop above gave the Witch a spellbook, so a plain layout from the same template
        // shows that the active episode decided.
        EXPECT_EQ(Fighter::make("Witch", false, character("Witch"))->layout,
                  EquipmentLayout::EQUIPMENT)
            << playing;
    }
    // The lookup ignores letter case: the name keeps the template's spelling and the type is in
    // lower case.
    auto frog = Fighter::make("frog");
    EXPECT_EQ(frog->name, "Frog");
    EXPECT_EQ(frog->type, "frog");
    EXPECT_EQ(frog->layout, EquipmentLayout::EQUIPMENT);
    EXPECT_FALSE(frog->isplayer);
    EXPECT_FALSE(frog->limitbreak);
    EXPECT_EQ(frog->limitmax, 0);
    EXPECT_TRUE(frog->canspeakfirstwords);
    EXPECT_TRUE(frog->canspeaklastwords);
    ASSERT_EQ(frog->equipment.size(), 1u);
    EXPECT_EQ(frog->equipment[0]->name, "Gnaw");
}

TEST_F(FighterRecord, TheSuperVariantAddsDiceHealthAndItsOwnCards) {
    auto frog = Fighter::make("Frog", true);
    EXPECT_TRUE(frog->hassuper);
    const auto& t = *frog->fightertemplate;
    EXPECT_EQ(frog->dice, t.dice + t.superdice);
    EXPECT_EQ(frog->maxhp, t.health + t.superhealth);
    EXPECT_EQ(frog->hp, frog->maxhp);
    // The super card comes on top of the ordinary one and follows it in the list.
    ASSERT_EQ(frog->equipment.size(), 2u);
    EXPECT_EQ(frog->equipment[1]->name, "Claw");
}

TEST_F(FighterRecord, AMissingTemplateIsAnErrorNamingIt) {
    // The error is caught by hand because its text is compared too, not just its type.
    try {
        Fighter::make("Nobody");
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_STREQ(e.what(), "Error: Cannot find fighter template for \"Nobody\"");
    }
}

TEST_F(FighterRecord, SkillCardsOfEveryKind) {
    // The key is the kind of skill card the name should lead to, and several names may share one.
    // A height of 0 means that the height isn't checked.
    struct Case {
        const char* name;
        const char* key;
        bool special;
        int height;
    };
    auto f = hero("Warrior");
    for (Case c :
         {Case{"Thief Stolen Card", "stolencard", true, 0},
          Case{"Robot Calculate", "robot_calculate", true, 1080},
          Case{"Robot Request", "robot_request", true, 1080},
          Case{"Inventor Gadgets", "inventor", true, 468},
          Case{"Witch Spellbook", "witch", true, 1274}, Case{"Jester Deck", "jester", true, 900},
          Case{"Witch Deck", "jester", true, 900}, Case{"Finders Keepers", "normal", false, 0}}) {
        SCOPED_TRACE(c.name);
        auto card = f->createskillcard(c.name, {});
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->skillcard, c.key);
        EXPECT_EQ(card->skillcard_special, c.special);
        EXPECT_EQ(card->category, elements::ItemCategory::SKILLCARD);
        if (c.height) {
            EXPECT_EQ(card->height, c.height);
        }
    }
    // Creating the stolen card in the loop above left this flag on the fighter.
    EXPECT_TRUE(f->hasstolencard);
    EXPECT_EQ(f->createskillcard("Witch Spellbook", {})->slots.back(),
              elements::DiceSlotType::WITCH);
    EXPECT_EQ(f->createskillcard("Nothing", {}), nullptr);
    // This name makes no card and switches on a rule instead. An unknown name also gives null, so
    // only the rule tells the two apart.
    EXPECT_EQ(f->createskillcard("Monstermode", {}), nullptr);
    EXPECT_TRUE(Rules::state().monstermode);
    // The hero's own skill card goes first, so that the new one is the only one to find. It is put
    // at the front on purpose, to give fixskillcard something to move to the end.
    std::erase_if(f->equipment, [](const auto& e) { return !e->skillcard.empty(); });
    f->equipment.insert(f->equipment.begin(), f->createskillcard("Robot Request", {}));
    f->fixskillcard();
    EXPECT_EQ(f->equipment.back()->skillcard, "robot_request");
    EXPECT_EQ(f->getskillcard(), f->equipment.back());
    EXPECT_EQ(f->getcurrentequipment().size(), f->equipment.size() - 1);
}

TEST_F(FighterRecord, StatusesIgnoreLetterCaseStackAndJinxesNumberThemselves) {
    auto f = Fighter::make("Frog");
    f->addstatus("Fire", 2);
    // The second dose joins the first entry, 2 + 1 = 3, instead of making another.
    f->addstatus("fire", 1);
    ASSERT_EQ(f->status.size(), 1u);
    EXPECT_EQ(f->status[0]->type, "fire");
    EXPECT_EQ(f->statusvalue("FIRE"), 3);
    EXPECT_TRUE(f->hasstatus("fire"));
    f->decrementstatus("fire");
    EXPECT_EQ(f->statusvalue("fire"), 2);
    f->removestatus("FiRe");
    EXPECT_FALSE(f->hasstatus("fire"));
    // An amount of 0 adds no entry at all.
    f->addstatus("poison", 0);
    EXPECT_TRUE(f->status.empty());
    // The trait blocks ice only; lock, added the same way, still gets through.
    f->innate = {"immunefreeze"};
    f->addstatus("ice", 3);
    f->addstatus("lock", 1);
    EXPECT_FALSE(f->hasstatus("ice"));
    EXPECT_TRUE(f->hasstatus("lock"));
    // Counting down from 1 with the second argument set takes the entry out of the list, which is
    // why the first jinx below sits at index 0.
    f->decrementstatus("lock", true);
    EXPECT_FALSE(f->hadstatus("lock"));
    f->addjinx("Bad Luck", "Unlucky.", "", "", {}, 2);
    f->addjinx("Worse", "", "", "", {}, 1);
    EXPECT_TRUE(f->isjinxed());
    EXPECT_EQ(f->status[0]->type, "jinx_1");
    // The space in the given name becomes an underscore, while the type is numbered by order of
    // arrival.
    EXPECT_EQ(f->status[0]->name, "Bad_Luck");
    EXPECT_EQ(f->status[1]->type, "jinx_2");
}

TEST_F(FighterRecord, AlternateReduceAbsorbsOtherStatuses) {
    auto f = Fighter::make("Frog");
    f->addstatus("alternate_reduce", 5);
    // The 5 points absorb all 3 of the poison and 2 are left. Shield then passes untouched, and
    // the next 3 poison use up those 2, so 1 gets through and the absorbing status is gone.
    f->addstatus("poison", 3);
    EXPECT_FALSE(f->hasstatus("poison"));
    EXPECT_EQ(f->statusvalue("alternate_reduce"), 2);
    f->addstatus("shield", 4);
    EXPECT_EQ(f->statusvalue("shield"), 4);
    f->addstatus("poison", 3);
    EXPECT_FALSE(f->hasstatus("alternate_reduce"));
    EXPECT_EQ(f->statusvalue("poison"), 1);
    // This status is capped: 9 and 9 again still give 3.
    f->addstatus("alternate_survive", 9);
    f->addstatus("alternate_survive", 9);
    EXPECT_EQ(f->statusvalue("alternate_survive"), 3);
}

TEST_F(FighterRecord, DamageChargesCardsAndTheGaugeAndNegativeDamageHealsPastFull) {
    auto f = hero("Warrior");
    const int full = f->maxhp;
    f->reducehp(5);
    EXPECT_EQ(f->hp, full - 5);
    EXPECT_EQ(f->equipment[0]->charge, 5);
    EXPECT_EQ(f->limitvalue, 5);
    // A hit larger than the gauge can hold stops at its maximum.
    f->reducehp(100);
    EXPECT_EQ(f->limitvalue, f->limitmax);
    // Starting 2 below full, healing 10 ends 8 above it, since negative damage has no cap at
    // maxhp.
    f->hp = full - 2;
    f->reducehp(-10);
    EXPECT_EQ(f->hp, full + 8);
    EXPECT_EQ(f->limitvalue, f->limitmax - 10); // the gauge falls with it
    // The frog has no limit break, so damage leaves its gauge at 0.
    auto frog = Fighter::make("Frog");
    frog->reducehp(3);
    EXPECT_EQ(frog->limitvalue, 0);
}

TEST_F(FighterRecord, TheLimitIsReadyOnlyWhileThePlayerPlacesDiceWithAFullGauge) {
    auto f = hero("Warrior");
    begin(f, Fighter::make("Frog"));
    // The queue is emptied so that the command added next is the front one, which decides
    // readiness together with the gauge. Swapping its contents below changes the answer while the
    // gauge stays full.
    states::Combat::clearqueue();
    states::Combat::addcommand("playerturn", "allocatedice");
    EXPECT_FALSE(f->limitready());
    f->limitvalue = f->limitmax;
    EXPECT_TRUE(f->limitready());
    states::Combat::state().commandqueue.front()->contents = "rolldice";
    EXPECT_FALSE(f->limitready());
    states::Combat::state().commandqueue.front()->contents = "allocatedice";
    f->maxhp = 2; // a gauge of no size is never full
    // 2 / 3 is 0 in whole numbers, so value and maximum are equal at 0; that alone must not count
    // as ready.
    f->limitmax = f->maxhp / 3;
    f->limitvalue = 0;
    EXPECT_FALSE(f->limitready());
    f->reducehp(1);
    EXPECT_EQ(f->limitvalue, 0);
}

TEST_F(FighterRecord, RemovingACardLooksInTheBackpackToo) {
    auto f = hero("Warrior");
    const std::string first = f->equipment[0]->name;
    EXPECT_TRUE(f->removeequipment(first));
    EXPECT_FALSE(f->hasequipment(first));
    Inventory::prepare();
    ASSERT_TRUE(Inventory::state().backpack->addandcreate("Gnaw", false, 0));
    // The hand is searched first and the backpack after it, in any letter case. Once this copy is
    // gone from the backpack, the same call finds nothing and returns false.
    EXPECT_TRUE(f->removeequipment("gnaw"));
    EXPECT_TRUE(Inventory::state().backpack->getlist().empty());
    EXPECT_FALSE(f->removeequipment("Gnaw"));
}

TEST_F(FighterRecord, StatusesLiveThroughWholeTurns) {
    auto player = hero("Warrior");
    auto monster = Fighter::make("Frog");
    monster->addstatus("fire", 1);
    monster->addstatus("ice_all", 1); // ends at the end of its turn
    monster->addjinx("Hex", "", "", "", {}, 1);
    begin(player, monster);
    // The fight starts the player without statuses: this one comes before the first roll.
    player->addstatus("blind", 2);
    frames(120);
    int blinded = 0;
    // Each blind die counts as 1, so a status of 2 marks two dice and is used up by them.
    for (const auto& d : player->dicepool) blinded += d->blind;
    EXPECT_EQ(blinded, 2);
    EXPECT_EQ(player->statusvalue("blind"), 0);
    // Two waits in a row, first for the monster's turn and then for the point where its AI starts,
    // by which time its statuses have acted on the roll. Each is capped at 3600 frames so a stuck
    // fight can't hang the test.
    for (int i = 0; i < 60 * 60 && states::Combat::state().turn != "monster"; ++i) frames(1);
    for (int i = 0; i < 60 * 60 && states::Combat::state().state != "monsterturn:enemyai_init"; ++i)
        frames(1);
    EXPECT_FALSE(monster->isjinxed()); // its countdown ran out at the start of its turn
    // Its one burning die spent the fire when the die's animation ran.
    EXPECT_EQ(monster->statusvalue("fire"), 0);
    for (int i = 0; i < 60 * 60 && states::Combat::state().turn != "player"; ++i) frames(1);
    EXPECT_FALSE(monster->hadstatus("ice_all"));
    EXPECT_GE(player->turnhistory.size(), 2u);
    EXPECT_EQ(player->turnhistory.front()->when, "startcombat");
}

// Snapshots by name, as scripts take and put back their own.
TEST_F(FighterRecord, ATurnSnapshotByNameCopiesAndRestoresTwice) {
    elements::TurnHistory::reflection();
    auto f = Fighter::make("Frog");
    f->addstatus("poison", 2);
    const dyn::Value fighter = dyn::Value::instance(f);
    const std::vector<dyn::Value> args = {fighter, dyn::Value("startturn")};
    const dyn::Value snap = dyn::Reflect::create("TurnHistory", args);
    EXPECT_EQ(dyn::Reflect::get(snap, "when").toString(), "startturn");
    EXPECT_EQ(dyn::Reflect::get(snap, "hp").toInt(), f->hp);
    const std::int32_t hp = f->hp;
    // Value, health and list are all changed after the snapshot, so a restore has to bring back 2
    // poison, the old health and a list without fire.
    f->status.front()->value = 9; // the snapshot holds a copy
    f->hp = 1;
    f->addstatus("fire", 1);
    // The second pass matters: the restored status is set to 5 at the end of the first, and it can
    // come back as 2 only if restoring copies the snapshot's entries instead of handing them over.
    for (int twice = 0; twice < 2; ++twice) {
        dyn::Reflect::callMethod(snap, "restore", std::vector<dyn::Value>{fighter});
        EXPECT_EQ(f->hp, hp);
        ASSERT_EQ(f->status.size(), 1u);
        EXPECT_EQ(f->statusvalue("poison"), 2);
        f->status.front()->value = 5; // nor does the restored list reach it
    }
    dyn::Reflect::callMethod(snap, "dispose", {});
    EXPECT_THROW(dyn::Reflect::create("TurnHistory", {}), dyn::Error);
}

TEST_F(FighterRecord, ScriptsReachFieldsAndOperationsByName) {
    auto f = Fighter::make("Frog");
    dyn::Value v = dyn::Value::instance(f);
    EXPECT_EQ(dyn::Reflect::get(v, "hp", dyn::Access::Host).toInt(), f->fightertemplate->health);
    // A fraction written to a whole-number field is cut off, not rounded: 4.7 becomes 4.
    dyn::Reflect::set(v, "hp", dyn::Value(4.7), dyn::Access::Host);
    EXPECT_EQ(f->hp, 4);
    std::array<dyn::Value, 2> args{dyn::Value("Fire"), dyn::Value(2)};
    dyn::Reflect::callMethod(v, "addstatus", args, dyn::Access::Host);
    EXPECT_TRUE(f->hasstatus("fire"));
    // Reading a field that doesn't exist gives null and no error; a variable that was not set, or
    // was reset, reads as 0.
    EXPECT_TRUE(dyn::Reflect::get(v, "nosuchfield", dyn::Access::Host).isNull());
    f->setvar("count", dyn::Value(3));
    EXPECT_EQ(f->getvar("count").toInt(), 3);
    EXPECT_EQ(f->getvar("never").toInt(), 0);
    f->resetvar();
    EXPECT_EQ(f->getvar("count").toInt(), 0);
}

// The two offsets are shared points a script moves in place; the speech boxes a list.
TEST_F(FighterRecord, ScriptsReachTheOffsetPointsAndSpeechBoxesByName) {
    auto frog = Fighter::make("Frog");
    auto yeti = Fighter::make("Yeti");
    ASSERT_NE(frog->vfxoffset, frog->fightertemplate->vfxoffset) << "a copy of the template's";
    // One number carries three readings: a y of -40 with the other two at 0 gives -40 * 1000 + 0 *
    // 10 + 0 = -40000.
    const dyn::Value read = Script::actionexecute(
        "self.vfxoffset.y * 1000 + self.statusbaroffset.x * 10 + self.textboxes.length;", frog,
        yeti);
    ASSERT_FALSE(Script::state().error) << *Script::state().error;
    EXPECT_EQ(read.toInt(), -40000);
    EXPECT_TRUE(Script::actionexecute("self.textboxes.length;", frog, yeti).isInt());
    Script::actionexecute("self.vfxoffset.x = 7; self.statusbaroffset.y = -3;", frog, yeti);
    ASSERT_FALSE(Script::state().error) << *Script::state().error;
    EXPECT_EQ(frog->vfxoffset->x, 7);
    EXPECT_EQ(frog->statusbaroffset->y, -3);
    EXPECT_EQ(frog->fightertemplate->vfxoffset->x, 0) << "the template keeps its own";
    const dyn::Value v = dyn::Value::instance(frog);
    EXPECT_EQ(dyn::Reflect::get(v, "vfxoffset").asInstance()->reflectedClass()->name(),
              "openfl.geom.Point");
    // A value of the wrong type clears the offset instead of throwing, so code that uses it has to
    // cope with null.
    dyn::Reflect::set(v, "statusbaroffset", dyn::Value("not a point"));
    EXPECT_EQ(frog->statusbaroffset, nullptr);
    frog->vfxoffset = nullptr;
    frog->symbolparticle("attack_sword"); // a cleared offset plays at the fighter's place
}

} // namespace

namespace {

class FighterRoll : public FightFixture {};

TEST_F(FighterRoll, SevenPlayerDiceFillARowAndWrapOneRowUp) {
    auto f = hero("Warrior");
    // The row starts at the given x and steps 300 to the right, so six dice stand at 1596 to 3096.
    // The seventh returns to 1596 and goes 300 higher, from 1800 to 1500.
    Game::ui().playerdicexposition = 1596;
    Game::ui().playerdiceyposition = 360;
    auto dice = f->rolldice(7, lumenkit::Gfx::BOTTOM);
    ASSERT_EQ(dice.size(), 7u);
    EXPECT_EQ(Game::state().dicetoplace, 7);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dice[i]->targetx, 1596 + 300 * i);
        EXPECT_EQ(dice[i]->targety, 1800);
    }
    EXPECT_EQ(dice[6]->targetx, 1596);
    EXPECT_EQ(dice[6]->targety, 1500);
    // Targets are set at once, but diceplaced and the real position follow only after the dice
    // have moved.
    frames(2 * 60);
    EXPECT_EQ(Game::state().diceplaced, 7);
    EXPECT_EQ(dice[6]->y, 1500);
}

TEST_F(FighterRoll, StatusesMarkTheNewDiceAndAreSpent) {
    auto f = Fighter::make("Frog");
    f->addstatus("ice", 3);
    f->addstatus("blind", 1);
    auto dice = f->rolldice(2, 0);
    EXPECT_TRUE(dice[0]->frozen && dice[1]->frozen);
    EXPECT_EQ(f->statusvalue("ice"), 2);
    EXPECT_TRUE(dice[0]->blind);
    EXPECT_FALSE(dice[1]->blind);
    // Blind is spent down to 0 by the roll while its entry stays in the list, so getstatus still
    // finds it.
    EXPECT_EQ(f->getstatus("blind")->value, 0);
    // The monster's row runs leftwards, 2040 and then 1740, where the player's runs to the right.
    EXPECT_EQ(dice[0]->targetx, 2040);
    EXPECT_EQ(dice[1]->targetx, 1740);
    // A roll of no dice still resets the count left by the roll before it.
    auto none = f->rolldice(0, 0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(Game::state().dicetoplace, 0);
}

TEST_F(FighterRoll, StashedFacesFixTheFirstDiceOfTheTurnRoll) {
    auto player = hero("Warrior");
    auto monster = Fighter::make("Frog");
    begin(player, monster);
    // Stashed dice come on top of the normal roll: 3 + 2 + 1 = 6. They take the first places as 3,
    // 3 and 6, and only the rest are random.
    monster->dice = 3;
    monster->addstatus("stash3", 2);
    monster->addstatus("stash6", 1);
    // With the queue emptied, one frame is enough to run the single command added here.
    states::Combat::clearqueue();
    states::Combat::addcommand("monsterturn", "rolldice");
    frames(1);
    ASSERT_EQ(monster->dicepool.size(), 6u);
    EXPECT_EQ(monster->dicepool[0]->basevalue, 3);
    EXPECT_EQ(monster->dicepool[1]->basevalue, 3);
    EXPECT_EQ(monster->dicepool[2]->basevalue, 6);
    EXPECT_FALSE(monster->hadstatus("stash3"));
    EXPECT_FALSE(monster->hadstatus("stash6"));
}

TEST_F(FighterRoll, TidyingCountsEveryDieAndCardOffTheBoard) {
    auto player = hero("Warrior");
    auto monster = Fighter::make("Frog");
    Game::set_player(player);
    Game::set_monster(monster);
    player->rolldice(4, lumenkit::Gfx::BOTTOM);
    monster->rolldice(2, 0);
    // The rolled dice get time to land first, so that the counts below belong to the tidying
    // alone.
    frames(90);
    states::Combat::addcommand("tidydice");
    states::Combat::addcommand("tidyequipment");
    frames(2);
    // Both sides are counted together, 4 + 2 dice, and the placed counter reaches the same number
    // when the last one has left.
    EXPECT_EQ(Game::state().dicetoplace, 6);
    EXPECT_EQ(Game::state().equipmenttoplace,
              static_cast<int>(player->equipment.size() + monster->equipment.size()));
    frames(60);
    EXPECT_EQ(Game::state().diceplaced, 6);
    EXPECT_EQ(Game::state().equipmentplaced, Game::state().equipmenttoplace);
    // The player's dice leave past the bottom edge and the monster's past the top.
    EXPECT_EQ(player->dicepool[0]->y, 2160 + 40);
    EXPECT_EQ(monster->dicepool[0]->y, -400);
}

} // namespace

namespace {

class GivingCards : public FightFixture {};

TEST_F(GivingCards, GivenCardsGoBeforeTheSkillCardAndRemovalSearchesTheBackpack) {
    auto f = hero("Warrior"); // with its own skill card last
    Game::set_player(f);
    Game::giveequipment(f, {"Gnaw"});
    ASSERT_GE(f->equipment.size(), 2u);
    // The skill card keeps the last place, so the given card is the one before it.
    auto gnaw = f->equipment[f->equipment.size() - 2];
    EXPECT_EQ(gnaw->name, "Gnaw");
    EXPECT_TRUE(gnaw->temporary_thisturnonly);
    // The card starts just above the board, by its own height, ready to come in from there.
    EXPECT_EQ(gnaw->y, -gnaw->height);
    Inventory::prepare();
    ASSERT_TRUE(Inventory::state().backpack->addandcreate("Gnaw", false, 0));
    // One call takes the card from the hand and the copy from the backpack.
    Game::smartremoveequipment(f, {"Gnaw"});
    EXPECT_FALSE(f->hasequipment("Gnaw"));
    EXPECT_TRUE(Inventory::state().backpack->getlist().empty());
    // The frog holds a Gnaw of its own, so the error isn't about a card it lacks.
    EXPECT_THROW(Game::smartremoveequipment(Fighter::make("Frog"), {"Gnaw"}), dyn::Error);
}

} // namespace
