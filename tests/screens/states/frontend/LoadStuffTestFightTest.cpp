#include "support/game/FightFixture.h"

#include <set>

#include "elements/rewards/LevelProgress.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/statuses/Innate.h"
#include "game/data/Gamedata.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "lumenkit/Scene.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/fight/LevelUpScreen.h"
#include "states/frontend/LoadStuff.h"

namespace {

using states::LoadStuff;

class LoadStuffTestFightTest : public FightFixture {
protected:
    void TearDown() override {
        // The fight's fade in would draw on the next test's screen.
        FadeControl::disablefade();
        lumenkit::Scene::state().reset();
        FightFixture::TearDown();
    }
    static int count(const std::string& card) {
        int n = 0;
        for (const auto& e : Game::player()->equipment) n += e->name == card;
        return n;
    }
};

TEST_F(LoadStuffTestFightTest, TheArgumentsNameTheCardTheEnemyAndTheCharacter) {
    struct Case {
        std::vector<std::string> args;
        const char *equipment, *enemy, *character;
        bool quickstart;
        std::int32_t episode = -1;
    };
    for (const Case& c : {
             Case{{}, "", "Copycat", "Warrior", false},
             Case{{"testequipment=Dagger"}, "Dagger", "Copycat", "Warrior", false},
             // An enemy alone is fought with the character's own cards, not with a card of
             // its name.
             Case{{"testenemy=Frog"}, "", "Frog", "Warrior", true},
             Case{{"testequipment=Dagger", "testenemy=Frog"}, "Dagger", "Frog", "Warrior", false},
             Case{{"quickstart=Jester"}, "", "Copycat", "Jester", true},
             Case{{"testfight=Frog", "quickstart=Witch"}, "", "Frog", "Witch", true},
             Case{{"xquickstart=Witch"}, "", "Copycat", "Warrior", false},
             Case{{"quickstart=Thief:2"}, "", "Copycat", "Thief", true, 2},
             // Only a whole number above 0 after the last colon names an episode.
             Case{{"quickstart=Thief:0"}, "", "Copycat", "Thief:0", true},
             Case{{"quickstart=Thief:2x"}, "", "Copycat", "Thief:2x", true},
         }) {
        const LoadStuff::TestFight f = LoadStuff::testfight(c.args);
        EXPECT_EQ(f.equipment, c.equipment) << c.args.size();
        EXPECT_EQ(f.enemy, c.enemy) << c.args.size();
        EXPECT_EQ(f.character, c.character) << c.args.size();
        EXPECT_EQ(f.quickstart, c.quickstart) << c.args.size();
        EXPECT_EQ(f.episode, c.episode) << c.character;
    }
}

TEST_F(LoadStuffTestFightTest, TheCardsFightGivesFourCopiesAndSixDiceInsteadOfTheSword) {
    ASSERT_TRUE(LoadStuff::starttestfight(LoadStuff::testfight({"testequipment=Dagger"})));
    EXPECT_EQ(count("Dagger"), 4);
    EXPECT_EQ(count("Sword"), 0);
    EXPECT_EQ(Game::player()->dice, 6);
    EXPECT_EQ(Game::monster()->name, "Copycat");
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Combat::reflection());
}

// Else its end took every unlocked character for one it had just unlocked.
TEST_F(LoadStuffTestFightTest, ATestFightNotesWhoWasUnlockedBeforeIt) {
    ASSERT_TRUE(LoadStuff::starttestfight(LoadStuff::testfight({"testfight=Frog"})));
    auto& before = ProgressTracking::state().charunlockedbefore;
    EXPECT_TRUE(before["Warrior"]) << "the first character is always open";
    EXPECT_FALSE(before["Witch"]) << "a fresh profile has played no one";
}

TEST_F(LoadStuffTestFightTest, AQuickStartFightsWithTheCharactersOwnCards) {
    ASSERT_TRUE(
        LoadStuff::starttestfight(LoadStuff::testfight({"quickstart=Jester", "testfight=Frog"})));
    EXPECT_EQ(Game::player()->name, "Jester");
    EXPECT_EQ(Game::monster()->name, "Frog");
    EXPECT_EQ(count("Dagger"), 0);
}

