/*
 * Tests the enemy AI's board: which moves it offers, how a move changes a simulated copy, and how
 * the result is scored. The fixture turns real fighters and cards into a board snapshot, from
 * which moves are listed and compared as text, in order. A chosen move is then applied to give a
 * further board, leaving the one it came from as it was. Many tests edit the snapshot's fields
 * directly and list the moves again, so the list must follow the board's current state.
 */
#include "AIFixture.h"

#include "dyn/Error.h"

namespace {

using ai::AIMoveType;

class AIBoardMoves : public AIFixture {};

TEST_F(AIBoardMoves, AFighterThatEndedItsTurnOrHasNoHealthHasNoMoves) {
    auto& b =
        snapshot(fighter("Frog", 10, {3}, {card("Sword", "attack(d);")}), fighter("Hero", 10, {}));
    // One die on one card plus ending the turn. The two cases below give an empty list, without
    // even the move that ends the turn.
    EXPECT_EQ(moves(b).size(), 2u);
    b.self.endturn = true;
    EXPECT_TRUE(moves(b).empty());
    b.self.endturn = false;
    b.self.hp = 0;
    EXPECT_TRUE(moves(b).empty());
}

TEST_F(AIBoardMoves, TheSnapshotTakesFreeDiceAndReadyCardsUpToWhatItHolds) {
    // A card that is not ready, and the locked and consumed dice below, must be left out. That
    // still leaves 18 free dice, more than the board holds, so the rest are cut off and the log
    // says so.
    auto used = card("Used", "");
    used->ready = false;
    auto self = fighter("Frog", 10, std::vector<std::int32_t>(20, 2), {used, card("Sword", "")});
    self->dicepool[0]->locked = true;
    self->dicepool[1]->consumed = true;
    auto& b = snapshot(self, fighter("Hero", 10, {}));
    // The card count is 1 because the spent card was skipped, not because of any limit.
    EXPECT_EQ(b.self.ndice, ai::AIFighter::kMaxDice);
    EXPECT_EQ(b.self.ncards, 1);
    EXPECT_TRUE(logged("Enemy AI: Frog has more dice or cards than it can foresee"));
}

TEST_F(AIBoardMoves, EveryDieThatFitsEachCardInCardOrderThenTheEndOfTheTurn) {
    // Moves are grouped by card and then follow dice order. The 6 is missing for the odd-only
    // card.
    auto self =
        fighter("Frog", 10, {3, 6}, {card("Sword", "attack(d);"), card("Odd", "", {K::ODD})});
    EXPECT_EQ(texts(moves(snapshot(self, fighter("Hero", 10, {})))),
              (std::vector<std::string>{"Place dice 3 on Sword: [x]", "Place dice 6 on Sword: [x]",
                                        "Place dice 3 on Odd: [x]", "End the turn"}));
}

TEST_F(AIBoardMoves, BurningDiceAreExtinguishedInEveryCombinationFirst) {
    auto self = fighter("Frog", 10, {2, 4, 5});
    self->dicepool[0]->burn = self->dicepool[2]->burn = true;
    auto list = moves(snapshot(self, fighter("Hero", 10, {})));
    // Guards the iterator range below, which would run past the end of a shorter list.
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(
        texts({list.begin(), list.begin() + 3}),
        (std::vector<std::string>{"Extinguish [2!]", "Extinguish [2!, 5!]", "Extinguish [5!]"}));
}

TEST_F(AIBoardMoves, ShockedCardsOfferOnlyTheirUnshockAndUnavailableCardsNothing) {
    auto shocked = card("Shocked", "attack(d);");
    shocked->shockedsetting = 1;
    auto alt = card("Alt", "attack(d);");
    alt->shockedsetting = 1;
    alt->shockedtype = K::SKILL;
    // The poison, not the card's own slot, decides what fits: a 2 is offered although the slot
    // requires a 6.
    auto poisoned = card("Poisoned", "attack(d);", {K::REQUIRE6});
    poisoned->shockedsetting = 4;
    poisoned->shockedtype = K::COUNTDOWN;
    auto resting = card("Resting", "attack(d);");
    // A card unavailable this turn offers nothing, and the alternative unshock is listed before
    // the plain one although its card comes second.
    resting->availablethisturn = false;
    auto self = fighter("Frog", 10, {2}, {shocked, alt, poisoned, resting});
    EXPECT_EQ(texts(moves(snapshot(self, fighter("Hero", 10, {})))),
              (std::vector<std::string>{
                  "Alt. unshock Alt: [x] (alt. shocked)", "Unshock Shocked: [x] (shocked)",
                  "Place dice 2 on Poisoned: [x] (alt. poisoned)", "End the turn"}));
}

TEST_F(AIBoardMoves, ADoublesCardTakesOnlyPairsOfEqualDice) {
    auto pair = card("Twins", "attack(d);", {K::DOUBLES, K::DOUBLES});
    // The flag and the slot types are set together. From 3, 3, 5 only the pair of threes
    // qualifies, and no single die is offered for a two-slot card.
    pair->needsdoubles = true;
    auto list = moves(snapshot(fighter("Frog", 10, {3, 3, 5}, {pair}), fighter("Hero", 10, {})));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Place multiple dice [3, 3] on Twins: [x,x]",
                                                     "End the turn"}));
}

