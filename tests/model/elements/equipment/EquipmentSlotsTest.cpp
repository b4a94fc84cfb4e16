/*
 * Puts dice into card slots and checks which slot takes a die, where the die is drawn and what
 * happens to it afterwards. Each test makes a card, offers dice through assigndice or its
 * counterpart for shocked slots, and reads both sides of the link: the card's list of dice and the
 * die's weak pointer back to its card. Running frames then drives the parts that take time, such
 * as tweens, countdown ticks and dice following a moving card.
 */
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "support/game/CardFixture.h"

namespace {

using elements::DiceSlotType;
using elements::Equipment;
using K = DiceSlotType;

class EquipmentSlots : public CardFixture {
protected:
    // Registers a new template for every call. The counter is static, so names stay distinct
    // across tests in the same process, and the size is set before the card is built from it.
    Card withslots(const std::vector<K>& slots, int size = 1) {
        static int n = 0;
        const std::string name = "Slots" + std::to_string(n++);
        addtemplate(name, slots)->size = size;
        return card(name);
    }
};

TEST_F(EquipmentSlots, ADieGoesToTheFirstSlotThatTakesIt) {
    auto c = withslots({K::MAX3, K::NORMAL});
    auto five = die(5), two = die(2);
    // The 5 passes over MAX3 and lands in slot 1, which leaves slot 0 for the 2. The power is the
    // sum, 7. With both slots full the 6 is refused, which shows solely in its empty link to a
    // card.
    c->assigndice(five);
    c->assigndice(two);
    EXPECT_EQ(c->assigneddice[1], five);
    EXPECT_EQ(c->assigneddice[0], two);
    EXPECT_EQ(five->assigned.lock(), c);
    EXPECT_EQ(c->getpower(), 7);
    auto refused = die(6);
    c->assigndice(refused);
    EXPECT_TRUE(refused->assigned.expired());
}

TEST_F(EquipmentSlots, AChosenSlotIsTheOnlyOneTried) {
    auto c = withslots({K::NORMAL, K::NORMAL, K::NORMAL});
    c->assigndice(die(4), 2);
    auto d = die(3);
    // Slot 2 is taken, so the die is refused even though slots 0 and 1 are open.
    c->assigndice(d, 2);
    EXPECT_TRUE(d->assigned.expired());
    EXPECT_EQ(c->assigneddice[0], nullptr);
}

TEST_F(EquipmentSlots, NoDieEverGoesIntoFreeSkillSpareOrLockedSlots) {
    for (K k : {K::FREE3, K::SKILL, K::SPARE2, K::LOCKED4}) {
        auto c = withslots({k});
        // The faces fit the numbers in SPARE2 and LOCKED4, so it is the kind of slot that refuses
        // them and not the value.
        auto d = die(k == K::SPARE2 ? 2 : 4);
        c->assigndice(d);
        EXPECT_TRUE(d->assigned.expired()) << elements::DiceSlotTypes::name(k);
    }
}

TEST_F(EquipmentSlots, PlacingAtOnceOrByTween) {
    auto c = withslots({K::NORMAL});
    c->x = 100;
    c->y = 50;
    auto now = die(3);
    c->assigndice(now);
    // The card's corner, plus the slot's offset of 264, plus 18 to set the die inside the slot.
    EXPECT_EQ(now->x, 100 + 264 + 18);
    EXPECT_EQ(now->y, 50 + 135 + 18);
    EXPECT_FALSE(now->inlerp);
    c->removedice();
    EXPECT_TRUE(now->assigned.expired());
    auto later = die(3);
    c->assigndice(later, -1, 0.5);
    EXPECT_TRUE(later->inlerp);
    // Half a second is 30 frames; one more carries the tween past its end.
    frames(31);
    EXPECT_FALSE(later->inlerp);
    EXPECT_EQ(later->x, 382);
}

TEST_F(EquipmentSlots, ACountdownSlotStaysOpenAndTicksDownWithSounds) {
    auto c = card("Particle Cannon");
    c->remainingcountdown = 3;
    auto six = die(6);
    c->assigndice(six);
    // The whole 6 is stored first and then ticked off over the frames. At 0 the rest is dropped,
    // so 3 left plays three ticks and not six. The die is used up at once, which frees the slot.
    EXPECT_EQ(c->reducecountdownby, 6);
    EXPECT_TRUE(six->consumed);
    EXPECT_EQ(c->assigneddice[0], nullptr);
    frames(60, {c});
    EXPECT_EQ(c->remainingcountdown, 0);
    EXPECT_EQ(c->reducecountdownby, 0);
    EXPECT_EQ(sounds(),
              (std::vector<std::string>{"countdowntick_3", "countdowntick_2", "countdowntick_1"}));
    auto closed = die(2);
    // At 0 the slot no longer takes dice.
    c->assigndice(closed);
    EXPECT_TRUE(closed->assigned.expired());
}

TEST_F(EquipmentSlots, TheReequipStatusGivesTheOwnerACopyOfACountdownDie) {
    player->give("alternate_reequipnext", 1);
    auto c = card("Particle Cannon");
    c->assigndice(die(4));
    EXPECT_FALSE(player->hasstatus("alternate_reequipnext"));
    ASSERT_EQ(player->dicepool.size(), 1u);
    auto copy = player->dicepool.front();
    // The copy has the face of the die that was spent but is not itself consumed, so the owner can
    // play it.
    EXPECT_EQ(copy->basevalue, 4);
    EXPECT_FALSE(copy->consumed);
}

TEST_F(EquipmentSlots, AWitchSlotThatRefusesEndsTheSearch) {
    auto c = withslots({K::WITCH, K::NORMAL});
    auto d = die(3);
    // No spell is known for 3, so the first slot refuses, and the open NORMAL slot behind it is
    // not tried.
    c->assigndice(d);
    EXPECT_TRUE(d->assigned.expired());
    EXPECT_EQ(c->assigneddice[1], nullptr);
    elements::Spellbook::reset();
    elements::Spellbook::learnspell("Hex", 3);
    c->assigndice(d);
    EXPECT_EQ(d->assigned.lock(), c);
    EXPECT_TRUE(d->consumed);
    EXPECT_TRUE(elements::Spellbook::spellat(3)->requirementsmatched[0]);
    // The spellbook is shared static state, so the learned spell is removed before other tests
    // run.
    elements::Spellbook::reset();
}

TEST_F(EquipmentSlots, ShockedSlotsAreLaidOutAndFilled) {
    auto c = withslots({K::NORMAL});
    // Kind and number of shock slots must be set before they are laid out, since
    // positionshockslots makes the positions from them.
    c->shockedtype = K::EVEN;
    c->shockedsetting = 2;
    c->positionshockslots();
    ASSERT_EQ(c->shocked_slotpositions.size(), 2u);
    EXPECT_EQ(c->shocked_slotpositions[0]->x, 106);
    EXPECT_EQ(c->shocked_slotpositions[0]->y, 150);
    EXPECT_EQ(c->shocked_slotpositions[1]->x, 426);
    auto odd = die(3), even = die(4);
    c->assigndicetoshockedslot(odd);
    c->assigndicetoshockedslot(even);
    EXPECT_TRUE(odd->assigned.expired());
    EXPECT_EQ(c->shocked_assigneddice[0], even);
    EXPECT_EQ(c->get_shockedslotsfree(), 1);
    // Passing false lays the slots out again without dropping the die already placed.
    c->positionshockslots(false);
    EXPECT_EQ(c->shocked_assigneddice[0], even);
}

TEST_F(EquipmentSlots, APlacedDieFollowsItsCardEveryFrame) {
    auto c = withslots({K::NORMAL});
    auto d = die(3);
    c->assigndice(d);
    c->x = 1000;
    // Moving a card does not move its dice by itself; the next frame does.
    frames(1, {c}, {d});
    EXPECT_EQ(d->x, 1000 + 264 + 18);
    c->hideassigneddice();
    EXPECT_EQ(d->dicealpha, 0);
    c->showassigneddice();
    EXPECT_EQ(d->dicealpha, 1);
    EXPECT_EQ(c->getslots(), (std::vector<std::string>{"NORMAL"}));
}

} // namespace
