/*
 * Runs single fight commands through the combat queue and checks what they leave behind:
 * positions, sounds, log lines, speech states and the commands queued next. The run helper empties
 * the queue, adds one command and runs the queue once; time passes only through frames or
 * untilqueued. Some commands take time to finish, so their tests look once right after run and
 * again after stepping frames. Because the commands also write to shared state such as Game, Rules
 * and Savedata, tests set the values they depend on just before a run.
 */
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/DrawableSprite.h"
#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/saves/Savedata.h"
#include "game/ui/Screen.h"
#include "support/game/FightFixture.h"
#include "game/state/StageSize.h"

namespace {

using elements::Fighter;
using Played = std::vector<std::pair<std::string, std::string>>;

// The fight's opening and presentation commands, run through the queue on the fake clock
// without a screen.
class CombatOpening : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        player = hero("Warrior");
        monster = Fighter::make("Frog");
    }
    void run(const std::string& cmd, const std::string& contents = "") {
        // Drops what begin or an earlier command left waiting, so that what is queued afterwards
        // comes from cmd.
        states::Combat::state().commandqueue.clear();
        states::Combat::addcommand(cmd, contents);
        states::Combat::runqueue();
    }
    // A snapshot that removes nothing. A command with empty contents still shows the colon and
    // space, as in "monsterspeakfirstwords: ".
    static std::vector<std::string> queued() {
        std::vector<std::string> out;
        for (const auto& c : states::Combat::state().commandqueue)
            out.push_back(c->cmd + ": " + c->contents);
        return out;
    }
    bool played(const std::string& event, const std::string& size = "") const {
        return soundlog.has(event, size);
    }
    // Frames until the queue holds something again (at most five seconds).
    void untilqueued() {
        // The clock moves first, since the timers and tweens go by it. The loop never runs the
        // queue, so what a timer adds is still there for queued() to read. At 60 frames a second,
        // 300 frames make the five seconds.
        for (int i = 0; i < 300 && states::Combat::state().commandqueue.empty(); ++i) {
            clock.advanceFrames(1);
            Game::updatetimer();
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
        }
    }

    std::shared_ptr<Fighter> player, monster;
};

TEST_F(CombatOpening, FightersSlideInAndASpeakerHidesItsStats) {
    begin(player, monster);
    run("positionfighters");
    // Both start outside the stage: the hero beyond the left edge, the monster exactly at the
    // right one.
    EXPECT_DOUBLE_EQ(player->x, -750);
    EXPECT_DOUBLE_EQ(player->y, StageSize::current().height - 649);
    EXPECT_DOUBLE_EQ(monster->x, StageSize::current().width);
    EXPECT_EQ(monster->combatstatoffset, -500) << "the Frog has first words";
    // One frame more than the second the slide takes, and the checks below allow half a pixel.
    frames(61);
    EXPECT_NEAR(player->x, -70, 0.5);
    EXPECT_NEAR(monster->x, StageSize::current().width - 1343, 0.5);

    monster->canspeakfirstwords = false;
    // Put back to 0 by hand, so a -500 left over from the run before cannot pass for a new result.
    monster->combatstatoffset = 0;
    run("positionfighters");
    EXPECT_EQ(monster->combatstatoffset, 0);
    // canspeakfirstwords is still false, so it is monster mode that hides the stats this time.
    Rules::state().monstermode = true;
    run("positionfighters");
    EXPECT_EQ(monster->combatstatoffset, -500) << "a party member with words of its own";
    elements::Monstermode::state().firstwordspokenlist = {"Frog"};
    monster->combatstatoffset = 0;
    run("positionfighters");
    EXPECT_EQ(monster->combatstatoffset, 0) << "who already spoke this run";
}