TEST_F(AIBoardMoves, OnlyTheFirstRunningCountdownGetsEveryCombinationOfFreeDice) {
    auto first = card("Clock", "attack(15);", {K::COUNTDOWN});
    // Both counts are set, as a countdown keeps its full value apart from what remains. The two
    // free dice give the three combinations 1, 1 with 2, and 2, while the second countdown waits
    // its turn.
    first->countdown = first->remainingcountdown = 12;
    auto second = card("Later", "attack(20);", {K::COUNTDOWN});
    second->countdown = second->remainingcountdown = 20;
    auto list =
        moves(snapshot(fighter("Frog", 10, {1, 2}, {first, second}), fighter("Hero", 10, {})));
    EXPECT_EQ(texts(list),
              (std::vector<std::string>{"Place dice 1 on Clock: [x]",
                                        "Place multiple dice [1, 2] on Clock: [x]",
                                        "Place dice 2 on Clock: [x]", "End the turn"}));
}

TEST_F(AIBoardMoves, DiceOwedToShockedCardsLimitWhatMayStillBePlaced) {
    auto big = card("Big", "attack(d);", {K::NORMAL, K::NORMAL});
    auto& b = snapshot(fighter("Frog", 10, {4, 5}, {big}), fighter("Hero", 10, {}));
    EXPECT_EQ(moves(b).front().type, AIMoveType::PLACEMULTIPLEDICE);
    // One die of the two is now owed, so the two-slot card can no longer be filled and only ending
    // the turn remains. A debt of 2 leaves no dice at all.
    b.shockdicedebt = 1;
    EXPECT_EQ(texts(moves(b)), (std::vector<std::string>{"End the turn"}));
    b.shockdicedebt = 2;
    EXPECT_EQ(moves(b).size(), 1u);
}

TEST_F(AIBoardMoves, MultiDiceCombinationsMustFitTheSlotEachDieTakes) {
    // No move pairs the 2 with the 6 either: the 2 comes later in the pool, and in that order the
    // 6 would land in the MAX2 slot.
    auto mixed = card("Mixed", "attack(d);", {K::MAX2, K::MIN5});
    // [1, 2] fits the first slot die by die but the 2 cannot take the second.
    auto list = moves(snapshot(fighter("Frog", 10, {1, 6, 2}, {mixed}), fighter("Hero", 10, {})));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Place multiple dice [1, 6] on Mixed: [x,x]",
                                                     "End the turn"}));
}

TEST_F(AIBoardMoves, ThrowsComeOnlyFirstForThrowersAndEndingWaitsForUseAllDice) {
    auto self = fighter("Frog", 10, {2, 3});
    self->ai = "canthrowdice";
    auto& b = snapshot(self, fighter("Hero", 10, {}));
    EXPECT_EQ(texts(moves(b)),
              (std::vector<std::string>{"Throw dice 2", "Throw dice 3", "End the turn"}));
    // Throws belong to the opening of a turn, so a single earlier move removes them.
    b.nummoves = 1;
    EXPECT_EQ(texts(moves(b)), (std::vector<std::string>{"End the turn"}));
    b.nummoves = 0;
    // With this rule, ending the turn is withheld while there is still a die to use.
    b.self.airule_usealldice = true;
    EXPECT_EQ(texts(moves(b)), (std::vector<std::string>{"Throw dice 2", "Throw dice 3"}));
}

