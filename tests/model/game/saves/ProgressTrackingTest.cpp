/*
 * Pins which ids are unlocked, which events complete a challenge and what a won episode reports.
 * The unlock rules read state the tests set directly: who was played, the win counts in each
 * episode's progress, and the flags in Savedata. The event checks read the current fight from Game
 * and Combat, set flags and add entries to the end-of-game report. Order matters: resetfornewrun
 * has to run before the win, since it records what was already open, and challenges are not
 * completed until the challenge screen is open.
 */
#include "game/saves/ProgressTracking.h"

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "game/data/Rules.h"
#include "game/saves/Savedata.h"
#include "game/state/RunEpisode.h"
#include "states/fight/Combat.h"
#include "elements/mechanics/Spellbook.h"
#include "states/runsetup/Episodestate.h"
#include "support/game/SavesFixture.h"

namespace {

using PT = ProgressTracking;

class ProgressTrackingTest : public SavesFixture {
protected:
    void SetUp() override {
        SavesFixture::SetUp();
        for (const char* name : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"}) {
            auto c = character(name);
            // The levels are created in rising order from 1, which is what lets win() find a level
            // at index level - 1. Progress is loaded once the characters and their episodes exist.
            for (int level = 1; level <= 6; ++level)
                episode(*c, std::string(name) + " " + std::to_string(level), level);
        }
        Savedata::loadprogress();
    }
    // The lookup is dereferenced unchecked, so the name must belong to a character already made.
    static Character& who(const std::string& name) { return *Gamedata::getchar(name); }
    static void win(const std::string& name, int level, int times = 1) {
        who(name).episodes[level - 1]->progress->set("win", dyn::Value(times));
    }
    static void play(std::initializer_list<const char*> names) {
        for (const char* n : names) who(n).playedas = true;
    }
    // A fight under way: the player and the enemy, whose turn it is and the turn count.
    void fight(const std::string& enemy = "Frog", int level = 1) {
        // Starts on the player's first turn, the state that the first-turn challenge needs. The
        // fighters are kept as members so that a test can change them after they have been handed
        // to Game.
        player = fighter("Warrior", true);
        monster = fighter(enemy);
        monster->level = level;
        Game::set_player(player);
        Game::set_monster(monster);
        states::Combat::state().turn = "player";
        states::Combat::state().turncount = 1;
    }
    std::shared_ptr<FakeFighter> player, monster;
};

TEST_F(ProgressTrackingTest, AFreshProfileOpensOnlyTheWarrior) {
    // Ids are matched without regard to case. The last one holds as long as the Warrior is the
    // only character open.
    for (const char* id : {"warrior", "Warrior", "WARRIOR", "onlywarrior"})
        EXPECT_TRUE(PT::isunlocked(id)) << id;
    // Ids that mean nothing answer false like locked ones, without an error.
    for (const char* id : {"thief", "challenges", "episode1", "endgame", "backstageisvisible",
                           "Backstage", "playedaswarrior", "nonsense", "challenge_nope"})
        EXPECT_FALSE(PT::isunlocked(id)) << id;
}

TEST_F(ProgressTrackingTest, TheCharacterChainTestsWhoWasPlayed) {
    // Each step opens the next: Warrior and Thief played open the Robot, adding the Robot and the
    // Inventor opens the Witch, and adding the Witch opens challenges and episodes. An open
    // character is not yet a played one, as playedasrobot shows.
    play({"Warrior", "Thief"});
    EXPECT_TRUE(PT::isunlocked("robot"));
    EXPECT_TRUE(PT::isunlocked("showthatepisodesneedfivecharacterstounlock"));
    EXPECT_FALSE(PT::isunlocked("inventor"));
    EXPECT_FALSE(PT::isunlocked("onlywarrior"));
    EXPECT_TRUE(PT::isunlocked("playedasthief"));
    EXPECT_FALSE(PT::isunlocked("playedasrobot"));
    play({"Robot", "Inventor"});
    EXPECT_TRUE(PT::isunlocked("witch"));
    EXPECT_FALSE(PT::isunlocked("challenges"));
    play({"Witch"});
    EXPECT_TRUE(PT::isunlocked("challenges"));
    EXPECT_TRUE(PT::isunlocked("episodes"));
}

TEST_F(ProgressTrackingTest, EpisodeCountsOpenTheDoors) {
    win("Warrior", 1, 3);
    EXPECT_EQ(PT::completedepisodes(), 1) << "a win counted once";
    EXPECT_TRUE(PT::isunlocked("episode1"));
    EXPECT_FALSE(PT::isunlocked("episode3"));
    // Together with the Warrior below, three characters have now won level 4. That satisfies the
    // id ending in 3 but not the one ending in 4.
    for (const char* c : {"Thief", "Robot"}) win(c, 4);
    win("Warrior", 4);
    EXPECT_TRUE(PT::isunlocked("episode_elimination3"));
    EXPECT_FALSE(PT::isunlocked("episode_elimination4"));
    EXPECT_TRUE(PT::isunlocked("warrior_ateliminationround"));
    EXPECT_FALSE(PT::isunlocked("warrior_atparalleluniverse"));
    EXPECT_FALSE(PT::isunlocked("episode_elimination7"));
    win("Thief", 6);
    EXPECT_TRUE(PT::isunlocked("hardmode_THIEF"));
    EXPECT_FALSE(PT::isunlocked("hardmode_robot"));
    EXPECT_TRUE(PT::isunlocked("backstageisvisible"));
    EXPECT_FALSE(PT::isunlocked("backstageisavailable"));
    EXPECT_FALSE(PT::isunlocked("episodeall6"));
    // Level 4 was already won above, and winning it again does not raise the count: six episodes
    // won give 6.
    for (int level = 1; level <= 6; ++level) win("Robot", level);
    EXPECT_TRUE(PT::isunlocked("episodeall6"));
    EXPECT_EQ(PT::numepisodeswon("Robot"), 6);
    EXPECT_TRUE(PT::isunlocked("robot_atremix"));
    // A win stored as a fraction or a flag counts as its truncated number.
    who("Witch").episodes[0]->progress->set("win", dyn::Value(0.9));
    who("Witch").episodes[1]->progress->set("win", dyn::Value(true));
    // 0.9 becomes 0 and true becomes 1, so only the second episode counts.
    EXPECT_EQ(PT::numepisodeswon("Witch"), 1);
}

TEST_F(ProgressTrackingTest, FlagsAndCountersOpenTheRest) {
    // The quest is a threshold: stage 6 keeps the Jester closed and stage 7 opens him.
    Savedata::setflagint("jesterquest", 6);
    EXPECT_FALSE(PT::isunlocked("jester"));
    Savedata::setflagint("jesterquest", 7);
    EXPECT_TRUE(PT::isunlocked("jester"));
    // Nobody else has been played here, so the open Jester alone is enough to make this false.
    EXPECT_FALSE(PT::isunlocked("onlywarrior"));
    Savedata::setflag("challenge_dagger");
    EXPECT_TRUE(PT::isunlocked("Challenge_Dagger"));
    for (const char* c : {"warrior", "thief", "robot"})
        Savedata::setflag(std::string("bonusround_hardmode_") + c);
    EXPECT_EQ(PT::gethardbonusroundcount(), 3);
    EXPECT_TRUE(PT::isunlocked("episode_bonushardmode3"));
    EXPECT_FALSE(PT::isunlocked("episode_bonushardmode4"));
    auto backstage = character("Backstage");
    episode(*backstage, "Backstage", 7, 1);
    EXPECT_TRUE(PT::isunlocked("endgame"));
    // The id spells the episode's name in lower case, without its spaces or the bracketed
    // semicolon.
    episode(who("Robot"), "You Choose[;] You Lose", 7, 1);
    EXPECT_TRUE(PT::isunlocked("episode_youchooseyoulose"));
}

TEST_F(ProgressTrackingTest, ChallengesNeedTheChallengeScreenOpen) {
    // With the challenge screen still closed, the call leaves neither a flag nor a report entry.
    PT::unlock("challenge_dagger");
    EXPECT_FALSE(Savedata::checkflag("challenge_dagger"));
    EXPECT_TRUE(PT::state().endgamereport.empty());
    auto t = elements::templates::ChallengeTemplate::alloc();
    t->challenge = "challenge_dagger";
    Gamedata::state().challengetemplates.push_back(t);
    play({"Warrior", "Thief", "Robot", "Inventor", "Witch"});
    // Set ahead of completion, to show that an accepted challenge is not marked so until it is
    // also complete.
    Savedata::setflag("accepted_challenge_dagger");
    PT::checkchallengestatus();
    EXPECT_FALSE(t->unlocked);
    EXPECT_FALSE(t->accepted) << "not accepted while not complete";
    PT::unlock("challenge_dagger");
    EXPECT_TRUE(Savedata::checkflag("challenge_dagger"));
    EXPECT_EQ(PT::state().endgamereport, std::vector<std::string>{"c_challenge_dagger"});
    EXPECT_TRUE(logged("Completed challenge: "));
    // The marks on the template follow the saved flags when this check runs, so it is called again
    // after the unlock.
    PT::checkchallengestatus();
    EXPECT_TRUE(t->unlocked);
    EXPECT_TRUE(t->accepted);
}

TEST_F(ProgressTrackingTest, ChecksCompleteChallengesOnTheirEvents) {
    // Without these five the challenge screen stays closed and none of the flags below would be
    // set.
    play({"Warrior", "Thief", "Robot", "Inventor", "Witch"});
    fight("Nightmare Knight", 6);
    auto& history = *Game::state().dicehistory;
    // Nine ones and a 2 are one short of the goal. The ten ones pushed afterwards form an unbroken
    // run by themselves.
    for (int i = 0; i < 9; ++i) history.push_back(dyn::Value(1));
    history.push_back(dyn::Value(2));
    PT::dicerollchecks();
    EXPECT_FALSE(Savedata::checkflag("challenge_tenonesinarow"));
    for (int i = 0; i < 10; ++i) history.push_back(dyn::Value(1));
    PT::dicerollchecks();
    EXPECT_TRUE(Savedata::checkflag("challenge_tenonesinarow"));

    elements::Equipment dagger;
    dagger.name = "Dagger";
    // The damage is enough from the start, so the first two refusals come from the turn and the
    // name alone. Dagger+ is another card, while DAGGER is the same one, since case is ignored.
    dagger.damagethisturn = 20;
    states::Combat::state().turn = "monster";
    PT::equipmentusechecks(dagger);
    EXPECT_FALSE(Savedata::checkflag("challenge_dagger")) << "an enemy's card";
    states::Combat::state().turn = "player";
    dagger.name = "Dagger+";
    PT::equipmentusechecks(dagger);
    EXPECT_FALSE(Savedata::checkflag("challenge_dagger"));
    dagger.name = "DAGGER";
    // Raising this as well lets a single call complete two challenges.
    dagger.damagethisscript = 40;
    PT::equipmentusechecks(dagger);
    EXPECT_TRUE(Savedata::checkflag("challenge_dagger"));
    EXPECT_TRUE(Savedata::checkflag("challenge_40damage"));

    auto card = std::make_shared<elements::Equipment>();
    card->name = "nightmare";
    // The check reads what the enemy has used, so the card must be in its history before the turn
    // starts.
    monster->equipmenthistory->push_back(dyn::Value::instance(card));
    PT::startturnchecks();
    EXPECT_TRUE(Savedata::checkflag("challenge_nightmare"));

    // One health short and on turn 2, the win misses both challenges. At full health on turn 1 it
    // earns both.
    player->hp = player->maxhp - 1;
    states::Combat::state().turncount = 2;
    PT::enemydefeatedchecks();
    EXPECT_FALSE(Savedata::checkflag("challenge_perfectwin"));
    EXPECT_FALSE(Savedata::checkflag("challenge_firstturn"));
    player->hp = player->maxhp;
    states::Combat::state().turncount = 1;
    PT::enemydefeatedchecks();
    EXPECT_TRUE(Savedata::checkflag("challenge_perfectwin"));
    EXPECT_TRUE(Savedata::checkflag("challenge_firstturn"));
}

TEST_F(ProgressTrackingTest, BeatingTheJesterAdvancesTheQuest) {
    fight("Jester");
    struct Case {
        int run, stored;
        bool opens;
    };
    // A win stores the run's number plus one: 2 gives 3, 4 gives 5 and 6 gives 7. Only 7 reaches
    // the stage that opens the Jester, and his entry then stands first in the report.
    for (const Case& c : {Case{2, 3, false}, Case{4, 5, false}, Case{6, 7, true}}) {
        PT::state().endgamereport.clear();
        PT::state().jesterrun = c.run;
        PT::enemydefeatedchecks();
        EXPECT_EQ(Savedata::getflagint("jesterquest"), c.stored) << c.run;
        EXPECT_EQ(!PT::state().endgamereport.empty() &&
                      PT::state().endgamereport.front() == "newcharacter_Jester",
                  c.opens);
    }
    EXPECT_TRUE(PT::isunlocked("jester"));
    // With -1 the win belongs to no quest stage, so the stored 1 must stay as it is.
    PT::state().jesterrun = -1;
    Savedata::setflagint("jesterquest", 1);
    PT::enemydefeatedchecks();
    EXPECT_EQ(Savedata::getflagint("jesterquest"), 1);
}

TEST_F(ProgressTrackingTest, TheRunStartSnapshotsAreMapsByName) {
    // Fills both snapshots, so it has to run before they are read by name. The Warrior is open
    // from the beginning and is therefore true in the first.
    PT::resetfornewrun();
    const dyn::Class& cls = PT::reflection();
    for (const char* name : {"charunlockedbefore", "challengecompletebefore"}) {
        const dyn::Value v = cls.getStatic(name);
        EXPECT_TRUE(v.isMap()) << name;
    }
    EXPECT_TRUE(cls.getStatic("charunlockedbefore").asDict().get("Warrior").asBool());
}

// A check made with no player still stores the quest's stage: only the enemy is read.
TEST_F(ProgressTrackingTest, TheJesterQuestNeedsNoPlayer) {
    fight("Jester");
    Game::set_player(nullptr);
    PT::state().jesterrun = 4;
    PT::enemydefeatedchecks();
    EXPECT_EQ(Savedata::getflagint("jesterquest"), 5);
    EXPECT_FALSE(Savedata::checkflag("challenge_perfectwin"));
}

TEST_F(ProgressTrackingTest, AWonEpisodeReportsWhatTheRunOpened) {
    auto t = elements::templates::ChallengeTemplate::alloc();
    t->challenge = "challenge_firstturn";
    Gamedata::state().challengetemplates.push_back(t);
    // The Robot is left out on purpose: it is the only one of the five still unplayed, so winning
    // as the Robot completes the chain.
    play({"Warrior", "Thief", "Inventor", "Witch"});
    auto episode = who("Robot").episodes[5];
    RunEpisode::state().activeepisode = episode;
    // The win below then also earns the hard-mode bonus flag.
    Rules::state().upgradeenemyequipment = true;
    // The fighter here is a Warrior, yet the marks below go to the Robot: the character is taken
    // from the active episode and not from the player.
    fight();
    PT::resetfornewrun();
    // The Robot was open before the run, so it must not appear among the new characters.
    EXPECT_TRUE(PT::state().charunlockedbefore.at("Robot"));
    PT::enemydefeatedchecks(); // challenges are still locked: nothing
    EXPECT_FALSE(Savedata::checkflag("challenge_firstturn"));
    PT::episodecompletechecks();
    EXPECT_TRUE(who("Robot").playedas);
    EXPECT_EQ(Savedata::readsave("rollmire").at("robot_playedas"), "true") << "written at once";
    EXPECT_EQ(episode->progress->get("win").toInt(), 1);
    EXPECT_TRUE(Savedata::checkflag("bonusround_hardmode_robot"));
    EXPECT_TRUE(Savedata::checkflag("receivedunlock_robot"));
    // The Robot played opens the Inventor and the Witch: new ones go to the front.
    const std::vector<std::string> opened = {"completedepisode", "newcharacter_Witch",
                                             "newcharacter_Inventor"};
    EXPECT_EQ(PT::state().endgamereport, opened);
    // The same call did nothing before the win. Now that the Robot counts as played, challenges
    // are open and it adds the entry, which the two checks after it must not repeat.
    PT::enemydefeatedchecks();
    PT::checkpostgame();
    PT::checkpostgame();
    auto withchallenge = opened;
    withchallenge.push_back("c_challenge_firstturn");
    EXPECT_EQ(PT::state().endgamereport, withchallenge)
        << "listed once although both unlock and the end see it";
}

TEST_F(ProgressTrackingTest, TheEpisodeCutsceneFollowsTheQuest) {
    fight();
    EXPECT_EQ(PT::selectepisodecompletecutscene(), "warrior_episodecomplete1");
    win("Warrior", 1);
    EXPECT_EQ(PT::selectepisodecompletecutscene(), "episodecomplete_jester");
    Savedata::setflagint("jesterquest", 7);
    // Asking for a cutscene also moves the guest counter on, so two calls in a row differ. Six
    // calls give guests 1 to 6, and the next falls through to the usual scene with the counter at
    // 7, where it stays.
    for (int n = 1; n <= 6; ++n) {
        std::string guest = "episodecomplete_special";
        guest += std::to_string(n); // appended: GCC 12 misreads "lit" + temporary
        EXPECT_EQ(PT::selectepisodecompletecutscene(), guest);
    }
    EXPECT_EQ(PT::selectepisodecompletecutscene(), "episodecomplete_zizarava");
    EXPECT_EQ(Savedata::getflagint("specialguest"), 7);
    player->name = "Jester";
    EXPECT_EQ(PT::selectepisodecompletecutscene(), "jester_episodecomplete1");
    EXPECT_EQ(PT::selectepisodecompletecutscene(), "episodecomplete_zizaravaandjester");
    EXPECT_EQ(Savedata::getflagint("specialguest"), 7);
    // Without a player the choice still gives a usable scene and only logs the error.
    Game::set_player(nullptr);
    EXPECT_EQ(PT::selectepisodecompletecutscene(), "episodecomplete_zizarava");
    EXPECT_TRUE(logged("Error: Player is null"));
}

} // namespace