TEST_F(LoadStuffTestFightTest, AQuickStartOfANumberedEpisodeTakesThatEpisode) {
    ASSERT_TRUE(LoadStuff::starttestfight(LoadStuff::testfight({"quickstart=Thief:2"})));
    EXPECT_EQ(Game::player()->name, "Thief");
    ASSERT_TRUE(RunEpisode::state().activeepisode);
    EXPECT_EQ(RunEpisode::state().activeepisode->level, 2);
    EXPECT_EQ(count("Finders Keepers"), 1) << "the episode's start script ran";
    EXPECT_FALSE(elements::LevelProgress::state().leveluprewards.empty());
}

// The fight's start clears the steal count, then the card's before-combat script gives one
// pick: a won fight opens the steal screen. Without the card there is none.
TEST_F(LoadStuffTestFightTest, TheFindersKeepersCardGivesOneStealEachFight) {
    for (const auto& [who, picks] :
         {std::pair{"quickstart=Thief:2", 1}, std::pair{"quickstart=Thief", 0}}) {
        ASSERT_TRUE(LoadStuff::starttestfight(LoadStuff::testfight({who, "testfight=Frog"})));
        const auto thief = Game::player();
        EXPECT_EQ(thief->finderskeepers, picks) << who;
        thief->finderskeepers = 5;
        states::Combat::startcombat(Game::monster());
        EXPECT_EQ(thief->finderskeepers, picks) << who << ", the next fight";
    }
}

// A quick start plays the run itself, unless a fight is named.
TEST_F(LoadStuffTestFightTest, AQuickStartWithNoFightNamedPlaysTheRun) {
    struct Case {
        std::vector<std::string> args;
        bool run;
    };
    for (const Case& c : {
             Case{{"quickstart=Warrior", "generator=shops.scx"}, true},
             Case{{"quickstart=Thief:2", "generator=shops.scx"}, true},
             Case{{"quickstart=Warrior"}, true},
             Case{{"quickstart=Witch", "testfight=Frog"}, false},
             Case{{"generator=shops.scx"}, false},
             Case{{"quickstart=Warrior", "generator=shops.scx", "testfight=Frog"}, false},
             Case{{"quickstart=Warrior", "generator=shops.scx", "testenemy=Frog"}, false},
             Case{{"quickstart=Warrior", "generator=shops.scx", "testequipment=Dagger"}, false},
         })
        EXPECT_EQ(LoadStuff::testfight(c.args).run, c.run) << c.args.size() << c.args.back();
}

// Without "generator=" the episode's own dungeon is built and the run opens on its first
// floor or on the level-up screen's first choices.
TEST_F(LoadStuffTestFightTest, AQuickRunBuildsTheEpisodesOwnDungeon) {
    for (const char* who : {"quickstart=Witch", "quickstart=Jester", "quickstart=Thief:2"}) {
        ASSERT_TRUE(LoadStuff::startquickrun(LoadStuff::testfight({who}))) << who;
        EXPECT_FALSE(states::Dungeon::state().floor.empty()) << who;
        const dyn::Class* scene = lumenkit::Scene::getcurrentsceneclass();
        const bool choices = !elements::LevelProgress::state().initialchoices.empty();
        EXPECT_EQ(scene,
                  choices ? &states::LevelUpScreen::reflection() : &states::Dungeon::reflection())
            << who;
        lumenkit::Scene::state().reset();
    }
    EXPECT_FALSE(LoadStuff::startquickrun(LoadStuff::testfight({"quickstart=Thief:9"})));
}

// "testgold=" fills the quick run's purse, as its first fights would; without it the run
// keeps the episode's own start.
TEST_F(LoadStuffTestFightTest, AQuickRunStartsWithTheGoldAskedFor) {
    for (const auto& [args, gold] :
         {std::pair{std::vector<std::string>{"quickstart=Warrior", "testgold=7"}, 7},
          std::pair{std::vector<std::string>{"quickstart=Warrior"}, 0}}) {
        ASSERT_TRUE(LoadStuff::startquickrun(LoadStuff::testfight(args)));
        EXPECT_EQ(Game::player()->gold, gold) << args.size();
        lumenkit::Scene::state().reset();
    }
}

