/*
 * Covers the fight screen around the dice: how begin() prepares a fight, how queued commands run,
 * which phases let cards and the limit break fire, and how the warning, flee prompt and preview
 * behave. Combat keeps its state and command queue in one shared place, so the tests either step
 * whole frames or set that state and queue directly and call a single function. The command at the
 * front of the queue names the current phase, which is why many tests clear the queue and put one
 * command in it. The closing tests reach the same state and functions by name through the
 * reflection classes.
 */
#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "elements/turns/CombatCommand.h"
#include "elements/equipment/Skill.h"
#include "game/data/Rules.h"
#include "game/ui/Screen.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"
#include "game/state/StageSize.h"

namespace {

using elements::Fighter;
using states::Combat;

class CombatScreen : public FightFixture {
protected:
    // The limit break's flash has no layer without a window: the next test must not run it.
    void TearDown() override {
        Screen::state().flashtime = 0;
        FightFixture::TearDown();
    }
    // Writes each command as cmd:contents, so one without contents still ends in a colon, as in
    // "positionfighters:".
    static std::vector<std::string> queue() {
        std::vector<std::string> out;
        for (const auto& c : Combat::state().commandqueue)
            out.push_back(c->cmd + ":" + c->contents);
        return out;
    }
    // Runs until the player places dice, with nobody placing them.
    bool toallocation(int maxframes = 600) {
        // The script stays idle after this returns, so later frames place no dice either.
        script->idle = true;
        for (int i = 0; i < maxframes; ++i) {
            // Checked before stepping: if the phase is already there, no frame runs. False means
            // that the frames ran out.
            if (Combat::state().state == "playerturn:allocatedice") return true;
            frames(1);
        }
        return false;
    }
};

TEST_F(CombatScreen, TheEnemysHealthIsCappedScaledAndNeverRoundedAway) {
    struct Case {
        std::int32_t maxhp;
        double adjust;
        std::int32_t expected;
    };
    // The product is rounded down, so 15 x 0.5 = 7.5 gives 7, and 15 x 0.01 = 0.15 is lifted to 1.
    // The cap of 999 comes after the scaling: 2000 x 0.5 = 1000 becomes 999, where capping first
    // would give 499.
    for (const Case c :
         {Case{1500, 1.0, 999}, Case{15, 0.5, 7}, Case{15, 0.01, 1}, Case{2000, 0.5, 999}}) {
        // begin() applies the factor, so both this and the health set below must be in place
        // before it.
        Rules::state().enemyhpadjust = c.adjust;
        auto [player, monster] = matchup("Warrior", "Frog");
        monster->maxhp = monster->hp = c.maxhp;
        begin(player, monster);
        EXPECT_EQ(monster->maxhp, c.expected) << c.maxhp << " x " << c.adjust;
        EXPECT_EQ(monster->hp, c.expected) << c.maxhp << " x " << c.adjust;
    }
}

TEST_F(CombatScreen, StartingClearsTheLastFightAndQueuesTheOpening) {
    auto [player, monster] = matchup("Warrior", "Frog");
    player->fightsfled = 2;
    player->addstatus("shield", 4);
    // Two such cards stand next to each other, so a clean-up that skips the neighbour of a card it
    // removes would leave one behind.
    for (const char* name : {"Broadsword", "Broadsword"}) {
        auto temp = elements::Equipment::make(name);
        temp->temporary_thisturnonly = true;
        player->equipment.push_back(temp);
    }
    // The count leaves out the two temporary cards just added, which begin() has to drop.
    const std::size_t cards = player->equipment.size() - 2;
    // A scene left from the last fight; it must be empty again afterwards, since a set scene marks
    // a fight as over.
    Combat::state().scene = "levelup";
    begin(player, monster);
    // Set to the fights fled plus one, then lowered by the player's first turn.
    EXPECT_EQ(Combat::state().fleedelay, 2);
    EXPECT_TRUE(Combat::state().canflee);
    EXPECT_TRUE(Combat::state().combatmode);
    EXPECT_TRUE(Combat::state().scene.empty());
    EXPECT_EQ(player->equipment.size(), cards);
    EXPECT_FALSE(player->hasstatus("shield"));
    EXPECT_EQ(queue(), (std::vector<std::string>{"positionfighters:", "playerturn:rolldice"}));
    EXPECT_DOUBLE_EQ(Combat::state().commandqueue.front()->delay, 1.0);
}

TEST_F(CombatScreen, TheRuleBarExistsOnlyWhileRuleChangesAreOn) {
    for (bool remix : {false, true}) {
        Rules::state().remix = remix;
        Combat::screeninit();
        EXPECT_EQ(Combat::screen().remixbar != nullptr, remix);
        // The second start runs without a decompose() in between, so it meets the bar of the
        // first.
        Combat::screeninit();
        EXPECT_EQ(Combat::screen().remixbar != nullptr, remix) << "a new screen, a new bar";
        Combat::decompose();
        EXPECT_FALSE(Combat::screen().remixbar);
    }
    // The rules are shared state, and the loop ends with this one switched on.
    Rules::state().remix = false;
}

TEST_F(CombatScreen, AnEnemyWithInnateTraitsIsAnnouncedBeforeThePlayersTurn) {
    auto [player, monster] = matchup("Warrior", "Gargoyle");
    begin(player, monster);
    // The player's turn isn't queued yet. That is why the turn count stays 0 and the flee delay is
    // still 1, none fled plus one, not yet lowered by a first turn.
    EXPECT_EQ(queue(), (std::vector<std::string>{"positionfighters:", "announceinnate:"}));
    EXPECT_EQ(Combat::state().turncount, 0);
    EXPECT_EQ(Combat::state().fleedelay, 1);
}

TEST_F(CombatScreen, BeforeCombatScriptsRunForFightersTheirCardsAndTheRules) {
    auto [player, monster] = matchup("Warrior", "Frog");
    // Amounts of 1, 2 and 4: the sum tells which ran. Poison outlasts the first turn's start.
    player->scriptbeforecombat = "inflictself(\"poison\", 1);";
    monster->scriptbeforecombat = "inflictself(\"thorns\", 3);";
    // A card's script acts for its owner: this 2 lands on the player. The three poison sources
    // give 1 + 2 + 4 = 7; without the card's it would be 5.
    player->equipment.front()->scriptbeforecombat = "inflictself(\"poison\", 2);";
    Rules::state().extrascript_startcombat = {"inflictself(\"poison\", 4);"};
    begin(player, monster);
    EXPECT_EQ(player->statusvalue("poison"), 7);
    EXPECT_EQ(monster->statusvalue("thorns"), 3);
}

TEST_F(CombatScreen, TheRunnerRemovesTheCommandThatRanWhereverItStands) {
    auto [player, monster] = matchup("Warrior", "Frog");
    begin(player, monster);
    Combat::clearqueue();
    // A waiting command runs again each frame; one that finished goes by identity, even
    // when the queue moved under it.
    Game::state().dicetoplace = 3;
    // None of the three expected dice is placed, so the wait below can't finish and must still be
    // queued after three frames.
    Game::state().diceplaced = 0;
    Combat::addcommand("wait", "cleanupfinished");
    frames(3);
    ASSERT_EQ(queue(), (std::vector<std::string>{"wait:cleanupfinished"}));
    Combat::clearqueue();
    Combat::addcommand("trace", "first");
    // Keeps hold of the command itself, because the insertion below moves it away from the front.
    auto head = Combat::state().commandqueue.front();
    Combat::addcommand("trace", "second");
    Combat::state().commandqueue.insert(Combat::state().commandqueue.begin(),
                                        std::make_shared<elements::CombatCommand>("trace", "new"));
    // Executing by hand reports the command as finished but doesn't take it out of the queue;
    // removal is the runner's job, as the next check shows.
    EXPECT_TRUE(head->execute());
    // The frame runs the newly inserted front command and removes that one, leaving both older
    // ones in their order.
    frames(1);
    EXPECT_EQ(queue(), (std::vector<std::string>{"trace:first", "trace:second"}));
}

TEST_F(CombatScreen, LeavingTheScreenEndsTheFrameAtOnce) {
    auto [player, monster] = matchup("Warrior", "Frog");
    begin(player, monster);
    Combat::clearqueue();
    monster->firstwordstate = 1;
    // A steal to come keeps the monster for the level-up screen.
    player->finderskeepers = 1;
    Combat::addcommand("returntodungeon");
    frames(1);
    EXPECT_EQ(Combat::state().scene, "levelup");
    // The flag tells the rest of the frame that the screen is being left.
    EXPECT_TRUE(Combat::state().forcescenechange);
    // The words the rest of the frame would have taken as said are still waiting.
    EXPECT_EQ(monster->firstwordstate, 1);
    // The flag outlasts the frame that set it, and starting the screen again clears it.
    Combat::init();
    EXPECT_FALSE(Combat::state().forcescenechange);
}

TEST_F(CombatScreen, TheNextLimitCostNeverFallsToNothing) {
    struct Case {
        std::int32_t rulecost, maxhp, expected;
    };
    // A rule cost of 0 means a third of the maximum health, rounded down: 31 gives 10. For 2 that
    // would be 0, so the floor of 1 applies, as it does for a maximum of 0. A rule cost of 5 is
    // used as it stands.
    for (const Case c : {Case{0, 31, 10}, Case{0, 2, 1}, Case{5, 31, 5}, Case{0, 0, 1}}) {
        Rules::state().limitbreakcost = c.rulecost;
        EXPECT_EQ(Combat::nextlimitcost(c.maxhp), c.expected) << c.rulecost << " " << c.maxhp;
    }
}

TEST_F(CombatScreen, AChargedLimitBreakFiresOnlyWhilePlacingDiceAndNotSilenced) {
    auto [player, monster] = matchup("Warrior", "Frog");
    ASSERT_NE(player->limitbreak, nullptr);
    begin(player, monster);
    // Charged after begin(), so the refusal that follows comes from the phase and not from an
    // empty bar.
    player->limitvalue = player->limitmax;
    EXPECT_FALSE(Combat::firelimitbreak()); // still rolling
    ASSERT_TRUE(toallocation());
    // The bar is still full and the phase is right, so silence alone blocks it here. Refused
    // attempts must not spend the charge, or the try after the silence is lifted would fail.
    player->addstatus("silence", 1);
    EXPECT_FALSE(Combat::firelimitbreak());
    player->removestatus("silence");
    EXPECT_TRUE(Combat::firelimitbreak());
    EXPECT_EQ(player->limitvalue, 0);
    // Firing also sets the next cost, here a third of the maximum health.
    EXPECT_EQ(player->limitmax, player->maxhp / 3);
    EXPECT_EQ(Combat::state().limitusedthisturn, 1);
    EXPECT_TRUE(player->hasstatus("survive")); // the Warrior's "Last Stand"
    // Still the placing phase, but the bar is at 0 now, so a second try does nothing.
    EXPECT_FALSE(Combat::firelimitbreak());
}

TEST_F(CombatScreen, TheLowHealthWarningStartsBelowAQuarterOrSevenAndStopsInPairs) {
    struct Case {
        std::int32_t hp, maxhp;
        bool warned;
    };
    Rules::state().lowhpmusic = true;
    auto [player, monster] = matchup("Warrior", "Frog");
    begin(player, monster);
    // Both limits are strict. Of 40 a quarter is 10, so 9 warns and 10 doesn't. For small maximums
    // the limit is 7: 6 of 8 warns though it is three quarters, while 7 of 20 doesn't. Zero health
    // gives no warning.
    for (const Case c : {Case{6, 40, true}, Case{9, 40, true}, Case{10, 40, false},
                         Case{6, 8, true}, Case{7, 20, false}, Case{0, 40, false}}) {
        // Each row must begin with the warning off, or a row that expects none could meet the one
        // from the row before.
        Combat::stoplowhealthwarning();
        player->maxhp = c.maxhp;
        player->hp = c.hp;
        Combat::lowhealthcheck();
        EXPECT_EQ(Combat::state().playerlowhealthwarning, c.warned) << c.hp << "/" << c.maxhp;
    }
    soundlog.skip();
    player->hp = 3;
    // The second check finds the warning already on and must not start the sound again. At 30 of
    // 40 the third check ends it, giving exactly one start and one end.
    Combat::lowhealthcheck();
    Combat::lowhealthcheck();
    player->hp = 30;
    Combat::lowhealthcheck();
    EXPECT_EQ(soundlog.events(), (std::vector<std::string>{"lowhealth_start", "lowhealth_end"}));
}

TEST_F(CombatScreen, TheWarningIsTheJestersOwnAndSilentWithoutTheRule) {
    auto [player, monster] = matchup("Warrior", "Jester");
    begin(player, monster);
    player->hp = 2;
    Rules::state().lowhpmusic = false;
    soundlog.skip();
    Combat::lowhealthcheck();
    EXPECT_FALSE(Combat::state().playerlowhealthwarning);
    Rules::state().lowhpmusic = true;
    Combat::lowhealthcheck();
    // Health is still 2, so the empty queue is what makes the next check end the warning.
    Combat::clearqueue();
    Combat::lowhealthcheck();
    EXPECT_EQ(soundlog.events(),
              (std::vector<std::string>{"lowhealthjester_start", "lowhealthjester_end"}));
}

TEST_F(CombatScreen, CardsFireOnlyInThePhasesThatPlayThem) {
    auto [player, monster] = matchup("Warrior", "Frog");
    begin(player, monster);
    struct Case {
        const char* cmd;
        const char* contents;
        bool allowed;
    };
    const Case cases[] = {{"playerturn", "allocatedice", true},
                          {"wait", "playerequipmentanimating", true},
                          {"monsterturn", "enemyai_init", true},
                          {"monsterturn", "enemyai_thinking", true},
                          {"monsterturn", "enemyai_executing", true},
                          {"playerturn", "rolldice", false},
                          {"wait", "", false},
                          {"playerwin", "", false}};
    for (const Case& c : cases) {
        Combat::clearqueue();
        Combat::addcommand(c.cmd, c.contents);
        // The second command would allow firing, so a row that expects false also proves that the
        // front of the queue decides.
        Combat::addcommand("playerturn", "allocatedice");
        EXPECT_EQ(Combat::firingallowed(), c.allowed) << c.cmd << ":" << c.contents;
    }
    // An empty queue allows nothing, and the call that would fire a card has to respect that as
    // well.
    Combat::clearqueue();
    EXPECT_FALSE(Combat::firingallowed());
    EXPECT_FALSE(Combat::useequipmentifready(player->equipment.front(), player, monster));
}

TEST_F(CombatScreen, CardsReadyAsThePlacingBeginsFireOnceThereAndNowhereElse) {
    auto [player, monster] = matchup("Warrior", "Frog");
    // One card that needs no die, one with an empty slot, one holding its spare die, beside
    // the skill card alone.
    std::erase_if(player->equipment, [](const auto& c) { return c->skillcard.empty(); });
    std::vector<std::shared_ptr<elements::Equipment>> cards;
    for (const char* name : {"Whoopee Cushion", "Rusty Sword", "Scrap Cannon"}) {
        cards.push_back(elements::Equipment::make(name));
        // Each card goes in at the front, so the player ends up holding them in reverse order,
        // with the skill card last.
        player->equipment.insert(player->equipment.begin(), cards.back());
    }
    // References into the vector above; adding to it from here on could leave them dangling.
    const auto &nodice = cards[0], &empty = cards[1], &spare = cards[2];
    begin(player, monster);
    ASSERT_TRUE(toallocation());
    // Reaching the placing phase used the check up, which is why a card made ready later isn't
    // picked up again.
    EXPECT_FALSE(Combat::state().initialstrikecheck);
    EXPECT_EQ(player->lastequipmentused, nodice);
    frames(90); // the card's action ends its animation
    EXPECT_EQ(nodice->timesused, 1);
    EXPECT_TRUE(monster->hasstatus("weaken"));
    EXPECT_EQ(empty->timesused, 0);
    EXPECT_EQ(spare->timesused, 0) << "its spare die still lies on it";
    // Once a turn: a card made ready again waits for its own use.
    nodice->ready = true;
    player->lastequipmentused = nullptr;
    frames(5);
    EXPECT_EQ(player->lastequipmentused, nullptr);
    // Only the placing phase consumes the check; another firing phase leaves it set.
    const std::pair<const char*, const char*> others[] = {{"playerturn", "rolldice"},
                                                          {"playerturn", "reservedicecheck"},
                                                          {"wait", "playerequipmentanimating"},
                                                          {"monsterturn", "enemyai_thinking"}};
    // The queue held still: only the frame's own steps run.
    Combat::state().queuedelay = 1000;
    // Each of these phases gets the check set anew and a card that is ready. Neither may change:
    // the check must stay set and no card may fire.
    for (const auto& [cmd, contents] : others) {
        Combat::clearqueue();
        Combat::addcommand(cmd, contents);
        Combat::state().initialstrikecheck = true;
        Combat::update();
        EXPECT_TRUE(Combat::state().initialstrikecheck) << cmd << ":" << contents;
        EXPECT_EQ(player->lastequipmentused, nullptr) << cmd << ":" << contents;
    }
    Combat::clearqueue();
    // Same ready card and same set check as in the last round above; with the placing command at
    // the front a single update now fires it.
    Combat::addcommand("playerturn", "allocatedice");
    Combat::update();
    EXPECT_FALSE(Combat::state().initialstrikecheck);
    EXPECT_EQ(player->lastequipmentused, nodice);
}

// A countdown card brought down to nothing fires while the player is still placing dice,
// not at the turn's end; one with count left waits.
TEST_F(CombatScreen, ACountdownThatRunsOutFiresDuringThePlacing) {
    auto [player, monster] = matchup("Warrior", "Frog");
    // Enough health to survive the shot, so the exact damage can be read off afterwards.
    monster->maxhp = monster->hp = 100;
    std::erase_if(player->equipment, [](const auto& c) { return c->skillcard.empty(); });
    const auto due = elements::Equipment::make("Plasma Blaster");
    const auto later = elements::Equipment::make("Tesla Coil+");
    player->equipment.insert(player->equipment.begin(), {due, later});
    begin(player, monster);
    ASSERT_TRUE(toallocation());
    // Set by hand once the placing has begun, so the start of the turn can't have fired it. A
    // single frame must notice the 0, while the card at 3 stays unused.
    due->remainingcountdown = 0;
    later->remainingcountdown = 3;
    frames(1);
    EXPECT_EQ(player->lastequipmentused, due);
    EXPECT_TRUE(Combat::playerallocating()) << "the turn goes on";
    frames(90);
    // 100 less the card's 15. A second shot within these frames would show as a lower number.
    EXPECT_EQ(monster->hp, 85);
    EXPECT_EQ(later->timesused, 0);
}

TEST_F(CombatScreen, TheFleePromptSlidesInAndOutAndEachScreenStartParksIt) {
    auto [player, monster] = matchup("Warrior", "Frog");
    begin(player, monster);
    soundlog.skip();
    Combat::showfleeprompt();
    // The flag changes as soon as the prompt is called for; the panel itself arrives over the next
    // frames.
    EXPECT_TRUE(Combat::state().flee_showprompt);
    EXPECT_TRUE(Combat::intween());
    frames(30);
    EXPECT_FALSE(Combat::intween());
    EXPECT_DOUBLE_EQ(*Combat::state().flee_x, Combat::FLEE_SHOWNX);
    Combat::hidefleeprompt();
    // Counted as hidden from here on, though the panel is still sliding out.
    EXPECT_FALSE(Combat::state().flee_showprompt);
    frames(30);
    EXPECT_DOUBLE_EQ(*Combat::state().flee_x, Combat::FLEE_HIDDENX);
    EXPECT_EQ(soundlog.events(), (std::vector<std::string>{"_whoosh", "_whoosh"}));
    Combat::showfleeprompt();
    // Stops partway through the slide, so the screen start below meets a running tween. Parking
    // the panel without ending that tween would let it move the panel out again.
    frames(10);
    Combat::screeninit();
    EXPECT_FALSE(Combat::state().flee_showprompt);
    EXPECT_FALSE(Combat::intween());
    EXPECT_DOUBLE_EQ(*Combat::state().flee_x, Combat::FLEE_HIDDENX);
}

TEST_F(CombatScreen, ThePreviewSlidesTheBoardAwayAndBackAndHoldsTheDiceMeanwhile) {
    auto [player, monster] = matchup("Warrior", "Frog");
    begin(player, monster);
    ASSERT_TRUE(toallocation());
    // Reaching the placing phase isn't enough, as the preview may be refused for some frames yet;
    // 600 is the limit for waiting.
    for (int i = 0; i < 600 && !Combat::canpreviewmoves(); ++i) frames(1);
    ASSERT_TRUE(Combat::canpreviewmoves());
    const auto die = player->dicepool.front();
    const auto card = player->equipment.front();
    // Taken before the slide: everything moves down by one stage height and must come back to
    // exactly these values.
    const double diey = die->y, cardy = card->y, h = StageSize::current().height;
    Combat::previewenemymoves();
    EXPECT_TRUE(Combat::state().previewingequipment);
    EXPECT_TRUE(Combat::state().previewtransition);
    EXPECT_FALSE(die->canbedragged);
    EXPECT_FALSE(Combat::canpreviewmoves());
    // 32 frames cover the whole slide, after which the transition flag must have dropped.
    frames(32);
    EXPECT_FALSE(Combat::state().previewtransition);
    EXPECT_DOUBLE_EQ(die->y, diey + h);
    EXPECT_DOUBLE_EQ(card->y, cardy + h);
    Combat::endpreviewenemymoves();
    // The preview counts as over at once, but the dice remain locked until they are back in place.
    EXPECT_FALSE(Combat::state().previewingequipment);
    frames(10);
    EXPECT_FALSE(die->canbedragged) << "not before the slide back ends";
    // With the 10 frames before, this makes the same 32 as on the way down.
    frames(22);
    EXPECT_TRUE(die->canbedragged);
    EXPECT_DOUBLE_EQ(die->y, diey);
    EXPECT_DOUBLE_EQ(card->y, cardy);
}

TEST_F(CombatScreen, TheScreensAreReachedByName) {
    // The lookups below find nothing until the classes have been registered.
    Gamedata::registerclasses();
    for (const char* name : {"states.Combat", "states.LevelUpScreen"}) {
        const auto* cls = dyn::Registry::global().find(name, dyn::Access::Host);
        ASSERT_NE(cls, nullptr) << name;
        for (const char* op : {"init", "reset", "update"})
            EXPECT_NE(cls->findStatic(op, dyn::Access::Host), nullptr) << name << "." << op;
    }
}

} // namespace

