/*
 * Searches for the monster's move, plays it on real fighters and checks the frames at which things
 * happen, the damage done and how the turn ends. A test gives the monster cards and dice, calls
 * decide() to run the search to its end, then play() to call execute once a frame until it reports
 * that it is done. Search and playback meet in the shared AI::state(), which holds the chosen
 * move, the playback state and the end-of-turn flag, so decide() has to come before play(). The
 * last tests cover moves that are refused, never settle or cannot be played, and which must still
 * let the turn end.
 */
#include "support/game/FightFixture.h"

#include "ai/AIArena.h"
#include "ai/MonteCarloTreeSearchAI.h"

namespace {

using AI = ai::MonteCarloTreeSearchAI;

// The chosen move played against real fighters on the fake clock, one frame of 1/60 s at a
// time.
class AIPlayback : public FightFixture {
protected:
    using Fighter = elements::Fighter;
    void SetUp() override {
        FightFixture::SetUp();
        AI::state().reset();
        // Slices are measured in iterations, not time, so how far a search gets does not depend on
        // the speed of the machine.
        AI::state().settings.mode = AI::SliceMode::ITERATIONS;
        player = hero("Warrior");
        monster = std::make_shared<elements::Fighter>();
        monster->name = "Frog";
        monster->hp = monster->maxhp = 10;
        Game::set_player(player);
        Game::set_monster(monster);
        // Cards fire only in the enemy's playing phase.
        states::Combat::addcommand("monsterturn", "enemyai_executing");
    }
    Fighter::DicePtr die(std::int32_t value) {
        auto d = std::make_shared<elements::Dice>();
        d->basevalue = value;
        d->owner = monster;
        monster->dicepool.push_back(d);
        return d;
    }
    void decide() {
        // There is no init here, so the count of moves made this turn carries on from one decide()
        // to the next. A test that starts a turn afresh calls AI::init itself.
        AI::restart(*monster, *player);
        while (!AI::think()) {}
    }
    void frame() {
        // Cards update before the clock moves; the timers and tweens then see the new time, and
        // callbacks that fell due run last.
        if (updatecards)
            for (const auto& c : monster->equipment) c->update();
        clock.advanceFrames(1);
        Game::updatetimer();
        kit::tween::Tweens::shared().update();
        kit::app::Timers::shared().runDue();
    }
    // Plays the move; the frame at which each playback state was first seen.
    std::map<std::string, int> play(int most = 600) {
        std::map<std::string, int> seen;
        for (int f = 0; f < most; ++f) {
            // emplace keeps the first entry, so a state that lasts many frames stays at the frame
            // it began. The state is read before execute runs, so a change made by execute in
            // frame 9 is recorded at frame 10.
            seen.emplace(AI::state().executestate, f);
            if (AI::execute(monster, player)) {
                seen.emplace("done", f);
                return seen;
            }
            frame();
        }
        // Out of frames: the map has no "done" entry, which is how a test notices a move that is
        // stuck. The default of 600 frames is 10 s.
        return seen;
    }
    std::shared_ptr<Fighter> player, monster;
    // The fight screen's per-frame card update (countdowns tick there).
    bool updatecards = false;
};

TEST_F(AIPlayback, APlacedDieFliesInOneSlotAndTheCardFiresAfterIt) {
    auto sword = elements::Equipment::make("Rusty Sword");
    monster->equipment = {sword};
    die(4);
    decide();
    ASSERT_EQ(AI::state().nextmove->type, ai::AIMoveType::PLACEDICE);
    const std::int32_t hp = player->hp;
    auto seen = play();
    ASSERT_TRUE(seen.count("done"));
    // 0.475 s before it leaves, 0.45 s in the air, then 0.15 s until the card is used
    EXPECT_NEAR(seen["useequipment"], 0.925 * 60, 1.5);
    // 0.15 s is 9 frames. The slack of 1.5 frames is there because states are seen on whole
    // frames, while the times may fall between them.
    EXPECT_NEAR(seen["waitforequipmenttofinish"] - seen["useequipment"], 0.15 * 60, 1.5);
    EXPECT_EQ(player->hp, hp - 4);
    EXPECT_FALSE(AI::state().endturn);
}

TEST_F(AIPlayback, TheTurnIsPlayedMoveByMoveUntilItEnds) {
    monster->equipment = {elements::Equipment::make("Rusty Sword"),
                          elements::Equipment::make("Rusty Sword")};
    die(2);
    die(3);
    const std::int32_t hp = player->hp;
    int moves = 0;
    for (; moves < 5; ++moves) {
        decide();
        ASSERT_TRUE(play().count("done"));
        // Leaving here skips the increment, so the pass that ends the turn is not counted.
        if (AI::state().endturn) break;
    }
    EXPECT_EQ(moves, 2); // two placements, then the end of the turn
    // Both swords hit for the value of their die, 2 + 3.
    EXPECT_EQ(player->hp, hp - 5);
}

TEST_F(AIPlayback, TheSameSeedPlaysTheSameTurn) {
    // Puts back by hand what a turn uses up: seed, dice, cards and the player's health, with init
    // starting the AI's turn over. The last two entries are the player's health and the next
    // random number, so two runs that chose alike but drew a different count of random numbers
    // would most likely still differ.
    auto turn = [&] {
        lumenkit::Random::set_seed(5);
        monster->dicepool.clear();
        monster->equipment = {elements::Equipment::make("Rusty Sword"),
                              elements::Equipment::make("Iron Shield")};
        for (std::int32_t v : {2, 5, 6}) die(v);
        player->hp = player->maxhp;
        std::vector<std::string> moves;
        AI::init();
        while (moves.size() < 10) {
            decide();
            moves.push_back(AI::state().nextmove ? AI::state().nextmove->toString() : "none");
            play();
            if (AI::state().endturn) break;
        }
        moves.push_back(std::to_string(player->hp));
        moves.push_back(std::to_string(lumenkit::Random::gen31()));
        return moves;
    };
    const auto first = turn();
    EXPECT_EQ(turn(), first);
    // Two entries are the health and the random number, so more than three means at least two
    // moves were chosen. Otherwise two empty turns could pass as equal.
    EXPECT_GT(first.size(), 3u);
}

TEST_F(AIPlayback, ExtinguishingPaysFireDamageAndWaitsBeforeTheNextMove) {
    monster->equipment = {elements::Equipment::make("Rusty Sword")};
    auto hot = die(5);
    hot->burn = true;
    decide();
    // rfind from position 0 tests the start of the text alone, so the rest of the move's wording
    // does not matter.
    ASSERT_EQ(AI::state().nextmove->toString().rfind("Extinguish", 0), 0u);
    auto seen = play();
    EXPECT_FALSE(hot->burn);
    EXPECT_EQ(monster->hp, 8);
    // 0.6 s is 36 frames. Done must then follow in the same frame or the next one.
    EXPECT_NEAR(seen["wait"], 0.6 * 60, 1.5);
    EXPECT_NEAR(seen["done"], seen["wait"], 1.5);
}

TEST_F(AIPlayback, AThrownDieHitsThePlayerForOneAndIsUsedUpEvenAgainstTheDead) {
    monster->ai = "canthrowdice";
    // Thrown by nobody: the player's thorns have no one to answer.
    player->addstatus("thorns", 2);
    const std::int32_t monsterhp = monster->hp;
    // The second round throws at a player already at 0: health stays there instead of falling to
    // -1, and the die is still consumed.
    for (std::int32_t hp : {10, 0}) {
        player->hp = hp;
        auto thrown = die(6);
        decide();
        ASSERT_EQ(AI::state().nextmove->type, ai::AIMoveType::THROWDICE) << hp;
        EXPECT_TRUE(play().count("done"));
        EXPECT_EQ(player->hp, hp > 0 ? hp - 1 : 0);
        EXPECT_EQ(monster->hp, monsterhp);
        EXPECT_TRUE(thrown->consumed);
        // Leaves the next round with its own new die alone.
        monster->dicepool.clear();
    }
}

TEST_F(AIPlayback, AMoveTheRealCardRefusesCannotHoldTheTurnForEver) {
    // The look-ahead thinks a witch slot takes the die; the real card wants a spellbook.
    auto card = elements::Equipment::make("Rusty Sword");
    card->slots = {elements::DiceSlotType::WITCH};
    monster->equipment = {card};
    die(4);
    // Called once, outside the loop, because the test depends on the count of moves building up
    // over the searches.
    AI::init();
    int searches = 0;
    for (; searches < 100 && !AI::state().endturn; ++searches) {
        decide();
        ASSERT_TRUE(play().count("done"));
    }
    // The refused die stays free, so each search picks the same sort of move again. After
    // `turnmoves` of them, one more pass meets the limit and ends the turn; the bound of 100
    // merely stops the test if that fails.
    EXPECT_EQ(searches, AI::state().settings.turnmoves + 1);
    EXPECT_TRUE(logged("Warning: AI made too many moves this turn. Ending turn."));
}

TEST_F(AIPlayback, DiceOnACountdownCardRunItDownAndItFiresWhenItReachesZero) {
    // Without this flag frame() skips the cards and the countdown would not move.
    updatecards = true;
    monster->equipment = {elements::Equipment::make("Particle Cannon")};
    die(6);
    die(6);
    decide();
    ASSERT_EQ(AI::state().nextmove->toString(),
              "Place multiple dice [6, 6] on Particle Cannon: [x]");
    const std::int32_t hp = player->hp;
    auto seen = play();
    ASSERT_TRUE(seen.count("done"));
    EXPECT_EQ(player->hp, hp - 15);
}

TEST_F(AIPlayback, PayingHealthUnshocksACardUnderTheAlternateRule) {
    auto sword = elements::Equipment::make("Rusty Sword");
    sword->shockedsetting = 1;
    sword->shockedtype = elements::DiceSlotType::SKILL;
    monster->equipment = {sword};
    die(6);
    decide();
    ASSERT_EQ(AI::state().nextmove->type, ai::AIMoveType::UNALTSHOCKEQUIPMENT);
    auto seen = play();
    EXPECT_EQ(monster->hp, 10 - 3);
    // 0.5 s is 30 frames.
    EXPECT_NEAR(seen["wait"], 0.5 * 60, 1.5);
    EXPECT_TRUE(seen.count("done"));
}

TEST_F(AIPlayback, AMoveThatNeverSettlesIsGivenUpAndTheTurnEnds) {
    monster->equipment = {elements::Equipment::make("Rusty Sword")};
    die(4);
    decide();
    // Changed after decide(), so the search has already settled on the placement and the trouble
    // starts in playback.
    monster->equipment[0]->ready = false; // never ready again: the card is never used
    // 1800 frames, or 30 s, which has to be longer than `playbacklimit`, a number of seconds, for
    // the giving up to be seen.
    auto seen = play(30 * 60);
    ASSERT_TRUE(seen.count("done"));
    EXPECT_NEAR(seen["done"], AI::state().settings.playbacklimit * 60, 2);
    EXPECT_TRUE(AI::state().endturn);
    EXPECT_TRUE(logged("Warning: AI move did not finish playing. Ending turn."));
}

TEST_F(AIPlayback, AMoveThatCannotBePlayedEndsTheTurnInsteadOfHoldingIt) {
    die(3);
    decide();
    // Overwrites the chosen move with a skill use whose index, -1, points at no card, so playback
    // has nothing it can carry out.
    AI::state().nextmove->type = ai::AIMoveType::USESKILL;
    AI::state().nextmove->equipmentindex = -1;
    // Ten frames are enough because such a move is dropped straight away, without waiting for the
    // playback limit.
    auto seen = play(10);
    EXPECT_TRUE(seen.count("done"));
    EXPECT_TRUE(AI::state().endturn);
    EXPECT_TRUE(logged("I don't know how to execute the move"));
}

} // namespace
