/*
 * Checks the Jester enemy, whose turns are scripted: gettemplate both returns his fighter template
 * for a level and fills the shared turn list with that level's cards and dice. During a fight,
 * startturn takes the next entry of that list, deals its cards and forces the enemy's roll, and
 * endcombat lifts the forced roll again. The list is shared and rebuilt by each gettemplate call,
 * so the cases read it right after the call they mean to test. Randomness is handled by seeding
 * the generator, either to replay the same draws or to collect results over many seeds.
 */
#include "elements/special/JesterEnemy.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNodeData.h"
#include "elements/special/EncounterWords.h"
#include "elements/special/SpecialEnemies.h"
#include "elements/templates/FighterTemplate.h"
#include "support/game/FightFixture.h"
#include "support/game/OneTableChanged.h"

namespace {

using elements::JesterEnemy;

class JesterEnemyTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        // The cases were written for the table the scripted runs keep (the pinned test mod's).
        OneTableChanged::installpinned("jester");
        // Loading comes after the table is installed and before init, so that the cases see the
        // installed rows.
        Gamedata::loadjesterdata();
        JesterEnemy::init();
    }
    // The states of the script built last, in list order; a later gettemplate call replaces them.
    static std::vector<std::string> states() {
        std::vector<std::string> out;
        for (const auto& t : JesterEnemy::state().turnlist) out.push_back(t->state);
        return out;
    }
    static std::vector<std::string> cardnames(const elements::Fighter& f) {
        std::vector<std::string> out;
        for (const auto& c : f.equipment) out.push_back(c->name);
        return out;
    }
};

TEST_F(JesterEnemyTest, EachLevelHasItsNumbersAndFourTurnsInACycle) {
    struct Case {
        std::int32_t level, health, templatelevel;
        std::vector<std::string> firstcards;
    };
    // Neither health nor template level simply follows the level: level 1 has 50 health, more than
    // level 5 with its 44, and shares template level 2 with level 2.
    const std::vector<Case> cases = {{1, 50, 2, {"Snowflake", "Snowflake", "Snowflake"}},
                                     {2, 32, 2, {"Boop", "Boop", "Boop"}},
                                     {3, 36, 3, {"Snowflake", "Snowball", "Snowflake"}},
                                     {4, 40, 4, {"Bop", "Flight", "Bop"}},
                                     {5, 44, 5, {"Hammer", "Hammer", "Hammer"}},
                                     {6, 64, 6, {"Bop", "Shooting Star", "Bop"}}};
    for (const Case& c : cases) {
        const auto t = JesterEnemy::gettemplate(c.level);
        EXPECT_EQ(t->name, "Jester");
        EXPECT_EQ(t->health, c.health) << c.level;
        EXPECT_EQ(t->dice, 3);
        EXPECT_EQ(t->level, c.templatelevel) << c.level;
        EXPECT_EQ(t->innate, std::vector<std::string>{"randomequipment"});
        EXPECT_TRUE(t->alwayssayfirstwords && t->alwayssaylastwords);
        EXPECT_EQ(t->combatanimationoffset->x, -80);
        EXPECT_EQ(t->overworldanimationoffset->y, -80);
        const std::string p = "jester" + std::to_string(c.level) + "_";
        EXPECT_EQ(states(), (std::vector<std::string>{p + "1", p + "2", p + "3", p + "4"}));
        const auto& list = JesterEnemy::state().turnlist;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The turns form a ring of four. Index 0 gives (0 + 1) % 4 + 1 = 2, and index 3 gives
            // 4 % 4 + 1 = 1, back to the first.
            EXPECT_EQ(list[i]->nextturn,
                      std::vector<std::string>{p + std::to_string((i + 1) % 4 + 1)});
            EXPECT_TRUE(list[i]->nextturnodds.empty());
            EXPECT_EQ(list[i]->dice.size(), 3u);
        }
        EXPECT_EQ(list.front()->equipment, c.firstcards);
        // Building the script plays nothing, so no turn counts as the last one yet.
        EXPECT_EQ(JesterEnemy::state().lastturn, nullptr);
    }
}

