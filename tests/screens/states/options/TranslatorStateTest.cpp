/*
 * Checks the list logic behind the translator's viewer: stepping and scrolling through names, and
 * choosing an enemy or an item card from them. Most cases fill TranslatorState's shared equiplist,
 * either with made-up names or through viewenemies() and viewitems(), then call one static
 * function and read back the state. A chosen enemy becomes the game's current monster, while a
 * chosen card and its other forms stay in the state itself.
 */
#include "elements/equipment/Equipment.h"
#include "game/data/Gamedata.h"
#include "states/options/TranslatorState.h"
#include "support/game/FightFixture.h"

namespace {

using states::TranslatorState;

class TranslatorStateTest : public FightFixture {
protected:
    void TearDown() override {
        auto& s = TranslatorState::state();
        // The cards are disposed before reset() drops the pointers to them; afterwards there would
        // be nothing left to call dispose() on. A form that was never built is null and is
        // skipped.
        for (auto* card : {&s.selectedequip, &s.selectedequip_upgraded, &s.selectedequip_weakened})
            if (*card) (*card)->dispose();
        s.reset();
        FightFixture::TearDown();
    }
    static void names(int n) {
        auto& l = TranslatorState::state().equiplist;
        l.clear();
        // Counting from 100 gives all names the same length, so their text order matches their
        // number order: names(3) gives entry100 to entry102.
        for (int i = 0; i < n; ++i) l.push_back("entry" + std::to_string(100 + i));
    }
};

TEST_F(TranslatorStateTest, ArrowsWrapAndWithoutASelectionPickAnEnd) {
    auto& s = TranslatorState::state();
    names(0);
    EXPECT_EQ(TranslatorState::arrowpick(1), "");
    names(3);
    // With nothing selected, stepping back takes the last name and stepping forward the first.
    // names() leaves the selection alone, so this has to come before one is set.
    EXPECT_EQ(TranslatorState::arrowpick(-1), "entry102");
    EXPECT_EQ(TranslatorState::arrowpick(1), "entry100");
    s.selectedequipment = "entry100";
    EXPECT_EQ(TranslatorState::arrowpick(-1), "entry102");
    s.selectedequipment = "entry102";
    EXPECT_EQ(TranslatorState::arrowpick(1), "entry100");
    EXPECT_EQ(TranslatorState::arrowpick(-1), "entry101");
}

TEST_F(TranslatorStateTest, OnlyAListOfOverThirtyRowsScrolls) {
    names(30);
    EXPECT_EQ(TranslatorState::scrolled(0, -1), 0);
    names(31);
    // 31 rows leave 31 - 30 = 1 row to scroll. A second notch down stays at 1, and a notch up from
    // 0 stays at 0.
    EXPECT_EQ(TranslatorState::scrolled(0, -1), 1);
    EXPECT_EQ(TranslatorState::scrolled(1, -1), 1);
    EXPECT_EQ(TranslatorState::scrolled(1, 1), 0);
    EXPECT_EQ(TranslatorState::scrolled(0, 1), 0);
}

TEST_F(TranslatorStateTest, SpeechButtonsSkipLinesTheEnemyLacks) {
    auto f = elements::Fighter::make("Frog");
    // Clears the lines that Frog comes with, so that exactly two remain. The empty lastwords2
    // between them must not leave a gap in the column.
    f->firstwords.clear();
    f->lastwords1 = "Ribbit.";
    f->lastwords3 = "Croak.";
    f->lastwords2 = f->lastwords_endgame = f->lastwords_iftheywin = "";
    const auto lines = TranslatorState::speechlines(*f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, "Last Words 1") << "at the column's top";
    EXPECT_EQ(lines[1].second, "lastwords3");
    // Takes the line's key, the second half of each pair, and not the spoken text.
    TranslatorState::speak(*f, "lastwords3");
    EXPECT_TRUE(TranslatorState::state().enemyspeaking_lastwords);
    EXPECT_EQ(f->lastwords_selected, "lastwords3");
    EXPECT_EQ(f->lastwordstate, 0);
}

TEST_F(TranslatorStateTest, EnemiesAreSortedAndOnlyANewNameBuildsAFighter) {
    // Puts a monster in place first, so that finding none after viewenemies() shows that it was
    // removed.
    Game::set_monster(elements::Fighter::make("Frog"));
    TranslatorState::viewenemies();
    const auto& s = TranslatorState::state();
    EXPECT_EQ(Game::get_monster(), nullptr) << "the last enemy is let go";
    EXPECT_TRUE(std::is_sorted(s.equiplist.begin(), s.equiplist.end()));
    EXPECT_EQ(s.equiplist.size(), Gamedata::state().fighterlist.size());
    TranslatorState::selectenemy("Frog");
    const auto frog = Game::get_monster();
    ASSERT_NE(frog, nullptr);
    TranslatorState::selectenemy("Frog");
    // Compares the pointers: choosing the same name again must keep this very fighter, along with
    // any state it has gathered.
    EXPECT_EQ(Game::get_monster(), frog);
    TranslatorState::selectenemy("Yeti", true);
    EXPECT_EQ(Game::monster()->name, "Yeti");
}

TEST_F(TranslatorStateTest, ACardIsCentredRightOfTheListAndItsFormsAreRebuiltOnSelection) {
    TranslatorState::viewitems();
    auto& s = TranslatorState::state();
    ASSERT_FALSE(s.equiplist.empty());
    for (const auto& name : s.equiplist) EXPECT_NE(name.back(), '+') << "no variants";
    const std::string first = s.equiplist.front();
    TranslatorState::selectitem(first);
    ASSERT_TRUE(s.selectedequip);
    const auto card = s.selectedequip;
    // x and y are the card's top left corner, so half its size is taken off the centre: a card 600
    // wide would stand at 2400 - 300 = 2100.
    EXPECT_EQ(card->x, 2400 - card->width / 2);
    EXPECT_EQ(card->y, 1110 - card->height / 2);
    // Planted by hand, so that the null below proves that choosing the same item again drops the
    // old form although the main card is kept.
    s.selectedequip_upgraded = elements::Equipment::make(first, true);
    TranslatorState::selectitem(first);
    EXPECT_EQ(s.selectedequip, card) << "the same card stays";
    EXPECT_EQ(s.selectedequip_upgraded, nullptr) << "its forms are rebuilt when drawn";
}

} // namespace