TEST_F(CombatOpening, AnAnimatedMonsterGreetsWhenItsSlideEnds) {
    auto manager = utils::AEAnimationManager::make();
    manager->set_framerate(30);
    // At 30 frames a second the last second before frame 90 starts at 90 - 30 = 60.
    manager->out_frame = 90;
    auto body = std::make_shared<displayobjects::AnimatedAESprite>(manager, nullptr);
    monster->graphic = body;
    monster->graphicanimated = true;
    begin(player, monster);
    // The greeting is recognised by the line logged when the voice has no sound for it.
    const std::string greeting = "no voice for " + monster->voice + ", personality";
    run("positionfighters");
    EXPECT_DOUBLE_EQ(manager->frame, 60) << "its last second plays during the slide";
    EXPECT_FALSE(logged(greeting));
    frames(62);
    EXPECT_TRUE(logged(greeting));
    monster->graphic = nullptr;
    // Both logs are emptied so that the greeting found below must come from the second run.
    lines.clear();
    lumenkit::Debug::state().history.clear();
    run("positionfighters");
    EXPECT_TRUE(logged(greeting)) << "a still monster greets at once";
}

TEST_F(CombatOpening, TheInnatePanelSaysWhoMovesFirst) {
    struct Case {
        std::vector<std::string> innate;
        int rest;
        std::vector<std::string> left;
        const char* first;
    };
    monster->canspeakfirstwords = false; // its words would move the panel again
    // A goesfirst entry gives the monster the first turn. On its own it stays in the list and the
    // panel comes to rest at -25. Beside immunepoison it is taken out of the list and the panel
    // rests at 2, just as it does for immunepoison alone, where the player starts.
    const Case cases[] = {
        {{"goesfirst"}, -25, {"goesfirst"}, "monsterturn: rolldice"},
        {{"goesfirst", "immunepoison"}, 2, {"immunepoison"}, "monsterturn: rolldice"},
        {{"immunepoison"}, 2, {"immunepoison"}, "playerturn: rolldice"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.innate.front() + " of " + std::to_string(c.innate.size()));
        monster->innate = c.innate;
        begin(player, monster);
        run("announceinnate");
        EXPECT_TRUE(played("showinnate"));
        EXPECT_TRUE(queued().empty()) << "the queue waits for the panel";
        untilqueued();
        EXPECT_EQ(queued(), std::vector<std::string>{c.first});
        EXPECT_TRUE(played("hideinnate"));
        // The next turn is queued while the panel may still be moving, so its resting place is
        // read only after these frames.
        frames(70);
        EXPECT_EQ(monster->innateypos, c.rest);
        EXPECT_EQ(monster->innate, c.left);
        soundlog.skip();
    }
    // With nothing to announce there is no panel to wait for, and the turn is queued within the
    // same run.
    monster->innate.clear();
    run("announceinnate");
    EXPECT_EQ(queued(), std::vector<std::string>{"playerturn: rolldice"});
}

TEST_F(CombatOpening, SoundsVoicesMessagesAndTraces) {
    PlayedSounds::sized({"chat_zizarava_voice", "_damage"});
    begin(player, monster);
    run("playsound", "stopallmusic");
    run("playsound", "chat_zizarava_voice:angry:very");
    EXPECT_TRUE(played("stopallmusic"));
    EXPECT_TRUE(played("chat_zizarava_voice", "angry:very")) << "split at the first colon";
    run("message", "Hello");
    EXPECT_EQ(states::Combat::state().message, "Hello");
    // The short name "msg" writes the same message field as "message".
    run("msg", "");
    EXPECT_EQ(states::Combat::state().message, "") << "empty contents hide the bar";
    run("trace", "a line for the log");
    EXPECT_NE(std::find(lumenkit::Debug::state().history.begin(),
                        lumenkit::Debug::state().history.end(), "a line for the log"),
              lumenkit::Debug::state().history.end());
    run("zizarava_flash");
    EXPECT_TRUE(played("_damage", "medium"));
    EXPECT_GT(Screen::state().shaketime, 0);
}

