/*
 * Checks which sound events Game and Audience send, with which size word, and when. Each test
 * makes its calls and compares the fixture's sound log, as pairs of event and size, in the order
 * played. Delayed sounds need the fake clock moved and then the due timers run. Music tests also
 * set the monster and the rules that the choice of event depends on.
 */
#include "support/game/GameFixture.h"

#include "dyn/Class.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Rules.h"
#include "game/state/Audience.h"

namespace {

using Played = std::vector<std::pair<std::string, std::string>>;

class GameSoundTest : public GameFixture {
protected:
    // Taking the log also empties it, so each comparison covers just the sounds since the one
    // before.
    Played played() { return soundlog.take(); }
};

TEST_F(GameSoundTest, DamageSoundsGetADefaultSizeOthersDoNot) {
    // All three events are declared to have sizes, yet the default "medium" goes to the two damage
    // events and not to pickupdice. A size given by the caller is kept.
    PlayedSounds::sized({"_damage", "_takedamage", "pickupdice"});
    Game::sfx("_damage");
    Game::sfx("_takedamage", "huge");
    Game::sfx("pickupdice");
    EXPECT_EQ(played(),
              (Played{{"_damage", "medium"}, {"_takedamage", "huge"}, {"pickupdice", ""}}));
    // Without a fighter or an amount this is a plain "_damage" of medium size. The player's
    // fighter gives "_takedamage" and an enemy "_damage", with the amount turned into a word: 13
    // is huge, 2 is light.
    Game::sfxdamage(nullptr);
    Game::sfxdamage(fighter("Warrior", true), 13);
    Game::sfxdamage(fighter("Slime"), 2);
    EXPECT_EQ(played(),
              (Played{{"_damage", "medium"}, {"_takedamage", "huge"}, {"_damage", "light"}}));
}

TEST_F(GameSoundTest, DelayedSoundsPlayLaterUnlessStopped) {
    Game::sfx("roll", "", 0.5);
    EXPECT_TRUE(played().empty());
    // The delay is in seconds, so 0.5 is due at 500 ms. Moving the clock alone plays nothing; the
    // due timers must be run too.
    clock.advanceMs(500);
    kit::app::Timers::shared().runDue();
    EXPECT_EQ(played(), (Played{{"roll", ""}}));
    Game::sfx("roll", "", 0.5);
    Game::stopalltimers();
    clock.advanceMs(500);
    kit::app::Timers::shared().runDue();
    EXPECT_TRUE(played().empty());
    // A negative delay counts as none: the sound plays at once, without a timer.
    Game::sfx("now", "", -1);
    EXPECT_EQ(played(), (Played{{"now", ""}}));
}

TEST_F(GameSoundTest, SizeWords) {
    // Medium is 4 to 6, large 7 to 12, huge anything above 12, and everything else light. So 6.5
    // falls into the gap between 6 and 7 and is light, though 6 is medium.
    const std::pair<double, const char*> cases[] = {
        {3, "light"},  {3.5, "light"}, {4, "medium"}, {6.5, "light"}, {7, "large"},
        {12, "large"}, {12.5, "huge"}, {0, "light"},  {-4, "light"},  {6, "medium"}};
    for (const auto& [n, word] : cases) EXPECT_EQ(Game::gettag(n), word) << n;
}

TEST_F(GameSoundTest, SongLists) {
    using L = std::vector<std::string>;
    EXPECT_EQ(Game::getsonglist(3), L{"music_combat4"});
    EXPECT_EQ(Game::getsonglist(-1), (L{"music_combat1", "music_combat2", "music_combat4",
                                        "music_combat6", "music_combat3", "music_combat9"}));
    // Zero and -2 have no songs, whereas -1 has a list of its own.
    EXPECT_TRUE(Game::getsonglist(0).empty());
    EXPECT_TRUE(Game::getsonglist(-2).empty());
    const L high = Game::getsonglist(7);
    // Stops the test on a wrong size, because front() and back() on an empty list are undefined.
    ASSERT_EQ(high.size(), 8u);
    EXPECT_EQ(high.front(), "music_combat0");
    EXPECT_EQ(high.back(), "music_combat7");
}

TEST_F(GameSoundTest, FightMusicFollowsTheEnemy) {
    // No enemy gets the general music, as Slime does. Two enemies have their own event, with the
    // name in lower case and without the space.
    Game::startcombatmusic(nullptr);
    Game::startcombatmusic(fighter("Jester"));
    Game::startcombatmusic(fighter("Ziza Rava"));
    Game::startcombatmusic(fighter("Slime"));
    Game::endcombatmusic();
    EXPECT_EQ(played(), (Played{{"entercombat", ""},
                                {"entercombat_jester", ""},
                                {"entercombat_zizarava", ""},
                                {"entercombat", ""},
                                {"returntodungeon", ""}}));
}

TEST_F(GameSoundTest, VictoryMusic) {
    struct Case {
        bool party, boss;
        const char* enemy;
        const char* event;
    };
    // Outside monstermode the template's boss flag decides. Inside it the flag is ignored: Slime
    // gets the plain music even as a boss, and Ziza Rava the boss music without being one.
    const Case cases[] = {{false, false, "Slime", "music_victory"},
                          {false, true, "Slime", "music_victoryboss"},
                          {true, true, "Slime", "music_victory"},
                          {true, false, "Ziza Rava", "music_victoryboss"}};
    for (const auto& c : cases) {
        Rules::state().monstermode = c.party;
        // A new fighter for each case, since set_monster disposes the one it replaces.
        auto enemy = fighter(c.enemy);
        enemy->fightertemplate = std::make_shared<elements::templates::FighterTemplate>();
        enemy->fightertemplate->boss = c.boss;
        Game::set_monster(enemy);
        Game::playvictorymusic();
        EXPECT_EQ(played(), (Played{{c.event, ""}})) << c.enemy << c.party << c.boss;
    }
}

TEST_F(GameSoundTest, TheAudienceCheersOnlyForUnlockedCharacters) {
    Audience::selectcharacter(true);
    const dyn::Value locked[] = {dyn::Value(false)};
    Audience::reflection().callStatic("selectcharacter", locked);
    Audience::lowhealthhit();
    Audience::enemywins();
    // Four calls leave two sounds: the locked character adds none, and the last two calls give one
    // between them.
    EXPECT_EQ(played(), (Played{{"audience_cheer", ""}, {"audience_ohhhhh", ""}}));
}

} // namespace