// Every card his scripts name is one of ours.
TEST_F(JesterEnemyTest, EveryCardOfHisScriptsExists) {
    for (std::int32_t level = 1; level <= JesterEnemy::LEVELS; ++level) {
        // The returned template is ignored; the call is made to fill the turn list read below.
        JesterEnemy::gettemplate(level);
        for (const auto& t : JesterEnemy::state().turnlist)
            for (const std::string& name : t->equipment)
                EXPECT_NE(Gamedata::getequipmenttemplate(name), nullptr)
                    << t->state << ": " << name;
    }
}

// Where the order is shuffled only the values are known; elsewhere each place has its set.
TEST_F(JesterEnemyTest, DiceFallInTheirSetsOverManySeeds) {
    // The turn is an index into the list, counted from 0, and each set holds the values one die
    // may take.
    struct Case {
        std::int32_t level;
        std::size_t turn;
        std::vector<std::set<std::int32_t>> sets;
        bool shuffled;
    };
    const std::vector<Case> cases = {{1, 0, {{2, 4, 6}, {1, 3, 5}, {1, 3, 5}}, false},
                                     {1, 3, {{1, 3, 5}, {1, 3, 5}, {1, 3, 5}}, false},
                                     {2, 3, {{1, 2}, {3, 4, 5, 6}, {1, 2}}, true},
                                     {3, 1, {{2, 3}, {2}, {3}}, true},
                                     {4, 1, {{5, 6}, {6}, {1, 3, 5}}, true},
                                     {5, 2, {{5, 6}, {1, 2, 3}, {1, 2}}, true},
                                     {6, 2, {{1, 3}, {1, 3}, {5, 6}}, true}};
    for (const Case& c : cases) {
        std::set<std::vector<std::int32_t>> seen;
        for (std::int32_t seed = 1; seed <= 60; ++seed) {
            // One seed per build makes a failure repeatable, and the message names the seed to
            // replay.
            lumenkit::Random::set_seed(seed);
            JesterEnemy::gettemplate(c.level);
            const std::vector<std::int32_t> dice = JesterEnemy::state().turnlist[c.turn]->dice;
            seen.insert(dice);
            // Must start in ascending order, since next_permutation visits the later arrangements
            // only and returns false after the last.
            std::vector<std::size_t> order = {0, 1, 2};
            bool fits = false;
            // Looks for some assignment of dice to sets. For level 3, dice 3, 2, 2 fail against
            // {2, 3}, {2}, {3} in that order but fit as {3}, {2, 3}, {2}. An unshuffled turn gets
            // one pass, with each die held to its own set.
            do {
                bool all = true;
                for (std::size_t i = 0; i < 3; ++i) all = all && c.sets[order[i]].count(dice[i]);
                fits = fits || all;
            } while (c.shuffled && !fits && std::next_permutation(order.begin(), order.end()));
            EXPECT_TRUE(fits) << "level " << c.level << " turn " << c.turn << " seed " << seed;
        }
        // More than one distinct roll over the sixty seeds shows that the dice are really drawn
        // and not constant.
        EXPECT_GT(seen.size(), 1u) << "level " << c.level << " turn " << c.turn;
    }
}

// Level 1 draws twelve picks; level 3 draws ten picks and three shuffles of two draws each.
TEST_F(JesterEnemyTest, TheScriptTakesItsDrawsInOrderAndCount) {
    for (const auto& [level, draws] : std::vector<std::pair<std::int32_t, int>>{{1, 12}, {3, 16}}) {
        lumenkit::Random::set_seed(77);
        // Spends the expected number of draws, then notes the value that comes next. After the
        // same seed, gettemplate must leave the generator at that very point, so a draw added or
        // dropped shows as a different value. Level 3 needs 10 + 3 * 2 = 16.
        for (int i = 0; i < draws; ++i) lumenkit::Random::int_(0, 1);
        const std::int32_t expected = lumenkit::Random::int_(0, 1000000);
        lumenkit::Random::set_seed(77);
        JesterEnemy::gettemplate(level);
        EXPECT_EQ(lumenkit::Random::int_(0, 1000000), expected) << level;
    }
    lumenkit::Random::set_seed(5);
    JesterEnemy::gettemplate(1);
    lumenkit::Random::set_seed(5);
    // The count alone would not reveal a changed order. Repeating the first pick by hand ties the
    // opening draw to the first die of the first turn.
    const std::int32_t first = lumenkit::Random::pick(std::vector<std::int32_t>{2, 4, 6}).value();
    EXPECT_EQ(JesterEnemy::state().turnlist[0]->dice[0], first);
}