TEST_F(AIBoardMoves, MoveTexts) {
    auto& b = snapshot(fighter("Frog", 10, {3, 5}, {card("T", "", {K::FREE3, K::NORMAL})}),
                       fighter("Hero", 10, {}));
    // These two fields give the suffixes in the text below, the remaining uses and the used mark.
    b.self.equipment[0].usesleft = 1;
    b.self.equipment[0].ready = false;
    using M = ai::AIMove;
    EXPECT_EQ(M::make(AIMoveType::PLACEMULTIPLEDICE, {0, 1}, 0, &b).toString(),
              "Place multiple dice [3, 5] on T: [+3,x] (1 use left) (used)");
    // Without a die index the text falls back on 3, the value of the first die in the pool.
    EXPECT_EQ(M::make(AIMoveType::THROWDICE, {}, -1, &b).toString(), "Throw dice 3");
    EXPECT_EQ(M::make(AIMoveType::EXTINGUISHDICE, {}, -1, &b).toString(), "Extinguish []");
    // Ending the turn names no die or card, so its text needs no board, whereas placing a die must
    // look both up and throws without one.
    EXPECT_EQ(M::make(AIMoveType::ENDTURN, {}, -1, nullptr).toString(), "End the turn");
    EXPECT_THROW(M::make(AIMoveType::PLACEDICE, {0}, 0, nullptr).toString(), dyn::Error);
    // A copy does not carry the board over, so it has to be given one before it can be described
    // as a placement.
    EXPECT_EQ(M::make(AIMoveType::PLACEDICE, {0}, 0, &b).copy().board, nullptr);
}

TEST_F(AIBoardMoves, ACardOfFreeSlotsOnlyIsUsedWithoutDice) {
    auto& b = snapshot(fighter("Jester", 10, {2}, {card("Pie", "attack(3);", {K::FREE3})}),
                       fighter("Hero", 10, {}));
    auto list = moves(b);
    ASSERT_EQ(texts(list),
              (std::vector<std::string>{"Place multiple dice [] on Pie: [+3]", "End the turn"}));
    const ai::AIBoard& next = after(b, list.front());
    // The script alone decides the damage, 10 - 3 = 7. The card is spent, but the die in the pool
    // stays free for another card.
    EXPECT_EQ(next.target.hp, 7);
    EXPECT_FALSE(next.self.equipment[0].ready);
    EXPECT_FALSE(next.self.dicepool[0].assigned);
}

// A poisoned card takes dice into its poison only, as its shocked countdown slot does: a
// move puts on it one die or more, each one the poison still needs, never a die left over
// for a slot it misses.
TEST_F(AIBoardMoves, APoisonedCardIsOfferedTheDiceItsPoisonNeeds) {
    auto cleaver = card("Cleaver", "attack(d);", {K::MIN3, K::MAX4});
    // The poison needs 2 points. A 2 or a 5 clears it alone, and the 1 leaves 1, so only the 1 can
    // be joined by another die. Pairs such as 2 with 5 are absent because the second die would
    // have nothing left to clear.
    cleaver->shockedsetting = 2;
    cleaver->shockedtype = K::COUNTDOWN;
    auto& b = snapshot(fighter("Frog", 10, {2, 1, 5}, {cleaver}), fighter("Hero", 30, {}));
    const auto offered = moves(b);
    EXPECT_EQ(texts(offered),
              (std::vector<std::string>{
                  "Place dice 2 on Cleaver: [x,x] (alt. poisoned)",
                  "Place dice 1 on Cleaver: [x,x] (alt. poisoned)",
                  "Place multiple dice [1, 5] on Cleaver: [x,x] (alt. poisoned)",
                  "Place dice 5 on Cleaver: [x,x] (alt. poisoned)", "End the turn"}));
    for (const auto& m : offered) {
        SCOPED_TRACE(m.toString());
        const ai::AIBoard& next = after(b, m);
        // Dice spent on the poison do not occupy the card's own slots, so both remain empty after
        // each move.
        EXPECT_EQ(next.self.equipment[0].emptyslots(), 2);
    }
    // These are the moves with 2, with 1 and 5, and with 5, which end the poison. The move with 1
    // leaves 2 - 1 = 1.
    for (std::size_t i : {0u, 2u, 3u})
        EXPECT_FALSE(after(b, offered[i]).self.equipment[0].shocked_poisoncountdown) << i;
    EXPECT_EQ(after(b, offered[1]).self.equipment[0].poisoncountdown, 1);

    auto full = card("Full", "attack(d);");
    // The card's only slot is already filled, so even its poison is offered no die.
    full->assigneddice[0] = std::make_shared<elements::Dice>();
    full->shockedsetting = 2;
    full->shockedtype = K::COUNTDOWN;
    EXPECT_EQ(texts(moves(snapshot(fighter("Frog", 10, {2}, {full}), fighter("Hero", 30, {})))),
              std::vector<std::string>{"End the turn"})
        << "no slot left to take a die";
}

