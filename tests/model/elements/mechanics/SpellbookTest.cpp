/*
 * Plays the spellbook through a witch in a fight: spells are learned under a die face, dice are
 * offered to her skill card, and a completed spell turns on the slot choosing mode of Combat.
 * Spellbook::chooseslot then turns the cast spell into a card in her equipment, ahead of the
 * spellbook itself. The book, the combat mode and the player are shared state, which SetUp
 * prepares before each test. Cards and cast dice settle over time, so several checks must run
 * frames first.
 */
#include "dyn/Class.h"
#include "dyn/Error.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "lumenkit/Random.h"
#include "support/game/MechanicsFixture.h"

namespace {

using elements::Spellbook;
using elements::SpellbookPublic;
using Names = std::vector<std::string>;

// The witch in a fight, her spells set slot by slot.
class SpellbookRules : public MechanicsFixture {
protected:
    void SetUp() override {
        MechanicsFixture::SetUp();
        // A fixed seed makes the random summons repeat from run to run.
        lumenkit::Random::set_seed(5);
        witch = hero("Witch");
        Game::set_player(witch);
        Spellbook::reset();
    }
    // The die is offered as the spellbook card offers it; true when a spell took it.
    bool offer(int face, bool burning = false) {
        // A fresh die per offer, so consumed can only come from this call. The face is what a
        // spell's requirements are matched against.
        auto die = std::make_shared<elements::Dice>();
        die->owner = witch;
        die->basevalue = face;
        die->alternateburn = burning;
        witch->getskillcard()->assigndice(die, -1, 0);
        return die->consumed;
    }
    // Indexed from 0 while spells are numbered from 1: spell 3 is open()[2].
    static std::vector<bool> open() { return Spellbook::state().spells_availablethisturn; }
    static bool casting() { return states::Combat::state().selectspellslotmode; }
    Names cards() const {
        Names out;
        for (const auto& c : witch->equipment) out.push_back(c->name);
        return out;
    }
    FighterPtr witch;
};

// The view registers the row's fields, in their old place ahead of the spell's own.
TEST_F(SpellbookRules, ARowsObjectsAreTheFirstFieldsScriptsRead) {
    const Names fields = elements::Spell::reflection().instanceFields();
    // Must stop the test here when there are fewer fields, since begin() + 7 below would otherwise
    // run past the end.
    ASSERT_GE(fields.size(), 7u);
    EXPECT_EQ(
        Names(fields.begin(), fields.begin() + 7),
        (Names{"img_spellname", "img_spellbackground", "img_unavailablespellbackground",
               "img_unavailablespellname", "img_highlightspellbackground", "created", "name"}));
}

TEST_F(SpellbookRules, AFreshBookHasFourEmptySlotsAndMatchesNothing) {
    const auto& s = Spellbook::state();
    EXPECT_EQ(s.equipmentslots.size(), 4u);
    EXPECT_EQ(s.precast, (std::vector<std::int32_t>{0, -1, -1, -1}));
    // Goes one past the die faces at both ends, 0 and 7, which must answer false and not fail.
    for (int v = 0; v <= 7; ++v) EXPECT_FALSE(Spellbook::matchingspell(v)) << v;
    EXPECT_FALSE(offer(3));
    EXPECT_TRUE(SpellbookPublic::state().showspellbookinstructions);
}

TEST_F(SpellbookRules, ADoubleSpellTakesTwoDiceOfItsSlotAndCompletesOnlyOnATakenDie) {
    // Names are matched without regard to case: "hex" is stored as "Hex".
    Spellbook::learnspell("hex", 4);
    const auto spell = Spellbook::spellat(4);
    EXPECT_EQ(spell->name, "Hex");
    EXPECT_EQ(spell->requirements, (std::vector<std::int32_t>{4, 4}));
    EXPECT_FALSE(offer(3)) << "another face";
    EXPECT_TRUE(offer(4));
    EXPECT_FALSE(casting());
    EXPECT_TRUE(offer(4));
    EXPECT_TRUE(casting());
    EXPECT_EQ(Spellbook::state().summonedequipment, "Hex");
    // Ends the slot choice by hand, without summoning, so the check after the refused die can tell
    // whether that offer turned the mode on again.
    states::Combat::state().selectspellslotmode = false;
    EXPECT_FALSE(offer(4)) << "both dice are in until they clear";
    EXPECT_FALSE(casting()) << "an offer not taken casts nothing";
    // Matched requirements stay filled for a while after a cast; once these frames have run the
    // spell takes dice again.
    frames(31);
    EXPECT_EQ(spell->requirementsmatched, (std::vector<bool>{false, false}));
    EXPECT_TRUE(offer(4));
}

// A shop under the upgrading rule offers a spell by its card's upgraded name: the spell is
// the card's, double where the card's is, and casting it summons the upgraded card.
TEST_F(SpellbookRules, AnUpgradedSpellIsItsCardsSpellAndSummonsTheUpgradedCard) {
    EXPECT_EQ(Spellbook::createspell("Hex+")->requirements.size(), 2u);
    Spellbook::learnspell("Chain Lightning+", 2);
    EXPECT_EQ(Spellbook::spellat(2)->requirements, std::vector<std::int32_t>{2});
    ASSERT_TRUE(offer(2));
    Spellbook::chooseslot(1, *witch);
    // The card keeps its plain name; the upgrade shows in its upgraded flag, not as a "+" in the
    // name.
    ASSERT_EQ(cards(), (Names{"Chain Lightning", "Witch Spellbook"}));
    EXPECT_TRUE(witch->equipment.front()->upgraded);
    // The "+" does not excuse an unknown name: without a card behind it the spell cannot be made.
    EXPECT_THROW(Spellbook::createspell("Nothing+"), dyn::Error);
}

TEST_F(SpellbookRules, ABurningDieClosesItsSlotThisTurnAndTheNext) {
    Spellbook::learnspell("Cauldron", 3);
    EXPECT_TRUE(offer(3, true));
    frames(31); // the cast dice clear
    // One entry per turn: closed in the turn of the burning die, closed after the first startturn,
    // open after the second. The last offer is an ordinary die and is taken.
    for (bool expected : {false, false, true}) {
        EXPECT_EQ(open()[2], expected);
        EXPECT_EQ(offer(3), expected);
        Spellbook::startturn();
    }
}

TEST_F(SpellbookRules, ASlotClickSummonsTheCastCardBeforeTheSkillCards) {
    Spellbook::learnspell("Magic Missile", 1);
    Spellbook::learnspell("Cauldron", 3);
    ASSERT_TRUE(offer(1));
    Spellbook::chooseslot(2, *witch);
    EXPECT_FALSE(casting());
    EXPECT_EQ(cards(), (Names{"Magic Missile", "Witch Spellbook"}));
    frames(40);
    // A reference to the live state, so the checks further down see later changes without fetching
    // it again.
    const auto& s = Spellbook::state();
    EXPECT_EQ(s.equipmentslots[2]->x, s.xoffset + 0);
    EXPECT_TRUE(s.showshadow[2]);
    // A taken slot: the old card goes with its animation, then the new one comes.
    ASSERT_TRUE(offer(3));
    Spellbook::chooseslot(2, *witch);
    // Directly after the click the slot still holds the old card. The swap needs frames to pass,
    // so code that reads the slot at once gets Magic Missile.
    EXPECT_EQ(s.equipmentslots[2]->name, "Magic Missile");
    frames(90);
    EXPECT_EQ(s.equipmentslots[2]->name, "Cauldron");
    EXPECT_EQ(cards(), (Names{"Cauldron", "Witch Spellbook"}));
    // Takes the summoned cards away and leaves the spellbook.
    Spellbook::cleanup();
    EXPECT_EQ(cards(), Names{"Witch Spellbook"});
}

TEST_F(SpellbookRules, DoublecastPlacesOneSpellThreeTimes) {
    Spellbook::learnspell("Magic Missile", 1);
    witch->addstatus("doublecast", 2);
    ASSERT_TRUE(offer(1));
    // A doublecast of 2 adds two placements to the normal one. The choosing mode stays on between
    // clicks and ends with the third, when the status is gone too.
    for (int slot : {0, 1, 2}) {
        EXPECT_TRUE(casting()) << slot;
        Spellbook::chooseslot(slot, *witch);
    }
    EXPECT_FALSE(casting());
    EXPECT_FALSE(witch->hasstatus("doublecast"));
    EXPECT_EQ(cards(),
              (Names{"Magic Missile", "Magic Missile", "Magic Missile", "Witch Spellbook"}));
}

TEST_F(SpellbookRules, TheRandomSlotSummonsFromItsSetOrNothing) {
    // The random summon goes to the fourth slot, index 3, and its name is kept in lastrandomspell.
    // Because the choice is random, the test compares the places that report it with one another
    // and not with a fixed name.
    Spellbook::sorceresssummon("vanilla");
    const std::string first = Spellbook::state().lastrandomspell;
    EXPECT_NE(first, "");
    ASSERT_NE(Spellbook::state().equipmentslots[3], nullptr);
    EXPECT_EQ(Spellbook::state().equipmentslots[3]->name, first);
    EXPECT_EQ(SpellbookPublic::getunexpectedspell(), first);
    Spellbook::cleanupsorceress();
    EXPECT_EQ(cards(), Names{"Witch Spellbook"});
    // An unknown set leaves the slot empty, and the unexpected spell falls back to "Backfire"
    // instead of repeating the last one.
    Spellbook::sorceresssummon("nosuchset");
    EXPECT_EQ(Spellbook::state().equipmentslots[3], nullptr);
    EXPECT_EQ(SpellbookPublic::getunexpectedspell(), "Backfire");
    Gamedata::state().spelltemplates_paralleluniverse.clear();
    Spellbook::sorceresssummon("pu");
    EXPECT_EQ(cards(), Names{"Witch Spellbook"}) << "a set without spells";
}

TEST_F(SpellbookRules, ScriptsChangeSpellsBySlotAndASlotOutsideTheBookIsAnError) {
    // Changing a spell also switches off the instructions that a fresh book shows.
    bound("Spellbook.changespell(2, \"fireball\"); Spellbook.erase(1);", witch);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(Spellbook::spellat(2)->name, "Fireball");
    EXPECT_TRUE(bound("return Spellbook.isempty(1);", witch).asBool());
    EXPECT_EQ(bound("return Spellbook.spellname(2);", witch).toString(), "Fireball");
    EXPECT_FALSE(SpellbookPublic::state().showspellbookinstructions);
    // Slots run from 1 to 6, so 0, 7 and 9 lie just outside or beyond. The huge number would
    // demand an enormous list if the slot were used as a size before being checked.
    for (const char* text :
         {"Spellbook.changespell(7, \"Hex\");", "Spellbook.erase(0);",
          "Spellbook.changespellflash(2000000000, \"Hex\");", "return Spellbook.isempty(9);"}) {
        SCOPED_TRACE(text);
        bound(text, witch);
        EXPECT_NE(errors.find("spell slot"), std::string::npos) << errors;
        // Clears the script state after the expected error, before the next script is bound.
        Script::state().reset();
    }
    // The refused slots must not have grown the list.
    EXPECT_EQ(Spellbook::state().spells.size(), 6u);
    const auto list = dyn::Convert<Names>::from(bound("return Spellbook.getspelllist();", witch));
    EXPECT_EQ(list.size(), Gamedata::state().spelltemplates.size());
}

} // namespace
