/*
 * Checks which words enemies say before and after a fight, and which enemies of a dungeon get to
 * say last words. Choices depend on the meeting count and chat style in the fighter template, on
 * whether the end game is open, and on lines taken from a CSV or from template fields. Tests write
 * those shared values first and then ask Game to choose, so a value set early in a test still
 * counts for later calls.
 */
#include "elements/templates/CharacterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/FightFixture.h"

namespace {

// The final episode won: the end game is open.
void openendgame() {
    auto backstage = elements::templates::CharacterTemplate::alloc();
    backstage->name = "Backstage";
    auto episode = elements::templates::EpisodeTemplate::alloc();
    episode->episodename = "Backstage";
    episode->progress->set("win", dyn::Value(1));
    backstage->episodes.push_back(episode);
    // The entry stays in the shared game data, so the end game remains open for the rest of the
    // test that calls this.
    Gamedata::state().charactertemplates.push_back(backstage);
}

class GameWords : public FightFixture {
protected:
    void encounters(const std::string& rows) {
        file("data/text/cutscenes/specialenemyencounters.csv",
             "speaker,number,line,second\n" + rows);
    }
};

TEST_F(GameWords, ABossGreetsByHowOftenItWasMet) {
    // In the file [;] stands for a comma and ~ for a quotation mark, so that row 1 reads: b, "c".
    // The row of another speaker must be skipped.
    encounters("Boss,0,a,\nBoss,1,b[;] ~c~,\nOther,0,x,\nBoss,2,d,\n");
    auto boss = elements::Fighter::make("Queen Bee");
    // Rows are matched by speaker, so the fighter takes the name used in them.
    boss->name = "Boss";
    struct Case {
        int progress;
        std::string style, words;
    };
    // The style loop_1_2 alternates between rows 1 and 2 after the opening: progress 3 gives row 1
    // and progress 4 gives row 2.
    for (const Case& c :
         {Case{0, "looping", "a"}, Case{1, "looping", "b, \"c\""}, Case{3, "loop_1_2", "b, \"c\""},
          Case{4, "loop_1_2", "d"}, Case{7, "looping", "a"}}) {
        boss->fightertemplate->lastwordprogress = c.progress;
        boss->fightertemplate->chatstyle = c.style;
        Game::choosefirstwords(boss);
        EXPECT_EQ(boss->firstwords, c.words) << c.progress << " " << c.style;
    }
    // Without a row of its own an enemy keeps the words it already had.
    auto frog = elements::Fighter::make("Frog");
    frog->firstwords = "kept";
    Game::choosefirstwords(frog);
    EXPECT_EQ(frog->firstwords, "kept");
}

TEST_F(GameWords, LastWordsFollowTheStyleAndTheEndgame) {
    auto f = elements::Fighter::make("Frog");
    // Empty third words leave two lines to choose from. Looping at progress 5 gives the second
    // one, and sequential at progress 4 stays on the last.
    f->lastwords1 = "one", f->lastwords2 = "two", f->lastwords3 = "";
    struct Case {
        int progress;
        std::string style, chosen;
    };
    for (const Case& c : {Case{1, "looping", "lastwords2"}, Case{5, "looping", "lastwords2"},
                          Case{4, "sequential", "lastwords2"}}) {
        f->fightertemplate->lastwordprogress = c.progress;
        f->fightertemplate->chatstyle = c.style;
        Game::chooselastwords(f);
        // The choice is stored as a field name, not as the text itself.
        EXPECT_EQ(Game::state().selectedlastwords, c.chosen) << c.progress << " " << c.style;
    }
    openendgame();
    // An open end game changes nothing until the enemy has a line for it.
    Game::chooselastwords(f);
    EXPECT_EQ(Game::state().selectedlastwords, "lastwords2");
    f->lastwords_endgame = "the end";
    Game::chooselastwords(f);
    EXPECT_EQ(Game::state().selectedlastwords, "lastwords_endgame");
    // Always speaking takes precedence even over the end game line and selects the first words.
    f->alwaysspeaklastwords = true;
    Game::chooselastwords(f);
    EXPECT_EQ(Game::state().selectedlastwords, "lastwords1");
}

TEST_F(GameWords, FinaleLinesAndWhoHasLastWords) {
    EXPECT_EQ(Game::getfinalewords("Warrior", -1), "I came for the crown.");
    EXPECT_EQ(Game::getfinalewords("Warrior", 2), "Not bad for a rusty sword.");
    // An index beyond the known lines gives an empty text rather than an error.
    EXPECT_EQ(Game::getfinalewords("Warrior", 9), "");
    EXPECT_TRUE(Game::haslastwords("Frog"));
    EXPECT_FALSE(Game::hasendlastwords("Frog"));
    EXPECT_FALSE(Game::haslastwords("Nobody"));
}

TEST_F(GameWords, ABossThatSpokeCountsTheMeetingAndIsSaved) {
    auto bee = elements::Fighter::make("Queen Bee");
    begin(hero("Warrior"), bee);
    // Waits at most 300 frames and stops as soon as the words are spoken, so a boss that stays
    // silent fails the checks below instead of hanging the test.
    for (int i = 0; i < 60 * 5 && bee->canspeakfirstwords; ++i) frames(1);
    EXPECT_EQ(bee->firstwords, "You smell of honey. Stolen honey.");
    EXPECT_EQ(bee->fightertemplate->lastwordprogress, 1);
    EXPECT_FALSE(bee->canspeakfirstwords);
    // Speaking only requests the save; the flag's name ties the writing to a later fade.
    EXPECT_TRUE(Savedata::state().requestsaveenemylastwordprogressatnextfade);
}

} // namespace