class AIBoardSimulation : public AIFixture {};

TEST_F(AIBoardSimulation, AMoveOfAnotherBoardIsRefused) {
    auto& b =
        snapshot(fighter("Frog", 10, {3}, {card("Sword", "attack(d);")}), fighter("Hero", 10, {}));
    auto m = moves(b).front();
    // The other board is an exact copy, so the refusal rests on which board the move was made for,
    // not on its contents.
    ai::AIBoard& other = arena.board(arena.newboard(b));
    EXPECT_THROW(other.simulatemove(m), dyn::Error);
    // The move is refused before it is counted, so a caller that catches the error finds the
    // board's move count unchanged.
    EXPECT_EQ(other.nummoves, 0);
}

TEST_F(AIBoardSimulation, APlacedDieFiresTheCardsScriptOnTheSimulatedTarget) {
    auto hero = fighter("Hero", 20, {});
    auto& b = snapshot(fighter("Frog", 10, {5}, {card("Sword", "attack(d + 1);")}), hero);
    const ai::AIBoard& next = after(b, moves(b).front());
    // The script sees the die's value as d: 5 + 1 = 6 damage, and 20 - 6 = 14.
    EXPECT_EQ(next.target.hp, 14);
    EXPECT_FALSE(next.self.equipment[0].ready);
    EXPECT_TRUE(next.self.dicepool[0].assigned);
    // Placing a die moves the play phase to 1, while a throw moves it to 2.
    EXPECT_EQ(next.playphase, 1);
    EXPECT_EQ(next.nummoves, 1);
    EXPECT_EQ(next.self.bonusscore, 1); // the only ready card's priority on the first move
    EXPECT_EQ(hero->hp, 20);            // the real fighter is untouched
}

TEST_F(AIBoardSimulation, ReusableAndLimitedCardsAfterFiring) {
    auto reuse = card("Again", "attack(d);");
    // With -1 uses the card stays ready and its slot is emptied after each firing. A positive
    // count lets it fire that many times before it is spent.
    reuse->usesleft = -1;
    auto twice = card("Twice", "attack(d);");
    twice->usesleft = 2;
    auto& b = snapshot(fighter("Frog", 10, {1, 2, 3}, {reuse, twice}), fighter("Hero", 50, {}));
    // Builds the move against the board it is applied to, because simulation refuses a move of
    // another board. Each call returns the next board, so calls can be nested to play a sequence.
    auto place = [&](const ai::AIBoard& from, int die, int cardindex) -> ai::AIBoard& {
        return after(from, ai::AIMove::make(AIMoveType::PLACEDICE, {die}, cardindex, &from));
    };
    const ai::AIBoard& one = place(b, 0, 0);
    EXPECT_TRUE(one.self.equipment[0].ready);
    EXPECT_EQ(one.self.equipment[0].emptyslots(), 1);
    // Continues from the board on which the first die was already used, so the damage of all three
    // dice adds up: 50 - 1 - 2 - 3 = 44.
    const ai::AIBoard& two = place(place(one, 1, 1), 2, 1);
    EXPECT_FALSE(two.self.equipment[1].ready);
    EXPECT_EQ(two.target.hp, 50 - 1 - 2 - 3);
}

TEST_F(AIBoardSimulation, FireCostsFollowInnateTraits) {
    auto self = fighter("Frog", 10, {4, 4});
    self->dicepool[0]->burn = true;
    // With this trait, extinguishing costs 2 health, 10 - 2 = 8. A burning die thrown at a target
    // with the trait does 1 instead, half of that.
    self->innate = {"strongfire"};
    auto hero = fighter("Hero", 10, {});
    hero->innate = {"strongfire"};
    auto& b = snapshot(self, hero);
    // All three moves start from the same board, so their effects do not add up.
    const ai::AIBoard& put = after(b, ai::AIMove::make(AIMoveType::EXTINGUISHDICE, {0}, -1, &b));
    EXPECT_EQ(put.self.hp, 8); // the whole cost
    EXPECT_FALSE(put.self.dicepool[0].burning);
    const ai::AIBoard& thrown = after(b, ai::AIMove::make(AIMoveType::THROWDICE, {0}, -1, &b));
    EXPECT_EQ(thrown.target.hp, 9); // halved
    EXPECT_EQ(thrown.playphase, 2);
    const ai::AIBoard& plain = after(b, ai::AIMove::make(AIMoveType::THROWDICE, {1}, -1, &b));
    EXPECT_EQ(plain.target.hp, 9); // 1 whatever the value
}