TEST_F(LoadStuffTestFightTest, AnUnknownFighterOrNothingAskedStartsNoFight) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{},
                                               {"testfight=Nobody at all"},
                                               {"quickstart=Nobody at all"},
                                               {"quickstart=Thief:9"},
                                               // A finale hero outside the finale.
                                               {"quickstart=Warrior", "finalehero=Warrior"}}) {
        EXPECT_FALSE(LoadStuff::starttestfight(LoadStuff::testfight(args))) << args.size();
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), nullptr);
    }
}

// The finale's quick start: the hero is chosen as its selection's "Start" chooses, and the
// map's special enemies are built from their own templates, as their nodes build them.
TEST_F(LoadStuffTestFightTest, AFinaleQuickStartPlaysTheHeroAgainstTheHostAsHerNodeMakesHer) {
    const auto request =
        LoadStuff::testfight({"quickstart=Backstage", "finalehero=Warrior", "testfight=Ziza Rava"});
    EXPECT_EQ(request.finalehero, "Warrior");
    ASSERT_TRUE(LoadStuff::starttestfight(request));
    const auto player = Game::player();
    const auto host = Game::monster();
    EXPECT_EQ(player->name, "Warrior");
    EXPECT_TRUE(Rules::state().monstermode);
    // The party a player reaching her has: the hero and the contestants beaten.
    std::set<std::string> party;
    for (const auto& card : elements::Monstermode::state().cardlist) party.insert(card->name);
    EXPECT_EQ(party, (std::set<std::string>{"The Warrior", "The Thief", "The Robot", "The Inventor",
                                            "The Witch", "The Jester"}));
    EXPECT_EQ(elements::Monstermode::state().currentmonster, "Warrior");
    EXPECT_EQ(host->maxhp, 200);
    EXPECT_TRUE(elements::Innate::has(host.get(), "randomequipmentzizarava"));
    EXPECT_TRUE(elements::ZizaRavaEnemy::state().active);
    elements::ZizaRavaEnemy::state().active = false;
}

// The finale's run quick-started as a hero opens its map led by that hero, each member on the
// health of its own row of the finale's table, where a stand-in led on the episode's health.
TEST_F(LoadStuffTestFightTest, AFinaleQuickRunOpensTheMapLedByTheHeroOnTheTablesHealth) {
    ASSERT_TRUE(LoadStuff::startquickrun(
        LoadStuff::testfight({"quickstart=Backstage", "finalehero=Warrior"})));
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
    const auto player = Game::player();
    EXPECT_EQ(player->name, "Warrior");
    EXPECT_EQ(player->maxhp, Gamedata::getfinalemember("Warrior")->health);
    const auto& cards = elements::Monstermode::state().cardlist;
    ASSERT_EQ(cards.size(), 6u);
    for (const auto& card : cards)
        EXPECT_EQ(card->maxhp, Gamedata::getfinalemember(card->name.substr(4))->health)
            << card->name;
}

// Whoever leads, each contestant is in the party once and the hero is the one on stage.
class LoadStuffFinalePartyTest : public LoadStuffTestFightTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadStuffFinalePartyTest, HoldsEachContestantOnceWithTheHeroOnStage) {
    const std::string hero = GetParam();
    ASSERT_TRUE(LoadStuff::starttestfight(LoadStuff::testfight(
        {"quickstart=Backstage", "finalehero=" + hero, "testfight=Ziza Rava"})));
    const auto& cards = elements::Monstermode::state().cardlist;
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_EQ(elements::Monstermode::state().currentmonster, hero);
    for (const auto& card : cards)
        EXPECT_EQ(elements::Monstermode::getmonstermodecard(card->name), card);
    elements::ZizaRavaEnemy::state().active = false;
}

INSTANTIATE_TEST_SUITE_P(Heroes, LoadStuffFinalePartyTest, ::testing::Values("Witch", "Jester"));

TEST_F(LoadStuffTestFightTest, AJesterLevelNameFightsTheJesterOfThatLevel) {
    ASSERT_TRUE(LoadStuff::starttestfight(
        LoadStuff::testfight({"quickstart=Warrior", "testfight=_jester3"})));
    const auto jester = Game::monster();
    EXPECT_EQ(jester->name, "Jester");
    EXPECT_TRUE(elements::Innate::has(jester.get(), "randomequipment"));
    EXPECT_FALSE(Rules::state().monstermode);
}

} // namespace
