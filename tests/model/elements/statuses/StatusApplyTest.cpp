/*
 * Checks what StatusApply does to a fighter's statuses and dice at turn start, at turn end and
 * during a turn. Damage and healing go through short action texts such as "attackself(-4);" run by
 * the script host, where a negative attack heals. Its program cache is keyed by that text, so a
 * test can tell exactly which action was asked for. The cache and the sound log both pile up, so
 * they are emptied wherever a check depends on what ran since.
 */
#include <tuple>

#include "elements/statuses/StatusApply.h"
#include "game/script/Script.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Dice;
using elements::Equipment;
using elements::Fighter;
using elements::StatusApply;

class StatusRules : public FightFixture {
protected:
    // Setting up the match may itself play sounds or run scripts, so both records are cleared
    // after it; otherwise the counts in the tests would include them.
    void SetUp() override {
        FightFixture::SetUp();
        std::tie(player, monster) = matchup("Warrior", "Frog");
        soundlog.skip();
        Script::state().programs.clear();
    }
    // The action text was run through the script host (its program is in the cache).
    static bool ran(const std::string& text) { return Script::state().programs.count(text) > 0; }
    bool played(const std::string& event) const { return soundlog.count(event) > 0; }
    int plays(const std::string& event) const { return soundlog.count(event); }
    // Appends to the pool, so dice stand there in the order they are made. The vanish and lock
    // tests depend on that order.
    std::shared_ptr<Dice> die(Fighter& f, std::int32_t face) {
        auto d = std::make_shared<Dice>();
        d->basevalue = face;
        d->owner = f.shared_from_this();
        f.dicepool.push_back(d);
        return d;
    }
    FighterPtr player, monster;
};