namespace {

// The fight's state by name is the fight's own: a write reaches it, a read sees it, and a
// command queued by name keeps its extra value.
TEST_F(CombatScreen, TheFightsStateIsReadAndWrittenByName) {
    // Writes go in by name and are read from the plain state, then the other way round, so a copy
    // kept on either side would be noticed.
    const dyn::Class& cls = Combat::reflection();
    cls.setStatic("queuedelay", dyn::Value(2.5));
    cls.setStatic("fleedelay", dyn::Value(3));
    cls.setStatic("canflee", dyn::Value(true));
    EXPECT_EQ(Combat::state().queuedelay, 2.5);
    EXPECT_EQ(Combat::state().fleedelay, 3);
    EXPECT_TRUE(Combat::state().canflee);
    // Written on the plain side, so the dictionary fetched by name must already hold it.
    Combat::state().countdownmemory["Clock"] = 2;
    EXPECT_EQ(cls.getStatic("countdownmemory").asDict().get("Clock").asInt(), 2);
    Combat::state().commandqueue.clear();
    // The arguments go by position, with two nulls standing before the extra value. The null
    // contents come out as empty text, which gives "wait:" in the queue, and the 7 stays with the
    // command as its extra value.
    cls.callStatic("addcommand", std::vector<dyn::Value>{dyn::Value("wait"), dyn::Value(),
                                                         dyn::Value(), dyn::Value(7)});
    ASSERT_EQ(queue(), std::vector<std::string>{"wait:"});
    EXPECT_EQ(Combat::state().commandqueue[0]->extra.asInt(), 7);
    EXPECT_EQ(cls.getStatic("commandqueue").asArray().size(), 1u);
}

} // namespace