TEST_F(JesterEnemyTest, ALevelOutsideOneToSixIsClampedAndLogged) {
    struct Case {
        std::string name;
        std::int32_t health;
    };
    // Health tells which level was used: the suffixes X and 0 end at level 1 with 50, and 9 ends
    // at level 6 with 64.
    for (const Case& c : std::vector<Case>{{"_jesterX", 50}, {"_jester9", 64}, {"_jester0", 50}}) {
        // The captured lines and the debug history are both emptied, so a message from an earlier
        // pass cannot satisfy this one.
        lines.clear();
        lumenkit::Debug::state().history.clear();
        const auto t = elements::SpecialEnemies::templatefor(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->health, c.health) << c.name;
        EXPECT_EQ(JesterEnemy::state().turnlist.size(), 4u);
        EXPECT_TRUE(logged("there is no Jester of level")) << c.name;
    }
    lines.clear();
    lumenkit::Debug::state().history.clear();
    // A level within range must not log the message, so the check below guards against a warning
    // that is given regardless.
    JesterEnemy::gettemplate(4);
    EXPECT_FALSE(logged("there is no Jester of level"));
    EXPECT_EQ(elements::SpecialEnemies::templatefor("Yeti"), nullptr);
}

TEST_F(JesterEnemyTest, EachTurnDealsItsCardsAtSizeTwoAndFixesTheRoll) {
    auto [player, monster] = matchup("Warrior", "Yeti");
    JesterEnemy::gettemplate(3);
    // A copy of the list, kept so that the record played at the end can be compared by pointer
    // with the first one.
    const auto script = JesterEnemy::state().turnlist;
    std::vector<std::string> played;
    // Five turns over a script of four, so the last one has to wrap round to the first.
    for (int i = 0; i < 5; ++i) {
        JesterEnemy::startturn(monster);
        const auto& turn = JesterEnemy::state().lastturn;
        played.push_back(turn->state);
        EXPECT_EQ(cardnames(*monster), turn->equipment) << turn->state;
        for (const auto& c : monster->equipment) EXPECT_EQ(c->size, 2) << turn->state;
        EXPECT_TRUE(Game::state().rules_stackenemydice);
        EXPECT_TRUE(Game::state().rules_stackenemydice_resetsequence);
        // The forced dice hold exactly one roll, the current turn's three values; nothing piles up
        // from the turns before.
        EXPECT_EQ(Rules::state()._stackenemydice,
                  std::vector<std::vector<std::int32_t>>{turn->dice});
    }
    EXPECT_EQ(played, (std::vector<std::string>{"jester3_1", "jester3_2", "jester3_3", "jester3_4",
                                                "jester3_1"}));
    // The replayed turn is the same record, dice and all.
    EXPECT_EQ(JesterEnemy::state().lastturn, script.front());
    // Ending the combat must clear both the flag and the stored dice, or they would carry over
    // into the next fight.
    JesterEnemy::endcombat();
    EXPECT_FALSE(Game::state().rules_stackenemydice);
    EXPECT_TRUE(Rules::state()._stackenemydice.empty());
}

// The map builds him for the level its name ends in, and his script with him.
TEST_F(JesterEnemyTest, TheMapsJesterNodeBuildsHisLevel) {
    auto floor = elements::Floor::make();
    auto node = floor->addnode(240, 240, elements::DungeonBlockType::EMPTY);
    // The digit that ends the name picks the level: 4 gives 40 health and a script whose first
    // state is jester4_1.
    floor->updatenodedata(*node, *elements::GraphNodeData::createenemy("_jester4"));
    ASSERT_NE(node->enemytemplate, nullptr);
    EXPECT_EQ(node->enemytemplate->name, "Jester");
    EXPECT_EQ(node->enemytemplate->health, 40);
    EXPECT_EQ(node->enemyanimation, "jester");
    EXPECT_EQ(node->animationoffsetx, -50);
    EXPECT_EQ(states().front(), "jester4_1");
}

