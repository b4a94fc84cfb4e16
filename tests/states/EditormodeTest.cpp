/*
 * Checks the editor's sandbox: which screen it opens on, what it keeps between visits, how
 * characters and enemies are chosen, and how typed numbers are limited. The fixture loads the
 * shipped game data and clears the editor's state, since player, monster and data are shared by
 * the whole process. Tests usually call Editormode::init() first, then a choosing method, and read
 * the outcome from Game and the editor's state.
 */
#include "support/game/UiFixture.h"

#include "elements/fighter/Fighter.h"
#include "game/data/Gamedata.h"
#include "lumenkit/Scene.h"
#include "states/Editormode.h"
#include "support/game/ShippedGame.h"

namespace {

using states::Editormode;

// Null when there is no player or when it is not a Fighter.
std::shared_ptr<elements::Fighter> editorTestPlayer() {
    return std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
}

class EditormodeTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadshippedgame(7);
        Editormode::state().reset();
    }
    void TearDown() override {
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        Editormode::state().reset();
        Gamedata::state().reset();
        lumenkit::Scene::state().reset();
        UiFixture::TearDown();
    }
};

TEST_F(EditormodeTest, TheFirstEntryFollowsTheWarningSwitch) {
    // The warning pass comes first because it expects no player. Nothing in the loop clears the
    // one that the other pass creates.
    for (const bool skip : {false, true}) {
        BuildConfig::state().debug_disableeditorwarning = skip;
        Editormode::init();
        const auto& s = Editormode::state();
        EXPECT_EQ(s.currentscreen, skip ? "combat" : "intro");
        EXPECT_EQ(s.accepteditorwarning, skip);
        const auto p = editorTestPlayer();
        ASSERT_EQ(p != nullptr, skip);
        if (p) EXPECT_EQ(p->name, "Warrior");
        EXPECT_EQ(Game::get_monster(), nullptr);
        // One list per enemy level, starting at 0; the first must be filled and sorted.
        ASSERT_EQ(s.levelenemies.size(), 6u);
        EXPECT_FALSE(s.levelenemies[0].empty());
        EXPECT_TRUE(std::is_sorted(s.levelenemies[0].begin(), s.levelenemies[0].end()));
    }
}

TEST_F(EditormodeTest, LaterEntriesKeepTheSandbox) {
    Editormode::init();
    auto& s = Editormode::state();
    s.currentscreen = "enemyselect";
    s.enemylevel = 3;
    s.supermode = true;
    Editormode::chooseenemy(s.levelenemies[3].front());
    const auto enemy = Game::get_monster();
    // Unlike state().reset() in the fixture, this call keeps the screen, the level and the chosen
    // enemy.
    Editormode::reset();
    EXPECT_EQ(s.currentscreen, "enemyselect");
    EXPECT_EQ(s.enemylevel, 3);
    EXPECT_TRUE(s.supermode);
    // Compares pointers, so it must be the same fighter and not a new one of the same name.
    EXPECT_EQ(Game::get_monster(), enemy);
}

TEST_F(EditormodeTest, ARandomEnemyComesFromTheListAndAnEmptyListGivesNone) {
    Editormode::init();
    ASSERT_TRUE(Editormode::randomenemy());
    const auto m = std::dynamic_pointer_cast<elements::Fighter>(Game::get_monster());
    ASSERT_TRUE(m);
    const auto& enemies = Gamedata::state().fighterlist_enemies;
    EXPECT_NE(std::find(enemies.begin(), enemies.end(), m->name), enemies.end());
    // Removed first, so that the last check can tell that the failed call set no monster.
    Game::set_monster(nullptr);
    Gamedata::state().fighterlist_enemies.clear();
    EXPECT_FALSE(Editormode::randomenemy());
    EXPECT_EQ(Game::get_monster(), nullptr);
}

TEST_F(EditormodeTest, ANewCharacterStartsAfreshAndAMissingOneChangesNothing) {
    Editormode::init();
    ASSERT_TRUE(Editormode::choosecharacter("Warrior"));
    const auto fresh = editorTestPlayer();
    const int dice = fresh->dice, hp = fresh->hp;
    // Changes the current Warrior so that a reused fighter would show. Choosing Warrior again
    // after Thief must give the original dice and hp.
    fresh->dice = dice + 4;
    fresh->hp = 1;
    ASSERT_TRUE(Editormode::choosecharacter("Thief"));
    EXPECT_EQ(editorTestPlayer()->name, "Thief");
    ASSERT_TRUE(Editormode::choosecharacter("Warrior"));
    EXPECT_EQ(editorTestPlayer()->dice, dice);
    EXPECT_EQ(editorTestPlayer()->hp, hp);
    EXPECT_EQ(Game::state().currentfloor, 0);
    const auto kept = Game::get_player();
    EXPECT_FALSE(Editormode::choosecharacter("Nobody"));
    // The failed choice leaves the very same player in place, and something is logged.
    EXPECT_EQ(Game::get_player(), kept);
    EXPECT_FALSE(logged.empty());
}

TEST_F(EditormodeTest, TypedNumbersAreClampedAndOtherTextIgnored) {
    struct Case {
        const char* text;
        int minimum, maximum;
        // Empty means that nothing is to be written.
        std::optional<int> written;
    };
    // A limit of -1 means none: "-3" passes with a minimum of -1, and "12" with a maximum of -1.
    // If both are -1, even "7" is not written. Otherwise numbers are clamped, "30" to 21 and "3"
    // to 9. The whole text must be an integer, so "5x" is not read as 5.
    const Case cases[] = {{"12", 1, -1, 12},           {"0", 1, -1, 1},
                          {"30", 9, 21, 21},           {"3", 9, 21, 9},
                          {"-3", -1, 10, -3},          {"11", -1, 10, 10},
                          {"7", -1, -1, std::nullopt}, {"abc", 1, -1, std::nullopt},
                          {"5x", 1, -1, std::nullopt}, {"", 1, -1, std::nullopt},
                          {"2.5", 1, -1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(Editormode::nudgetyped(c.text, c.minimum, c.maximum), c.written) << c.text;
}

} // namespace
