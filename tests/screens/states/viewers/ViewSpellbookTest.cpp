/*
 * Drives the spellbook viewer frame by frame with a simulated pointer and checks its state()
 * against the Spellbook it edits. SetUp() makes a Witch from the loaded character templates the
 * current player; a test then calls enter(), points with at() or presses with click(), and the
 * coordinate helpers turn rows and slots into stage positions. Viewer, book, input switch and
 * language are reached through static access and outlive a test, so TearDown() puts them back.
 * Anything the viewer should find on opening has to be set before enter().
 */
#include "screens/states/runsetup/RunSetupShots.h"

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/locale/MyLocale.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "lumenkit/Input.h"
#include "states/viewers/ViewSpellbook.h"
#include "support/kit/LogCapture.h"
#include "game/state/StageSize.h"

namespace {

using elements::Spellbook;
using states::ViewSpellbook;

// The witch of the shipped data on the spellbook viewer, over the shipped art.
class ViewSpellbookTest : public RunSetupShots {
protected:
    // A fatal assertion inside the base SetUp() only returns from that function, so
    // HasFatalFailure() is asked before the game data is used.
    void SetUp() override {
        elements::Fighter::registerclass();
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        std::shared_ptr<elements::templates::EpisodeTemplate> first;
        // There is no break, so if several templates match, the last one with episodes supplies
        // the episode.
        for (const auto& c : Gamedata::state().charactertemplates)
            if (c->name == "Witch" && !c->episodes.empty()) first = c->episodes.front();
        ASSERT_TRUE(first);
        RunEpisode::state().activeepisode = first;
        witch = elements::Fighter::make("Witch", false, first->fightertemplate);
        Game::set_player(witch);
        // at(0) throws on an empty book, which keeps the plain spells[0] of the next line and of
        // the tests within range.
        ASSERT_TRUE(Spellbook::state().spells.at(0));
        ASSERT_FALSE(Spellbook::state().spells[0]->name.empty());
    }
    // GoogleTest runs this even after a fatal failure in SetUp(), so witch may still be null here.
    // Input left suppressed would deaden the pointer for later tests.
    void TearDown() override {
        ViewSpellbook::decompose();
        lumenkit::Input::suppress() = false;
        MyLocale::state().currentlanguage = "en";
        Spellbook::reset();
        witch.reset();
        RunSetupShots::TearDown();
    }
    void enter() {
        ViewSpellbook::openequipment();
        lumenkit::Scene::change(ViewSpellbook::reflection());
    }
    void at(double x, double y, int n = 1) {
        frames([] { ViewSpellbook::update(); }, n, x, y);
    }
    // One frame of mere pointing comes first, then two frames with the extra press argument at the
    // same place.
    void click(double x, double y) {
        at(x, y);
        frames([] { ViewSpellbook::update(); }, 2, x, y, 2);
    }
    // Rows are 124 apart and the 60 lands near the middle of one: row 0 gives skillcardy + 312,
    // row 1 skillcardy + 436.
    static double rowy(int row) { return ViewSpellbook::skillcardy + 252 + 124 * row + 60; }
    static constexpr double ROWX = ViewSpellbook::skillcardx + 400;
    // The middle of slot i's "Change Spell" button.
    static double changex(int i) {
        // Odd slots form the right column: slot 0 is at widthmid - 1464, slot 1 at widthmid - 624.
        return StageSize::current().widthmid - 1464 + (i % 2 ? 840 : 0);
    }
    static double changey(int i) {
        // Slots 0 and 1 share the upper line at heightmid + 16, slots 2 and 3 the lower one at
        // heightmid + 766.
        return StageSize::current().heightmid + (i < 2 ? -54 : 696) + 70;
    }
    // Gives the first of six rows whose spell is null or nameless, or -1 when all are filled, so
    // callers assert on the result before using it. The book must hold at least six entries.
    static int emptyrow() {
        const auto& spells = Spellbook::state().spells;
        for (int i = 0; i < 6; ++i)
            if (!spells[i] || spells[i]->name.empty()) return i;
        return -1;
    }
    std::shared_ptr<elements::Fighter> witch;
};

TEST_F(ViewSpellbookTest, ANewBookPreparesSpellOneInTheFirstSlotOnly) {
    enter();
    at(10, 10);
    const auto& cards = ViewSpellbook::state().precastequipment;
    ASSERT_EQ(cards.size(), 4u);
    ASSERT_TRUE(cards[0]);
    EXPECT_EQ(cards[0]->name, Spellbook::state().spells[0]->name);
    EXPECT_FALSE(cards[1] || cards[2] || cards[3]);
}

TEST_F(ViewSpellbookTest, PointingAtASpellBuildsItsCardsOnceAndAnEmptyRowNone) {
    enter();
    at(ROWX, rowy(0));
    // Holding the pointer keeps this card alive, so a rebuilt card could not reuse its address and
    // pass the equality check below.
    const auto card = ViewSpellbook::state().hotequipment;
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->upgraded);
    ASSERT_TRUE(ViewSpellbook::state().upgradedequipment);
    EXPECT_TRUE(ViewSpellbook::state().upgradedequipment->upgraded);
    at(ROWX, rowy(0), 5);
    EXPECT_EQ(ViewSpellbook::state().hotequipment, card) << "built once";
    const int empty = emptyrow();
    ASSERT_GE(empty, 0);
    at(ROWX, rowy(empty));
    // An empty row still counts as pointed at; it just gets no card.
    EXPECT_TRUE(ViewSpellbook::state().hotspell);
    EXPECT_FALSE(ViewSpellbook::state().hotequipment);
    at(10, 10);
    EXPECT_FALSE(ViewSpellbook::state().hotspell);
}