TEST_F(JesterEnemyTest, WithoutAScriptHisCardsAndDiceStay) {
    auto [player, monster] = matchup("Warrior", "Yeti");
    const auto before = cardnames(*monster);
    // No template was built in this case, so there is no turn to play, and the monster keeps its
    // own cards and rolls freely.
    JesterEnemy::startturn(monster);
    EXPECT_EQ(cardnames(*monster), before);
    EXPECT_FALSE(Game::state().rules_stackenemydice);
}

TEST_F(JesterEnemyTest, HisWordsComeTrimmedAndUnescapedByLevel) {
    EXPECT_EQ(JesterEnemy::gettemplate(2)->firstwords,
              "Back again? I brought new tricks, same old hat.");
    EXPECT_EQ(JesterEnemy::gettemplate(4)->firstwords, "Step right up, I said. You really did.");
    EXPECT_EQ(JesterEnemy::gettemplate(6)->lastwords1, "You win. Now who will laugh at me?");
    // The table is split at commas, so its text writes a comma as [;] and a double quote as a
    // tilde; both are turned back when read.
    EXPECT_EQ(elements::EncounterWords::unescape("a[;] ~b~"), "a, \"b\"");
}

// A table of three columns has no last words: they read as empty, and a bad number as 0.
TEST_F(JesterEnemyTest, ANarrowWordsTableReadsItsMissingCellsAsEmpty) {
    // The first row has no fourth cell, and the second has a level that is not a number and so
    // lands under 0.
    file("data/text/cutscenes/specialenemyencounters.csv",
         "speaker,number,line\nJester,2,Hello[;] you.\nJester,x,Who?\n");
    // The words are read by init, so it has to run again after the file is replaced.
    JesterEnemy::init();
    EXPECT_EQ(JesterEnemy::state().firstwordmap.at(2), "Hello, you.");
    // The entry exists and is empty; were it left out, at would throw here.
    EXPECT_EQ(JesterEnemy::state().lastwordmap.at(2), "");
    EXPECT_EQ(JesterEnemy::state().firstwordmap.at(0), "Who?");
    const auto t = JesterEnemy::gettemplate(2);
    EXPECT_EQ(t->firstwords, "Hello, you.");
    EXPECT_EQ(t->lastwords1, "");
}

// The fight plays his script: each of his turns shows the cards his next turn set up, he
// rolls its values, and when the fight is over the next monster rolls freely.
TEST_F(JesterEnemyTest, AFightPlaysHisScriptAndEndsHisFixedDice) {
    lumenkit::Random::set_seed(3);
    FighterPtr player = hero("Warrior");
    // The template is built just before the fighter, which also makes level 1 the script the fight
    // will play.
    FighterPtr jester = elements::Fighter::make("Jester", false, JesterEnemy::gettemplate(1));
    begin(player, jester);
    EXPECT_EQ(cardnames(*jester),
              (std::vector<std::string>{"Snowflake", "Snowflake", "Snowflake"}));
    std::set<std::string> states;
    std::string turn;
    // Runs until the fight asks for another scene, with a cap on frames so that a stalled fight
    // ends in the assertion below, which prints the trace.
    for (int i = 0; i < 600 * 60 && states::Combat::state().scene.empty(); ++i) {
        frames(1);
        const std::string now = states::Combat::state().turn;
        // True only on the frame where the turn passes to the monster, so each of his turns is
        // recorded once and not on each frame it lasts.
        if (now == "monster" && turn != "monster") {
            states.insert(JesterEnemy::state().lastturn->state);
            for (const auto& c : jester->equipment) EXPECT_EQ(c->size, 2);
        }
        turn = now;
    }
    ASSERT_FALSE(states::Combat::state().scene.empty()) << tracetext();
    // A set drops repeats, so two entries mean that at least two different scripted turns were
    // played.
    EXPECT_GE(states.size(), 2u);
    EXPECT_FALSE(Game::state().rules_stackenemydice);
}

} // namespace