namespace {

// Supplies dungeon floors and template words for the choice of last-words enemies. Each floor is
// added to the shared dungeon and stays there, so later calls see the enemies of all floors so
// far. Words are written into the templates, which the nodes refer to by fighter name.
class LastWordsEnemies : public FightFixture {
protected:
    // A floor of enemy nodes; a cleared node keeps its fighter but no longer counts.
    static void floor(std::vector<std::string> enemies, std::vector<std::string> cleared = {}) {
        auto f = elements::Floor::make();
        // An item that bears an enemy's name shows that the node's type matters, not the text it
        // holds.
        f->addnode(0, 0, elements::DungeonBlockType::ITEM)->item = "Frog";
        for (const auto& n : enemies)
            f->addnode(0, 0, elements::DungeonBlockType::ENEMY)->enemytemplate =
                Gamedata::getfightertemplate(n);
        for (const auto& n : cleared) {
            auto& node = *f->addnode(0, 0, elements::DungeonBlockType::ENEMY);
            node.enemytemplate = Gamedata::getfightertemplate(n);
            // The node is cleared after it got its fighter, as it would be once that fight is
            // over.
            f->clearnode(node);
        }
        states::Dungeon::state().floor.push_back(f);
    }
    static void words(const std::string& name, const std::string& line, const std::string& end,
                      bool always = false) {
        auto t = Gamedata::getfightertemplate(name);
        t->lastwords1 = line;
        t->lastwords_endgame = end;
        t->alwayssaylastwords = always;
    }
};

TEST_F(LastWordsEnemies, AtMostTwoEnemiesOfTheDungeonWithWordsAreChosen) {
    words("Frog", "ribbit", "");
    words("Gardener", "", "");
    words("Yeti", "brr", "", true); // speaks anyway, so it takes no place
    words("Cactus", "ouch", "the end");
    floor({"Gardener", "Yeti"}, {"Cactus"});
    // Nobody qualifies: Gardener has no line, Yeti speaks anyway and Cactus stands on a cleared
    // node.
    EXPECT_TRUE(Game::getlastwordsenemies().empty());
    floor({"Frog"});
    EXPECT_EQ(Game::getlastwordsenemies(), std::vector<std::string>{"Frog"});
    // Frog is now on two floors and Cactus on an uncleared node, which gives exactly two names
    // with words to offer.
    floor({"Gardener", "Cactus", "Frog"});
    const auto two = Game::getlastwordsenemies();
    ASSERT_EQ(two.size(), 2u);
    for (const auto& n : two) EXPECT_TRUE(n == "Frog" || n == "Cactus") << n;
    openendgame();
    // With the end game open only enemies with an end game line count, so Frog drops out although
    // its ordinary line is still set.
    EXPECT_EQ(Game::getlastwordsenemies(), std::vector<std::string>{"Cactus"});
    Rules::state().monstermode = true;
    EXPECT_TRUE(Game::getlastwordsenemies().empty());
}

} // namespace