TEST_F(ViewSpellbookTest, ASelectedSpellGoesIntoASlotByChangeSpell) {
    // Slot 1 already holds spell 0, so putting spell 0 there again leaves precast equal. Only the
    // new card object shows that the change ran.
    Spellbook::state().precast = {0, 0, -1, -1};
    Spellbook::state().upgradedslots = {false, true, false, false};
    enter();
    at(10, 10);
    const auto old = ViewSpellbook::state().precastequipment[1];
    ASSERT_TRUE(old);
    click(ROWX, rowy(0));
    EXPECT_EQ(ViewSpellbook::state().selectedspellindex, 0);
    EXPECT_EQ(ViewSpellbook::state().selectedspell, Spellbook::state().spells[0]);
    click(changex(1), changey(1));
    EXPECT_EQ(Spellbook::state().precast, (std::vector<std::int32_t>{0, 0, -1, -1}));
    const auto fresh = ViewSpellbook::state().precastequipment[1];
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old) << "rebuilt at once";
    EXPECT_TRUE(fresh->upgraded) << "an upgraded slot";
    EXPECT_EQ(ViewSpellbook::state().selectedspellindex, -1) << "the click cleared the choice";
}

TEST_F(ViewSpellbookTest, AnEmptySpellNeverGoesIntoASlot) {
    const int empty = emptyrow();
    ASSERT_GE(empty, 0);
    enter();
    click(ROWX, rowy(empty));
    // The empty row can be selected; the refusal comes later, at the slot button, where precast[0]
    // keeps its initial 0.
    EXPECT_EQ(ViewSpellbook::state().selectedspellindex, empty);
    click(changex(0), changey(0));
    EXPECT_EQ(Spellbook::state().precast[0], 0);
}

TEST_F(ViewSpellbookTest, APreparedIndexPastTheBookIsAnEmptySlot) {
    enter();
    // 6 is the first index past the six rows and 40 lies far beyond. Calling changeprecast()
    // directly bypasses the buttons; the index is stored as given and the slot simply has no card.
    for (int index : {6, 40}) {
        ViewSpellbook::changeprecast(0, index);
        EXPECT_EQ(Spellbook::state().precast[0], index);
        EXPECT_FALSE(ViewSpellbook::state().precastequipment[0]) << index;
    }
    at(10, 10);
    EXPECT_FALSE(ViewSpellbook::state().precastequipment[0]);
}

TEST_F(ViewSpellbookTest, SuppressedInputClearsThePointerButKeepsTheChoice) {
    enter();
    click(ROWX, rowy(0));
    lumenkit::Input::suppress() = true;
    click(ROWX, rowy(1));
    EXPECT_FALSE(ViewSpellbook::state().hotspell);
    // The press on row 1 neither selects it, which would give 1, nor drops the earlier choice,
    // which would give -1.
    EXPECT_EQ(ViewSpellbook::state().selectedspellindex, 0);
}

TEST_F(ViewSpellbookTest, TheToggleClearsTheChoiceAndRebuildsThePanels) {
    enter();
    click(ROWX, rowy(0));
    // A copy of the list, so panels[0] still names the old panel after the viewer has replaced its
    // own.
    const auto panels = ViewSpellbook::state().textbgs;
    click(StageSize::current().width - 690 + 30, 1590 + 5);
    EXPECT_TRUE(ViewSpellbook::state().previewupgraded);
    EXPECT_EQ(ViewSpellbook::state().selectedspellindex, -1);
    ASSERT_EQ(ViewSpellbook::state().textbgs.size(), 3u);
    EXPECT_NE(ViewSpellbook::state().textbgs[0], panels[0]);
}

TEST_F(ViewSpellbookTest, WithoutASpellbookCardThePanelIsLeftOutAndToldOnce) {
    testsupport::LogCapture captured;
    // The player goes before enter(), and the capture starts earlier still, so a message from
    // opening or from one of the three frames is caught.
    Game::set_player(nullptr);
    enter();
    at(10, 10, 3);
    const std::string text = captured.text();
    const auto first = text.find("no spellbook card");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("no spellbook card", first + 1), std::string::npos);
}

TEST_F(ViewSpellbookTest, BackReturnsToTheDungeon) {
    enter();
    click(2350 + 100, StageSize::current().height - 150);
    // The scene is checked only after sixty idle frames, so the change need not happen on the
    // click itself.
    at(10, 10, 60);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
}

} // namespace