TEST_F(AIBoardSimulation, CountdownsAndPoisonCountdownsFallByTheDiceValue) {
    auto clock = card("Clock", "attack(15);", {K::COUNTDOWN});
    clock->countdown = 5;
    // The simulation counts down from what remains: a 4 against 3 stops at 0 and fires, while
    // counting from the full 5 would have left 1.
    clock->remainingcountdown = 3;
    auto& b = snapshot(fighter("Frog", 10, {4}, {clock}), fighter("Hero", 30, {}));
    const ai::AIBoard& done = after(b, moves(b).front());
    EXPECT_EQ(done.self.equipment[0].countdown, 0);
    // Firing empties the slot and spends the card, and the script's 15 damage takes the target
    // from 30 to 15.
    EXPECT_EQ(done.self.equipment[0].emptyslots(), 1);
    EXPECT_FALSE(done.self.equipment[0].ready);
    EXPECT_EQ(done.target.hp, 15);

    // Works on a copy of the card, so the poison can be set up by hand without changing the board.
    // A 2 lowers it from 5 to 3, which is not enough to end it.
    ai::AIEquipment e = b.self.equipment[0];
    e.shocked_poisoncountdown = true;
    e.poisoncountdown = 5;
    ai::AIDice d = ai::AIDice::make(-1, 2, false, false, false);
    e.assign(d, "Clock");
    EXPECT_EQ(e.poisoncountdown, 3);
    EXPECT_TRUE(e.shocked_poisoncountdown);
}

TEST_F(AIBoardSimulation, CardsRefuseWhatTheGeneratorShouldNotOffer) {
    // Copies the card out of the snapshot and calls it directly, past the move generator that
    // would filter these dice out.
    ai::AIEquipment e =
        snapshot(fighter("Frog", 10, {}, {card("Max", "", {K::MAX2})}), fighter("Hero", 1, {}))
            .self.equipment[0];
    ai::AIDice six = ai::AIDice::make(-1, 6, false, false, false);
    EXPECT_THROW(e.assign(six, "Max"), dyn::Error);
    ai::AIDice one = ai::AIDice::make(-1, 1, false, false, false);
    e.assign(one, "Max");
    // The die itself fits, but the only slot is taken. The card's state is logged to show what it
    // held.
    EXPECT_THROW(e.assign(one, "Max"), dyn::Error);
    EXPECT_TRUE(logged("Equipment: Max: [1]"));
    e.shocked_needsanydice = true;
    // The slot is emptied first, so the error below comes from the pending unshock and not from a
    // full card.
    e.removeallassigned();
    EXPECT_THROW(e.fitsdice(one), dyn::Error);
}

class AIBoardScore : public AIFixture {};

TEST_F(AIBoardScore, AFreshBoardWithNothingToScoreIsZero) {
    auto& b = snapshot(fighter("Frog", 10, {}), fighter("Hero", 10, {}));
    // With no terms to list the text still names the total, and it agrees with getscore().
    EXPECT_EQ(b.getscorebreakdown(), "Score: 0");
    EXPECT_EQ(b.getscore(), 0);
}

TEST_F(AIBoardScore, TermsAndTheirPieces) {
    auto clock = card("Clock", "", {K::COUNTDOWN});
    clock->countdown = 5;
    clock->remainingcountdown = 2;
    auto self = fighter("Frog", 10, {6, 1}, {clock});
    self->dicepool[1]->alternateburn = true;
    auto& b = snapshot(self, fighter("Hero", 10, {}));
    // Health is changed on the snapshot after it was taken, so the score measures the fall from
    // the starting 10 to 0 as -10.
    b.self.hp = 0;
    b.target.hp = -2;
    b.target.addstatus(arena, "shield", 10);
    b.nummoves = 3;
    EXPECT_EQ(b.getscorebreakdown(),
              "Fatal move: -1000000, Lethal move: +1000000, Dmg: 100, HP: -10, Countdowns: 30, "
              "Unused Burning? dice: 1, Pips: 35, Length: -3");
    // The fatal and lethal terms cancel out and are left off here. The 36 joins the burning-dice
    // term of 1 and the 35 for pips, giving 153 in total. Building the breakdown also fills in
    // score, and getscore() must agree with it.
    EXPECT_EQ(b.score, 100 - 10 + 30 + 36 - 3);
    EXPECT_EQ(b.getscore(), b.score);
}

} // namespace
