/*
 * Gives a fighter status stacks and two cards, applies the curses and checks how many cards were
 * marked and how many stacks were spent.
 */
#include "support/game/FightFixture.h"

namespace {

using elements::Equipment;
using elements::Fighter;

class FighterCurses : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        f = Fighter::make("Frog");
        f->equipment.clear();
        for (int i = 0; i < 2; ++i) f->equipment.push_back(Equipment::make("Rusty Sword"));
    }
    // A card hit by a curse is recognised by its animation list no longer being empty.
    int animated() const {
        int n = 0;
        for (const auto& c : f->equipment) n += !c->animation.empty();
        return n;
    }
    FighterPtr f;
};

TEST_F(FighterCurses, EachStackCursesOneCardUntilTheCardsRunOut) {
    EXPECT_FALSE(f->applyequipmentcurses());
    f->addstatus("shock", 3);
    EXPECT_TRUE(f->applyequipmentcurses());
    // Three stacks meet two cards: each card takes one, and 3 - 2 = 1 stack is left.
    EXPECT_EQ(animated(), 2);
    EXPECT_EQ(f->statusvalue("shock"), 1);
}

TEST_F(FighterCurses, WithoutACandidateTheStacksStayAndTheCurseStillCounts) {
    // Cards not available this turn cannot be picked, so no stack is spent.
    for (const auto& c : f->equipment) c->availablethisturn = false;
    f->addstatus("weaken", 2);
    EXPECT_TRUE(f->applyequipmentcurses());
    EXPECT_EQ(animated(), 0);
    EXPECT_EQ(f->statusvalue("weaken"), 2);
}

TEST_F(FighterCurses, AlternatePoisonMarksOneCardAndKeepsItsValue) {
    f->addstatus("alternate_poison", 4);
    // The 4 is not spent card by card as shock is.
    EXPECT_TRUE(f->applyequipmentcurses());
    EXPECT_EQ(animated(), 1);
    EXPECT_EQ(f->statusvalue("alternate_poison"), 4);
}

} // namespace
