/*
 * Plays a deck fighter and a spellbook fighter through a scripted fight and checks the cards on
 * the board at each stage, then checks two changes made to a card list outside a fight: rust
 * taking cards away and a skill card being replaced. A hero is built from the test data, begin
 * starts the fight, and frames are stepped until the combat state reaches a named point. Deck,
 * spellbook, rules and combat are shared states, so a reference taken before the fight shows what
 * the fight does later.
 */
#include "elements/rewards/ItemContainer.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Deck;
using elements::DeckPublic;
using elements::EquipmentLayout;
using elements::Fighter;
using elements::Spellbook;
using elements::SpellbookPublic;

class FighterLayouts : public FightFixture {
protected:
    // Frames until the player places dice, or until the monster's turn when asked.
    void until(const std::string& state) {
        // Stepping one frame at a time stops on the first frame that shows the state. The cap of
        // 3600 steps turns a fight that never gets there into a failure with its trace instead of
        // a hang. A failed ASSERT leaves only this helper, so the calling test still runs on.
        for (int i = 0; i < 60 * 60 && states::Combat::state().state != state; ++i) frames(1);
        ASSERT_EQ(states::Combat::state().state, state) << tracetext();
    }
    // Takes any list of pointers to things with a name, so piles and equipment lists alike compare
    // in order with plain strings.
    template <class C>
    static std::vector<std::string> names(const std::vector<C>& cards) {
        std::vector<std::string> out;
        for (const auto& c : cards) out.push_back(c->name);
        return out;
    }
};

TEST_F(FighterLayouts, TheJesterPlaysAHandOfThreeFromItsDeckAndDiscardsIt) {
    auto jester = hero("Jester");
    ASSERT_EQ(jester->layout, EquipmentLayout::DECK);
    const auto& deck = Deck::state();
    // The whole deck starts in the discard pile; it is empty again once the first hand has been
    // dealt.
    EXPECT_EQ(names(deck.discardpile),
              (std::vector<std::string>{"Juggle", "Pie", "Pie", "Trick Flower", "Confetti"}));
    ASSERT_EQ(jester->equipment.size(), 1u); // only the deck's skill card
    EXPECT_EQ(deck.skillcard, jester->getskillcard());
    EXPECT_EQ(deck.skillcard->skillcard, "jester");

    script->idle = true;
    begin(jester, Fighter::make("Frog"));
    until("playerturn:allocatedice");
    frames(40); // the hand slides in
    ASSERT_EQ(deck.inplaypile.size(), 3u);
    // Five cards less the hand of three leave two to draw.
    EXPECT_EQ(deck.drawpile.size(), 2u);
    EXPECT_TRUE(deck.discardpile.empty());
    EXPECT_EQ(DeckPublic::state().snapstyle, "discard");
    for (std::size_t i = 0; i < 3; ++i) {
        // The hand is spaced 960 apart, at 60, 1020 and 1980; the skill card at 2940 takes the
        // next step of the same spacing.
        EXPECT_EQ(deck.inplaypile[i]->equipment->x, 60 + 960.0 * static_cast<double>(i));
        EXPECT_EQ(deck.cardslotoffset[i], 0);
        EXPECT_EQ(deck.inplaypile[i]->equipment->equippedby.lock(), jester);
        EXPECT_EQ(jester->equipment[i], deck.inplaypile[i]->equipment);
    }
    EXPECT_EQ(jester->equipment.back(), deck.skillcard);
    EXPECT_EQ(deck.skillcard->x, 2940);
    // The skill card is last in the equipment list but is left out here, so only the hand of three
    // is counted.
    const auto current = jester->getcurrentequipment();
    EXPECT_EQ(current.size(), 3u);
    for (const auto& c : current) EXPECT_TRUE(c->skillcard.empty());

    script->idle = false;
    script->fleeonturn = 1;
    until("monsterturn:enemyai_init");
    // Cards only move between the piles, so the sum stays at five wherever each one lies at this
    // moment.
    EXPECT_EQ(deck.inplaypile.size() + deck.discardpile.size() + deck.drawpile.size(), 5u);
    EXPECT_TRUE(jester->dicepool.empty());
    ASSERT_TRUE(fighttoend()) << tracetext();
    EXPECT_EQ(states::Combat::state().scene, "dungeon");
    EXPECT_EQ(Deck::allcards().size(), 5u);
}