TEST_F(StatusRules, PoisonHitsAtTheTurnStartAndCountsDownByTheRules) {
    struct Case {
        const char* name;
        std::vector<std::string> traits;
        std::int32_t delta;
        std::int32_t poison;
        const char* action; // null: none
        std::int32_t left;  // 0: removed
    };
    // The hit uses the count from before the change: poison 3 with a delta of -1 hits for 3 and
    // leaves 2. Immunity drops the hit but not the countdown, absorbing turns it into a heal, and
    // weakpoison beside immunepoison still lets it land.
    const Case cases[] = {
        {"plain", {}, -1, 3, "pierceattackself(3, POISON);", 2},
        {"last stack", {}, -1, 1, "pierceattackself(1, POISON);", 0},
        {"never falls", {}, 0, 3, "pierceattackself(3, POISON);", 3},
        {"grows", {}, 1, 2, "pierceattackself(2, POISON);", 3},
        {"absorbed", {"absorbpoison"}, -1, 3, "attackself(-3);", 2},
        {"immune", {"immunepoison"}, -1, 3, nullptr, 2},
        {"weak and immune",
         {"weakpoison", "immunepoison"},
         -1,
         2,
         "pierceattackself(2, POISON);",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rules::state().playerpoisondelta = c.delta;
        // Without this, poison left by one row would mix with the count of the next.
        player->status.clear();
        player->innate = c.traits;
        soundlog.skip();
        Script::state().programs.clear();
        player->addstatus("poison", c.poison);
        StatusApply::startturn(*player);
        // Counts programs as well as looking one up, so a second, unexpected action would fail the
        // row.
        EXPECT_EQ(Script::state().programs.size(), c.action ? 1u : 0u);
        if (c.action) {
            EXPECT_TRUE(ran(c.action));
        }
        EXPECT_EQ(player->statusvalue("poison"), c.left);
        // At zero the status has to be gone from the fighter, not kept with a value of 0.
        EXPECT_EQ(player->getstatus("poison") != nullptr, c.left > 0);
        if (c.left > 0) {
            EXPECT_EQ(player->getstatus("poison")->get_displayvalue(), c.left);
        }
        // The null check must come first, since a std::string can't be built from a null pointer.
        // The poison sound belongs to the piercing hit; an absorbed dose stays without it.
        const bool hit = c.action && std::string(c.action).starts_with("pierce");
        EXPECT_EQ(played("take_damage_from_poison_status"), hit);
    }
}

// Starting 6 below full, poison takes 3 past the shield and alternate_shield gives back 2, which
// makes 7 below. Next turn the remaining 2 poison are absorbed as a heal, which makes 5 below.
TEST_F(StatusRules, HitsAndHealsLandThroughTheDamagePipeline) {
    player->hp = player->maxhp - 6;
    player->addstatus("shield", 10); // poison pierces
    player->addstatus("poison", 3);
    player->addstatus("alternate_shield", 2);
    StatusApply::startturn(*player);
    EXPECT_FALSE(Script::state().error);
    EXPECT_EQ(player->hp, player->maxhp - 7);
    EXPECT_EQ(player->statusvalue("shield"), 10);
    player->innate = {"absorbpoison"};
    StatusApply::startturn(*player);
    EXPECT_EQ(player->hp, player->maxhp - 5);
    player->addstatus("alternate_survive", 1);
    // Adding the status tops it up to 3, so the value is set directly to make it run out on this
    // turn.
    player->getstatus("alternate_survive")->value = 1;
    StatusApply::startturn(*player);
    EXPECT_LT(player->hp, 1);
}

// The monster's poison follows its own delta: with that at 0 it still hits for 2 each turn and
// doesn't wear off.
TEST_F(StatusRules, TheMonsterFollowsTheEnemyPoisonRule) {
    Rules::state().enemypoisondelta = 0;
    monster->addstatus("poison", 2);
    StatusApply::startturn(*monster);
    EXPECT_TRUE(ran("pierceattackself(2, POISON);"));
    EXPECT_EQ(monster->statusvalue("poison"), 2);
}

// alternate_shield pays out its whole amount as one heal and goes, while the other two lose one a
// turn: againstallodds goes from 1 to gone at once, and beartransform lasts one turn longer.
TEST_F(StatusRules, OtherTurnStartCountdowns) {
    player->addstatus("alternate_shield", 4);
    player->addstatus("againstallodds", 1);
    player->addstatus("beartransform", 2);
    StatusApply::startturn(*player);
    EXPECT_TRUE(ran("attackself(-4);"));
    EXPECT_TRUE(played("_heal"));
    EXPECT_EQ(player->getstatus("alternate_shield"), nullptr);
    EXPECT_EQ(player->getstatus("againstallodds"), nullptr);
    EXPECT_EQ(player->statusvalue("beartransform"), 1);
    StatusApply::startturn(*player);
    EXPECT_EQ(player->getstatus("beartransform"), nullptr);
}

TEST_F(StatusRules, AlternateSurviveRunsOutIntoACurseOfAllHealth) {
    player->addstatus("alternate_survive", 1); // always tops up to 3
    player->getstatus("alternate_survive")->value = 2;
    StatusApply::startturn(*player);
    EXPECT_EQ(player->getstatus("alternate_survive")->get_displayvalue(), 1);
    EXPECT_TRUE(Script::state().programs.empty());
    // The curse is for the health held when the status runs out, so setting 17 here is what puts
    // 17 in the action text.
    player->hp = 17;
    StatusApply::startturn(*player);
    EXPECT_EQ(player->getstatus("alternate_survive"), nullptr);
    EXPECT_TRUE(ran("pierceattackself(17, CURSE);"));
    EXPECT_TRUE(played("_curse"));
}

TEST_F(StatusRules, AlternateBlindAndPoisonAtTheTurnEnd) {
    player->addstatus("alternate_blind", 2);
    StatusApply::endturn(*player);
    // The value drops to 1 while the shown number still reads 2, so the two must not be taken as
    // equal for this status.
    EXPECT_EQ(player->getstatus("alternate_blind")->value, 1);
    EXPECT_EQ(player->getstatus("alternate_blind")->get_displayvalue(), 2);
    StatusApply::endturn(*player);
    EXPECT_EQ(player->getstatus("alternate_blind"), nullptr);

    // The last card shocked with a countdown decides the amount.
    for (std::int32_t left : {3, 5}) {
        auto card = Equipment::make("Rusty Sword");
        card->shockedtype = elements::DiceSlotType::COUNTDOWN;
        card->shockedsetting = 1;
        // The cards are added with 3 and then 5 left, and the hit is 5: neither the sum of 8 nor
        // the first card's 3.
        card->shocked_remainingcountdown = left;
        player->equipment.push_back(card);
    }
    player->addstatus("alternate_poison", 2);
    StatusApply::endturn(*player);
    EXPECT_TRUE(ran("pierceattackself(5, POISON);"));
    EXPECT_EQ(player->getstatus("alternate_poison")->get_displayvalue(), 1);
    // The remaining countdowns of 3 and 5 stay on the cards; clearing the setting alone is enough
    // for them to be passed over.
    for (auto& card : player->equipment) card->shockedsetting = 0;
    Script::state().programs.clear();
    StatusApply::endturn(*player); // no amount: no hit, still counts down
    EXPECT_TRUE(Script::state().programs.empty());
    EXPECT_EQ(player->getstatus("alternate_poison"), nullptr);
}

// The die already on a card is skipped and doesn't count as a match, so the first free 4 stays and
// the two later ones burn. The lone 2 is left, and two dice burning together make one sound.
TEST_F(StatusRules, MatchingFreeDiceVanishUnderVanish) {
    auto placed = die(*player, 4);
    auto card = Equipment::make("Rusty Sword");
    placed->assigned = card;
    auto a = die(*player, 4), b = die(*player, 4), c = die(*player, 2), d = die(*player, 4);
    StatusApply::update(*player); // without the status nothing happens
    EXPECT_TRUE(b->animation.empty());
    player->addstatus("vanish", 1);
    StatusApply::update(*player);
    EXPECT_TRUE(placed->animation.empty());
    EXPECT_TRUE(a->animation.empty());
    EXPECT_FALSE(b->animation.empty());
    EXPECT_TRUE(c->animation.empty());
    EXPECT_FALSE(d->animation.empty());
    EXPECT_EQ(plays("_diceburn"), 1);
}

TEST_F(StatusRules, AlternateLockKeepsOnlyTheFirstPriorityDieLocked) {
    auto a = die(*player, 1), b = die(*player, 2), c = die(*player, 3);
    a->locked = true;
    // Two dice have priority, and pool order decides between them: b is locked, c is left as it
    // was, and the lock on a, which has no priority, is released.
    b->priority = c->priority = true;
    player->addstatus("alternate_lock", 1);
    StatusApply::applyalternatelock(*player);
    EXPECT_FALSE(a->locked);
    EXPECT_TRUE(b->locked);
    EXPECT_FALSE(c->locked);
    EXPECT_FALSE(a->animation.empty()); // freed
    EXPECT_FALSE(b->animation.empty()); // locked
    EXPECT_TRUE(c->animation.empty());
    auto lock = player->getstatus("alternate_lock");
    EXPECT_EQ(lock->get_displayvalue(), 1); // a positive value is left alone
    // Once the value is no longer positive, the next call sets the shown number anew.
    lock->value = 0;
    StatusApply::applyalternatelock(*player);
    EXPECT_EQ(lock->get_displayvalue(), 2);
    // With no priority die left to hold, the status removes itself.
    b->priority = c->priority = false;
    StatusApply::applyalternatelock(*player);
    EXPECT_EQ(player->getstatus("alternate_lock"), nullptr);
}

TEST_F(StatusRules, ReequipNextGivesTheUsedDiceBackFresh) {
    auto card = Equipment::make("Rusty Sword");
    std::vector<std::shared_ptr<Dice>> used;
    for (std::int32_t face : {2, 5, 6}) {
        // Each die gets its own x (200, 500 and 600), so a returned die with the wrong position
        // would show.
        auto d = std::make_shared<Dice>(100.0 * face, 50);
        d->basevalue = face;
        used.push_back(d);
    }
    // The empty slot in the middle must be passed over: four slots give back three dice, in slot
    // order.
    card->assigneddice = {used[0], nullptr, used[1], used[2]};
    player->addstatus("alternate_reequipnext", 1);
    StatusApply::applyalternatereequipnext(*player, *card);
    EXPECT_EQ(player->getstatus("alternate_reequipnext"), nullptr);
    ASSERT_EQ(player->dicepool.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The used dice aren't put back themselves. They are marked temporary, and new dice with
        // the same face and place, now owned by the player, join the pool.
        EXPECT_TRUE(used[i]->temporary);
        EXPECT_FALSE(player->dicepool[i]->temporary);
        EXPECT_EQ(player->dicepool[i]->basevalue, used[i]->basevalue);
        EXPECT_EQ(player->dicepool[i]->x, used[i]->x);
        EXPECT_EQ(player->dicepool[i]->owner.lock(), player);
    }
    StatusApply::applyalternatereequipnext(*player, *card); // the status is gone
    EXPECT_EQ(player->dicepool.size(), 3u);
}

} // namespace