TEST_F(CombatOpening, WordsWaitForTheScreenAndABossCountsBothMeetings) {
    auto bee = Fighter::make("Queen Bee");
    begin(player, bee);
    // A reference to the live flag: it shows each change, and setting it to false below clears the
    // request itself.
    bool& requested = Savedata::state().requestsaveenemylastwordprogressatnextfade;
    run("monsterspeakfirstwords");
    // While the words are on the screen the command puts itself back in the queue.
    EXPECT_EQ(queued(), std::vector<std::string>{"monsterspeakfirstwords: "}) << "still speaking";
    // There is no screen to finish the speech, so the test sets the state that lets the command
    // complete.
    bee->firstwordstate = 2;
    states::Combat::runqueue();
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(bee->firstwordstate, 0) << "cleaned up";
    EXPECT_EQ(bee->fightertemplate->lastwordprogress, 1);
    EXPECT_TRUE(requested);
    // Cleared so that the second check proves the last words ask for a save of their own.
    requested = false;
    Game::state().selectedlastwords = "lastwords1";
    run("monsterspeaklastwords");
    EXPECT_EQ(bee->lastwords_selected, "lastwords1");
    bee->lastwordstate = 2;
    states::Combat::runqueue();
    EXPECT_EQ(bee->fightertemplate->lastwordprogress, 2);
    EXPECT_TRUE(requested);
}

TEST_F(CombatOpening, TheFinalBossMoodsAndMusicPhases) {
    begin(player, monster);
    auto stage = std::make_shared<displayobjects::AnimatedBackground>();
    for (const char* name : {"zizarava", "zizarava_hurt"})
        stage->addlayerwithsprite(name,
                                  std::make_shared<displayobjects::DrawableSprite>(0, 0, 4, 4));
    // Starts hidden, so the command has to swap both layers for the checks to hold.
    stage->hidelayer("zizarava_hurt");
    Art::state().animatedcombatbackground = stage;
    run("changezizarava", "hurt");
    EXPECT_TRUE(stage->getlayer("zizarava_hurt")->get_visible());
    EXPECT_FALSE(stage->getlayer("zizarava")->get_visible());
    // The happy mood below therefore runs without any background.
    Art::state().animatedcombatbackground = nullptr;
    EXPECT_EQ(Game::state().selectedlastwords, "") << "hurt only changes the portrait";
    elements::ZizaRavaEnemy::state().firstwordmap[8] = "  Well played!  ";
    // Left as if the last words had already been spoken; the command must set it back to 0 so the
    // new words can be said.
    monster->lastwordstate = 2;
    run("changezizarava", "happy");
    EXPECT_EQ(monster->fightertemplate->lastwords1, "Well played!");
    EXPECT_TRUE(monster->fightertemplate->alwayssaylastwords);
    EXPECT_EQ(Game::state().selectedlastwords, "lastwords_finale");
    EXPECT_EQ(Game::state().selectedlastwords_text, "Well played!");
    EXPECT_EQ(monster->lastwordstate, 0);

    auto& finale = elements::ZizaRavaEnemy::state();
    finale.active = true;
    finale.combatphase = "entercombat_zizarava_phase4";
    // Already at 2, so the command completes in this one run and moves the music from phase 4 to
    // phase 5.
    monster->firstwordstate = 2;
    run("monsterspeakfirstwords");
    EXPECT_EQ(finale.combatphase, "entercombat_zizarava_phase5");
    EXPECT_TRUE(played("entercombat_zizarava_phase5"));
    finale.combatphase = "entercombat_zizarava_phase5";
    monster->firstwordstate = 2;
    run("monsterspeakfirstwords");
    EXPECT_EQ(finale.combatphase, "entercombat_zizarava_phase5") << "the last phase stays";
}

TEST_F(CombatOpening, APartyMemberSpeaksItsFinaleWordsOncePerRun) {
    Rules::state().monstermode = true;
    EXPECT_TRUE(elements::CombatCommand::preparefirstwords(monster));
    // The name goes on the list during the first call, and that entry makes the second call return
    // false.
    EXPECT_EQ(elements::Monstermode::state().firstwordspokenlist, std::vector<std::string>{"Frog"});
    EXPECT_EQ(monster->firstwords, Game::getfinalewords("Frog", 1));
    EXPECT_FALSE(elements::CombatCommand::preparefirstwords(monster)) << "a second fight";
}

} // namespace