TEST_F(FighterLayouts, TheWitchLearnsHerSpellsAndDiceOnTheBookSummonThem) {
    auto t = character("Witch");
    // The star asks for a cast at the start and is dropped from the name, while "empty" leaves a
    // blank place. Four entries are filled up to six spells, and precast holds the index of the
    // starred one, 2 for Hex.
    t->equipment = {"Magic Missile", "empty", "Hex*", "Cauldron"};
    auto witch = hero("Witch");
    ASSERT_EQ(witch->layout, EquipmentLayout::SPELLBOOK);
    const auto& book = Spellbook::state();
    std::vector<std::string> learnt;
    for (const auto& spell : book.spells) learnt.push_back(spell->name);
    EXPECT_EQ(learnt, (std::vector<std::string>{"Magic Missile", "", "Hex", "Cauldron", "", ""}));
    EXPECT_EQ(book.precast[0], 2);
    EXPECT_TRUE(SpellbookPublic::state().showspellbookinstructions); // the last slot is empty
    // Learnt spells are not equipment until they are cast, so the spellbook card is all she holds.
    ASSERT_EQ(witch->equipment.size(), 1u);

    script->idle = true;
    begin(witch, Fighter::make("Frog"));
    until("playerturn:allocatedice");
    frames(40);
    // The starred spell is cast into the first equipment slot on the first turn.
    ASSERT_NE(book.equipmentslots[0], nullptr);
    EXPECT_EQ(book.equipmentslots[0]->name, "Hex");
    EXPECT_EQ(names(witch->getcurrentequipment()), std::vector<std::string>{"Hex"});
    EXPECT_EQ(witch->getskillcard()->x, book.xoffset + 1680);

    auto spellbook = witch->getskillcard();
    struct Case {
        int face;
        bool taken;
    };
    // The face picks the spell by position: 1 is Magic Missile, 2 the blank place, 4 the Cauldron.
    // The cases share one book and depend on their order, as the second 1 is refused because the
    // first was taken.
    for (Case c : {Case{1, true}, Case{1, false}, Case{2, false}, Case{4, true}}) {
        SCOPED_TRACE(c.face);
        auto die = std::make_shared<elements::Dice>();
        die->owner = witch;
        die->basevalue = c.face;
        spellbook->assigndice(die, -1, 0);
        EXPECT_EQ(die->consumed, c.taken);
    }
    // The last spell cast waits for the slot the player clicks.
    EXPECT_TRUE(states::Combat::state().selectspellslotmode);
    EXPECT_EQ(book.summonedequipment, "Cauldron");
    // Slot 0 already holds Hex, so the Cauldron goes into slot 1. The spellbook has to stay last
    // in the list after the new card is added.
    Spellbook::chooseslot(1, *witch);
    EXPECT_FALSE(states::Combat::state().selectspellslotmode);
    EXPECT_EQ(names(witch->getcurrentequipment()), (std::vector<std::string>{"Hex", "Cauldron"}));
    EXPECT_EQ(witch->equipment.back(), spellbook);
    frames(40);
    EXPECT_EQ(book.equipmentslots[1]->x, book.slotposition[1].first + book.xoffset);
}

TEST_F(FighterLayouts, RustedCardsGoAtThePlayersTurnAndTheGadgetCardKeepsItsPlace) {
    auto inventor = hero("Inventor");
    Game::set_player(inventor);
    Rules::state().inventor_equipmentrust = 2;
    const std::size_t before = inventor->equipment.size();
    // Both cards get the same value, but only the front one is dropped at the player's turn. The
    // skill card stays and goes back to 0.
    inventor->equipment.front()->totalusesremaining = -1;
    inventor->getskillcard()->totalusesremaining = -1;
    states::Combat::state().turn = "monster";
    inventor->prepequipment(); // nothing rusts on the monster's turn
    EXPECT_EQ(inventor->equipment.size(), before);
    states::Combat::state().turn = "player";
    inventor->prepequipment();
    EXPECT_EQ(inventor->equipment.size(), before - 1);
    EXPECT_EQ(inventor->getskillcard()->totalusesremaining, 0);
    // The backpack's equipped grid follows the player's remaining cards.
    EXPECT_EQ(Inventory::state().equipmentslots->getlist().size(), before - 2);
}

// A replaced skill card takes the old one's place on the board and announces itself.
TEST_F(FighterLayouts, AReplacedSkillCardKeepsItsPlaceAndFlashes) {
    auto witch = hero("Witch");
    auto old = witch->getskillcard();
    ASSERT_TRUE(old);
    old->x = 321;
    old->y = 654;
    // The index is taken before the swap, since the old pointer can't be found in the list
    // afterwards.
    const auto at =
        std::find(witch->equipment.begin(), witch->equipment.end(), old) - witch->equipment.begin();
    witch->replaceskillcard("Inventor Gadgets");
    const auto fresh = witch->equipment.at(static_cast<std::size_t>(at));
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->name, "Inventor Gadgets");
    EXPECT_EQ(fresh->x, 321);
    EXPECT_EQ(fresh->y, 654);
    ASSERT_EQ(fresh->animation.size(), 1u);
    const auto steps = fresh->animation.front()->names();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "shake"), steps.end());
}

} // namespace
