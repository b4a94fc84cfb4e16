/*
 * Runs the script operations that swap, replace, throw or transform cards, and checks them at two
 * moments: right after the script returns and again once the animation has played. A script gets
 * its globals from the braces passed to ok, and frames then advances the game so that delayed
 * effects and movement can finish. A card's y is where it is now and finalpos is where it is
 * heading, so most cases compare the two before and after those frames. Cards are compared by
 * pointer where it matters that the very same object stayed or was replaced.
 */
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "support/game/ScriptFixture.h"
#include "support/game/ShownParticles.h"
#include "game/state/StageSize.h"

namespace {

class ScriptTransforms : public ScriptFixture {
protected:
    static bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Gives -1 for a card without a final position, so that a comparison fails instead of
    // following a null pointer.
    static double home(const Card& c) { return c->finalpos ? c->finalpos->y : -1; }
};

TEST_F(ScriptTransforms, ANewCardEntersAndTheBoardSlidesHome) {
    Card sword = player->equipment.front();
    // The script's value is the new card itself, converted back to a card pointer below.
    const dyn::Value made =
        ok("internaltransformequipment(self, e, \"Broadsword\");", {.e = sword});
    Card broadsword = dyn::Convert<Card>::from(made);
    ASSERT_NE(broadsword, nullptr);
    EXPECT_EQ(player->equipment.front(), broadsword);
    EXPECT_TRUE(broadsword->ready);
    // The replaced card is out of its slot, but it is still marked as not ready and as lasting for
    // this turn only.
    EXPECT_FALSE(sword->ready);
    EXPECT_TRUE(sword->temporary_thisturnonly);
    // The new card starts exactly its own height above the top edge, just out of view, and has
    // reached its final position after the 40 frames below.
    EXPECT_EQ(broadsword->y, -broadsword->height);
    EXPECT_TRUE(broadsword->playinganimation);
    frames(40);
    EXPECT_EQ(broadsword->y, home(broadsword));
    EXPECT_EQ(broadsword->x, broadsword->finalpos->x);
    EXPECT_FALSE(broadsword->playinganimation);
    // The two counters meet once the cards being moved have arrived.
    EXPECT_EQ(Game::state().equipmentplaced, Game::state().equipmenttoplace);
}

TEST_F(ScriptTransforms, OfTwoCardsOfOneNameTheFirstIsReplaced) {
    Card first = give(player, "Dagger");
    Card second = give(player, "Dagger");
    // The second Dagger is passed in, yet the slot is found by name: index 3 becomes the
    // Broadsword, while index 4 still holds the very card that was passed.
    ok("internaltransformequipment(self, e, \"Broadsword\");", {.e = second});
    EXPECT_EQ(cardnames(player),
              (std::vector<std::string>{"Rusty Sword", "Iron Shield", "Combat Roll", "Broadsword",
                                        "Dagger", "Warrior Rally"}));
    EXPECT_EQ(player->equipment[4], second);
}

TEST_F(ScriptTransforms, ADeckCardIsSizeTwoAndChangesInPlace) {
    auto jester = hero("Jester");
    Game::set_player(jester);
    // Puts the front discard card in play. The hand and the deck record share one equipment
    // object, and the record is added to the in-play pile before it is erased from the discard
    // pile, since each step reads it from the front of that pile.
    jester->equipment.insert(jester->equipment.begin(),
                             elements::Deck::state().discardpile.front()->equipment);
    elements::Deck::state().inplaypile.push_back(elements::Deck::state().discardpile.front());
    elements::Deck::state().discardpile.erase(elements::Deck::state().discardpile.begin());
    Card old = jester->equipment.front();
    ASSERT_EQ(old->size, 2);
    // Distinct numbers show where the new card's place comes from: its x of 500 is the old final
    // position, its y starts at the old card's current 300 and slides to 700.
    old->finalpos = utils::Point::make(500, 700);
    old->y = 300;
    Card fresh = dyn::Convert<Card>::from(
        ok("internaltransformequipment(self, e, \"Dagger\");", {.self = jester, .e = old}));
    EXPECT_EQ(fresh->size, 2);
    const auto& card = *elements::Deck::state().inplaypile.front();
    EXPECT_EQ(card.equipment, fresh);
    // The deck record keeps the old card beside the new one, so the change can be undone.
    EXPECT_EQ(card.reverttoequipment, old);
    EXPECT_EQ(jester->equipment.front(), fresh);
    EXPECT_EQ(fresh->x, 500);
    EXPECT_EQ(fresh->y, 300);
    frames(40);
    EXPECT_EQ(fresh->y, 700);
}

TEST_F(ScriptTransforms, AStolenCardChangesAndDropsToTheMiddle) {
    player->hasstolencard = true;
    player->stolencard = elements::Equipment::make("Gnaw");
    player->stolencard->x = 900;
    // A stolen card is held outside the equipment list, so the list's length must not change when
    // it is transformed.
    const std::size_t cards = player->equipment.size();
    ok("internaltransformequipment(self, e, \"Claw\", -1);", {.e = player->stolencard});
    ASSERT_EQ(player->stolencard->name, "Claw");
    EXPECT_EQ(player->equipment.size(), cards);
    EXPECT_EQ(player->stolencard->x, 900);
    // It starts 5 below the bottom edge with its x kept, then settles with its own middle on the
    // middle of the stage.
    EXPECT_EQ(player->stolencard->y, StageSize::current().height + 5);
    frames(40);
    EXPECT_EQ(player->stolencard->y, StageSize::current().heightmid - player->stolencard->height / 2);
}

TEST_F(ScriptTransforms, ClosingTheFightPlacesCardsWithoutSliding) {
    // With the fight closing, no tween is started: the new card is at its final position straight
    // away, with no frames run.
    states::Combat::state().state = "endfight";
    Card gnaw = monster->equipment.front();
    Card claw = dyn::Convert<Card>::from(
        ok("internaltransformequipment(target, e, \"Claw\");", {.e = gnaw}));
    EXPECT_FALSE(kit::tween::Tweens::shared().tweening(claw.get()));
    EXPECT_EQ(claw->y, home(claw));
}

TEST_F(ScriptTransforms, AnEnemysCardLeavesByTheTopAndTheNewOneComesFromBelow) {
    Card gnaw = monster->equipment.front();
    ok("replacemewith(\"Claw\", 1);", {.self = monster, .e = gnaw});
    EXPECT_TRUE(logged("called replacemewith to replace Gnaw with Claw on fighter Frog"));
    EXPECT_TRUE(gnaw->preventdefault);
    // The starting position is recorded before the card moves, so it still equals the current y
    // here.
    EXPECT_EQ(gnaw->initialpos->y, gnaw->y);
    // The swap waits for the old card to leave. After 31 frames it rests one and a half heights
    // above the top edge, and the list holds the new card, which is still in the lower half on its
    // way home.
    frames(31);
    EXPECT_EQ(gnaw->y, -1.5 * gnaw->height);
    ASSERT_EQ(cardnames(monster), std::vector<std::string>{"Claw"});
    Card claw = monster->equipment.front();
    EXPECT_GT(claw->y, StageSize::current().heightmid);
    EXPECT_FALSE(claw->temporary_thisturnonly);
    frames(40);
    EXPECT_EQ(claw->y, home(claw));
}

TEST_F(ScriptTransforms, ReplacingMarksTheNewCardForThisTurnWhenAsked) {
    Card sword = player->equipment.front();
    ok("replacemewith(\"Dagger\", -1, e, self, true);", {.e = sword});
    frames(31);
    // The player's card leaves by the bottom, stopping half its height past the edge. The closing
    // true in the call marks its successor for this turn only; the enemy's case above omits it and
    // the mark stays off.
    EXPECT_EQ(sword->y, StageSize::current().height + 0.5 * sword->height);
    EXPECT_TRUE(player->equipment.front()->temporary_thisturnonly);
}

TEST_F(ScriptTransforms, ReplacingWithoutACardOnlySaysSo) {
    // No card is supplied, so the operation logs a message and starts no tween, without making the
    // script fail.
    ok("replacemewith(\"Dagger\");");
    EXPECT_TRUE(logged("Error: replacemewith cannot find equipment to replace with."));
    EXPECT_EQ(kit::tween::Tweens::shared().running(), 0u);
}

TEST_F(ScriptTransforms, AReplacementOfNoTemplateIsLoggedWhenTheCardLands) {
    Card sword = player->equipment.front();
    ok("replacemewith(\"No Such Card\");", {.e = sword});
    // The unknown name does not stop the script. It is reported once the old card has finished
    // leaving, and the slot then still holds that card.
    frames(31);
    EXPECT_TRUE(logged("Error: replacemewith: "));
    EXPECT_EQ(player->equipment.front(), sword);
}

TEST_F(ScriptTransforms, ABoomerangFliesOffTheThrowersSideAndAFuryUseAddsFury) {
    Card thrown = give(player, "Boomerang");
    // Hidden first, so that the later check proves the throw itself shows the card.
    thrown->show = false;
    ok("boomerang(4);", {.e = thrown, .hasfury = true});
    EXPECT_TRUE(player->hasstatus("fury"));
    EXPECT_TRUE(thrown->show);
    EXPECT_TRUE(thrown->playinganimation);
    const double start = thrown->y;
    frames(14);
    EXPECT_EQ(thrown->y, start); // a quarter second before it goes
    // The second throw starts 14 frames after the first and has no fury. The 70 frames below cover
    // both flights, and the cards end beyond opposite edges.
    Card claw = give(monster, "Claw");
    ok("boomerang(2);", {.self = monster, .e = claw});
    EXPECT_FALSE(monster->hasstatus("fury"));
    frames(70);
    EXPECT_EQ(thrown->y, StageSize::current().height + 0.5 * thrown->height);
    EXPECT_EQ(claw->y, -1.5 * claw->height);
    EXPECT_FALSE(thrown->playinganimation);
    EXPECT_FALSE(claw->playinganimation);
}

TEST_F(ScriptTransforms, ABoomerangHitsWhenItLandsAndAgainWithFury) {
    struct Case {
        const char* script;
        bool fury;
        int monsterloss, playerchange;
        bool repeated;
    };
    // Damage comes from the argument: 4 takes the monster from 10 to 6. A negative one leaves the
    // monster alone and heals the thrower, so -3 brings the player from 10 to 13.
    for (const Case& c :
         {Case{"boomerang(4);", false, 4, 0, false}, Case{"boomerang(5);", true, 5, 0, true},
          Case{"boomerang(-3);", false, 0, 3, false}}) {
        SCOPED_TRACE(c.script);
        player->hp = 10;
        monster->hp = 10;
        Card thrown = give(player, "Boomerang");
        // As the fight leaves it once the card is used: a fury throws it again.
        player->lastequipmentused = thrown;
        ok(c.script, {.e = thrown, .hasfury = c.fury});
        EXPECT_EQ(player->hasstatus("fury"), c.fury);
        EXPECT_TRUE(thrown->playinganimation);
        EXPECT_EQ(monster->hp, 10);
        frames(70);
        EXPECT_EQ(monster->hp, 10 - c.monsterloss);
        EXPECT_EQ(player->hp, 10 + c.playerchange);
        // With fury the landing uses up the status and sends the card out again, so it is still
        // shown and moving at this point; without fury it has finished.
        EXPECT_EQ(thrown->playinganimation, c.repeated);
        EXPECT_EQ(thrown->show, c.repeated);
        EXPECT_FALSE(player->hasstatus("fury"));
    }
}

TEST_F(ScriptTransforms, TheBearComesAMomentLater) {
    ok("beartransform();");
    EXPECT_TRUE(shownparticles::shownover(*player, "beartransform"));
    // The effect is shown at once, but the cards are still the old ones. Name, cards and screen
    // shake have changed four frames later.
    EXPECT_EQ(cardnames(player).front(), "Rusty Sword");
    frames(4);
    EXPECT_EQ(cardnames(player), (std::vector<std::string>{"Bear Maul", "Bear Maul"}));
    EXPECT_EQ(player->name, "Bear");
    EXPECT_GT(Screen::state().shaketime, 0);
}

} // namespace
