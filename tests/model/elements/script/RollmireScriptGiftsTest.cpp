/*
 * Checks the script words that hand out dice, cards and countdown boosts, and that take cards
 * away. The tests go through ScriptFixture: ok() runs a text, with the fighters, dice or card of
 * its second argument where one is given, and the tests then read the dice pools, equipment lists
 * and Script::state(). Position matters in the checks, since a card given to the player goes
 * before the last one, the skill card, while dice are added at the end of the pool.
 */
#include "support/game/ScriptFixture.h"

namespace {

class ScriptGifts : public ScriptFixture {
protected:
    // The faces of the dice given since the pool held `before`.
    std::vector<std::int32_t> newfaces(const FighterPtr& f, std::size_t before) {
        // Relies on gifts being appended: whatever lies at before and beyond is new, so a case can
        // run on a pool that earlier cases filled.
        std::vector<std::int32_t> out;
        for (std::size_t i = before; i < f->dicepool.size(); ++i)
            out.push_back(f->dicepool[i]->basevalue);
        return out;
    }
};

TEST_F(ScriptGifts, GivenValuesBecomeDiceOfSixAndARest) {
    struct Case {
        const char* script;
        std::vector<std::int32_t> faces;
    };
    // A single value is cut into sixes and a rest, so 13 gives 6, 6 and 1, and a value below 1, or
    // text without a number, still gives one die of 1. A list is taken face by face without that
    // minimum, which is why "x" becomes a 0.
    for (const Case& c :
         {Case{"givedice(4);", {4}}, Case{"givedice(7);", {6, 1}}, Case{"givedice(12);", {6, 6}},
          Case{"givedice(13);", {6, 6, 1}}, Case{"givedice(0);", {1}}, Case{"givedice(-3);", {1}},
          Case{"givedice(\"abc\");", {1}}, Case{"givedice(2.7);", {2}},
          Case{"givedice([2, 5]);", {2, 5}}, Case{"givedice([3, \"x\"]);", {3, 0}}}) {
        SCOPED_TRACE(c.script);
        const std::size_t before = player->dicepool.size();
        ok(c.script);
        EXPECT_EQ(newfaces(player, before), c.faces);
    }
}

TEST_F(ScriptGifts, AGiftWithoutArgumentsIsOneRandomDieWithTheRollSound) {
    // Sounds from the set-up are skipped first; events() then yields those since the last look, as
    // the second check sees zap alone.
    soundlog.skip();
    ok("givedice();");
    ASSERT_EQ(player->dicepool.size(), 1u);
    EXPECT_GE(player->dicepool[0]->basevalue, 1);
    EXPECT_LE(player->dicepool[0]->basevalue, 6);
    EXPECT_EQ(soundlog.events(), std::vector<std::string>{"diceroll"});
    ok("givedice(2, \"zap\");");
    EXPECT_EQ(soundlog.events(), std::vector<std::string>{"zap"});
}

TEST_F(ScriptGifts, KeepingTheRollLeavesListFacesAsRolledButNotSingleValues) {
    // A face of 0 would stay 0 if the list were taken as written, so faces of 1 or more show that
    // the third argument kept the roll.
    ok("givedice([0, 0, 0], \"\", 1);");
    for (std::int32_t face : newfaces(player, 0)) EXPECT_GE(face, 1);
    EXPECT_EQ(player->dicepool.size(), 3u);
    ok("givedice(8, \"\", 1);");
    EXPECT_EQ(newfaces(player, 3), (std::vector<std::int32_t>{6, 2}));
}

TEST_F(ScriptGifts, ABlindDieInTheActionBlindsEveryGift) {
    auto seen = std::make_shared<elements::Dice>();
    auto unseen = std::make_shared<elements::Dice>();
    unseen->blind = true;
    ok("givedice(13);", {.dice = {seen}});
    for (const auto& d : player->dicepool) EXPECT_FALSE(d->blind);
    // This gift adds three more dice behind the first three, so the check starts at index 3.
    ok("givedice(13);", {.dice = {seen, unseen}});
    for (std::size_t i = 3; i < player->dicepool.size(); ++i)
        EXPECT_TRUE(player->dicepool[i]->blind);
}

TEST_F(ScriptGifts, AnEnemysDiceComeFromTheTop) {
    ok("givedice(3);", {.self = monster});
    ASSERT_EQ(monster->dicepool.size(), 1u);
    EXPECT_LT(monster->dicepool[0]->y, 0);
    EXPECT_TRUE(player->dicepool.empty());
}

TEST_F(ScriptGifts, AGiftOfMillionsOfDiceIsAScriptError) {
    // In sixes this would be more than 16 million dice. The pool stays empty, so the refusal
    // leaves no part of the gift behind.
    EXPECT_TRUE(run("givedice(100000000);").isNull());
    EXPECT_TRUE(Script::state().error.has_value());
    EXPECT_TRUE(player->dicepool.empty());
}

TEST_F(ScriptGifts, RemovingCardsMatchesEveryCopyIgnoringCase) {
    give(player, "Dagger");
    give(player, "Dagger");
    ok("removeequipment(\"dAGGER\");");
    EXPECT_EQ(cardnames(player), (std::vector<std::string>{"Rusty Sword", "Iron Shield",
                                                           "Combat Roll", "Warrior Rally"}));
    // A name that no card bears is passed over, and the other names in the list still take effect.
    ok("removeequipment([\"Rusty Sword\", \"Nothing\"]);");
    EXPECT_EQ(cardnames(player).front(), "Iron Shield");
    ok("removeequipment(\"all\");");
    EXPECT_EQ(cardnames(player), std::vector<std::string>{"Warrior Rally"});
}

TEST_F(ScriptGifts, RemovingAcceptsTheNameWithItsVariantAndSparesTheStolenCard) {
    Card upgraded = give(monster, "Dagger");
    upgraded->namemodifier = "+";
    monster->hasstolencard = true;
    monster->stolencard = elements::Equipment::make("Gnaw");
    // The monster's own Gnaw matches and goes, while the stolen Gnaw, held outside equipment,
    // stays.
    ok("removeequipment(\"dagger+\", target); removeequipment(\"Gnaw\", target);");
    EXPECT_TRUE(monster->equipment.empty());
    ASSERT_NE(monster->stolencard, nullptr);
    EXPECT_EQ(monster->stolencard->name, "Gnaw");
}

TEST_F(ScriptGifts, GivenCardsGoBeforeTheSkillCardForThisTurnOnly) {
    // Left to its defaults the gift is marked for this turn; the false as third argument clears
    // that mark for the enemy's cards.
    ok("giveequipment(\"Dagger\"); giveenemyequipment([\"Claw\", \"Dagger\"], true, false);");
    EXPECT_EQ(cardnames(player),
              (std::vector<std::string>{"Rusty Sword", "Iron Shield", "Combat Roll", "Dagger",
                                        "Warrior Rally"}));
    EXPECT_TRUE(player->equipment[3]->temporary_thisturnonly);
    EXPECT_LT(player->equipment[3]->y, 0);
    ASSERT_EQ(cardnames(monster), (std::vector<std::string>{"Gnaw", "Claw", "Dagger"}));
    EXPECT_FALSE(monster->equipment[1]->temporary_thisturnonly);
    // Reversed entry from the top, mirrored for the enemy.
    EXPECT_LT(monster->equipment[1]->y, 0);
}

TEST_F(ScriptGifts, DuringAnActionTheBoardSlidesIntoPlace) {
    Script::state().duringturn = true;
    ok("giveequipment(\"Dagger\");");
    for (const auto& c : player->equipment)
        EXPECT_TRUE(kit::tween::Tweens::shared().tweening(c.get())) << c->name;
}

TEST_F(ScriptGifts, ACardToReplaceBecomesTheFirstNameAndTheRestAreAdded) {
    Card sword = player->equipment.front();
    // The first name is taken out of the script's own array, which is how l.length drops from 2 to
    // 1. Dagger fills the sword's place at the front and Broadsword goes before the skill card.
    const dyn::Value left =
        ok("var l = [\"Dagger\", \"Broadsword\"]; giveequipment(l, false, true, e); l.length;",
           {.e = sword});
    EXPECT_EQ(left.toInt(), 1);
    EXPECT_EQ(cardnames(player), (std::vector<std::string>{"Dagger", "Iron Shield", "Combat Roll",
                                                           "Broadsword", "Warrior Rally"}));
    EXPECT_FALSE(sword->ready);
    Card gnaw = monster->equipment.front();
    ok("giveenemyequipment(\"Claw\", false, true, e);", {.e = gnaw});
    EXPECT_EQ(cardnames(monster), std::vector<std::string>{"Claw"});
}

TEST_F(ScriptGifts, BoostsGoOnlyToReadyCountdownsStillRunning) {
    // Four copies of one card, so that each of the others differs from the running one in a single
    // respect: shocked, counted down, or not ready.
    Card running = give(player, "Particle Cannon");
    Card shocked = give(player, "Particle Cannon");
    shocked->shockedsetting = 1;
    Card done = give(player, "Particle Cannon");
    done->remainingcountdown = 0;
    Card asleep = give(player, "Particle Cannon");
    asleep->ready = false;
    ASSERT_GT(running->countdown, 0);
    const std::size_t before = player->dicepool.size();
    ok("boostcountdowns(2);");
    EXPECT_EQ(player->dicepool.size(), before + 1);
    EXPECT_EQ(running->reducecountdownby, 2);
    for (const Card& c : {shocked, done, asleep}) EXPECT_EQ(c->reducecountdownby, 0);
}

TEST_F(ScriptGifts, TheStolenCardIsBoostedToo) {
    player->hasstolencard = true;
    player->stolencard = elements::Equipment::make("Particle Cannon");
    ok("boostcountdowns(\"3\");");
    EXPECT_EQ(player->stolencard->reducecountdownby, 3);
}

TEST_F(ScriptGifts, JesterCardsGoToTheDiscardPileOfADeckOnly) {
    ok("addjestercard(\"Pie\");");
    EXPECT_TRUE(elements::Deck::allcards().empty()) << "the Warrior has no deck";
    auto jester = hero("Jester");
    Game::set_player(jester);
    ok("addjestercard(\"Pie\");", {.self = jester});
    // The new card is dealt at once into the hand of three.
    EXPECT_EQ(elements::Deck::allcards().size(), 6u);
    EXPECT_EQ(elements::Deck::state().inplaypile.size(), 3u);
}

TEST_F(ScriptGifts, GiftsNeedTheirFighter) {
    for (const char* script : {"givedice(1);", "giveequipment(\"Dagger\");", "boostcountdowns(1);",
                               "addjestercard(\"Pie\");", "giveenemyequipment(\"Dagger\");"}) {
        SCOPED_TRACE(script);
        auto orphan = std::make_shared<elements::RollmireScript>(script);
        const dyn::Class& cls = elements::RollmireScript::reflection();
        // The methods are bound through a strong reference to orphan, so the object and its
        // interpreter hold each other; dropping interp after the run breaks that circle, without
        // which the object would not be freed.
        for (const std::string& name : cls.methods())
            orphan->set(name, cls.get(dyn::Value::instance(orphan), name));
        EXPECT_TRUE(orphan->execute().isNull());
        orphan->interp.reset();
        EXPECT_TRUE(Script::state().error.has_value());
    }
}

} // namespace
