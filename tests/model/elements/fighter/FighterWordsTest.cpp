/*
 * Drives a monster's first and last words through real text boxes on a fake clock and checks their
 * order, voices, portraits, reply colours and clean-up. A test puts the words on the monster,
 * calls firstwordscomplete or lastwordscomplete to select them, and then runs frames so that boxes
 * fill monster->textboxes. The helpers open and dismiss step through the boxes one at a time,
 * since a later box waits for the one before it. The monster holds the state between these steps,
 * so it has to be cleaned up before other words can be selected.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/widgets/Textbox.h"
#include "dyn/Reflect.h"
#include "elements/display/FighterWords.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/FighterTemplate.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "support/game/PlayedSounds.h"
#include "support/kit/LogCapture.h"

namespace {

using elements::Fighter;
using Played = PlayedSounds::Played;

// A monster's words in speech boxes on the fake clock: each frame advances 1/60 s, the
// tweens, then draws the words; a click is the left button going down that frame.
class FighterWordsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        PlayedSounds::sized({"chat_zizarava_voice", "chat_witch_voice"});
        MyLocale::state().tickertextspeed = 3;
        monster->name = "Sorceress";
        // The expected box positions derive from this x: a plain monster's box ends at 2300, the
        // final boss's at 1400.
        monster->x = 2000;
        monster->chatvoice = "chat_witch";
        monster->fightertemplate = t;
        // The player's name picks the voice, portrait and title colour of the replies, so the
        // cases further down change just this.
        player->name = "Witch";
        Game::set_player(player);
    }
    // The boxes go before the base fixture is torn down, and the shared tweens are cleared so that
    // none is left to run in the next test.
    void TearDown() override {
        monster->cleanuplastwords();
        Game::set_player(nullptr);
        kit::tween::Tweens::shared().clear();
        Game::ui().showsoundevents = false;
        WidgetFixture::TearDown();
    }
    // The voice lines played; the boxes' typing sounds are left out.
    Played voices() const {
        Played out;
        for (auto& p : sounds.all())
            if (p.first.ends_with("_voice")) out.push_back(p);
        return out;
    }
    void frame(bool click = false) {
        clock.advanceFrames(1);
        Game::state().deltatime = 1.0 / 60;
        kit::tween::Tweens::shared().update();
        // The button is written anew each frame, so a click lasts one frame and the next unclicked
        // frame releases it.
        lumenkit::Mouse::state().left.current = click ? 2 : 0;
        elements::FighterWords::showfirstandlastwords(*monster);
    }
    // Clicks until box h reports dismissed (at most two seconds).
    void dismiss(std::size_t h) {
        for (int i = 0; i < 120; ++i) {
            // Even frames click and odd ones release, which gives up to 60 separate presses; a
            // button held down would count as one.
            frame(i % 2 == 0);
            if (h < monster->textboxes.size() && monster->textboxes[h]->dismissed) return;
        }
        // FAIL leaves this helper but not the test that called it, so the caller's next checks
        // still run.
        FAIL() << "box " << h << " stayed";
    }
    displayobjects::Textbox& box(std::size_t h) { return *monster->textboxes.at(h); }
    // Frames until box h prints its title (at most half a second).
    void open(std::size_t h) {
        // shown(h) has to be tested first: box(h) throws while the list is too short, and the
        // title has no text field until it is printed. titlecol relies on this wait.
        for (int i = 0; i < 30 && !(shown(h) && box(h).title->textfield); ++i) frame();
        ASSERT_TRUE(shown(h) && box(h).title->textfield) << "box " << h << " never opened";
    }
    int titlecol(std::size_t h) { return box(h).title->textfield->get_col(); }
    // The middle of a box's panel, which grows from there as it opens.
    double centre(std::size_t h) { return box(h).backing->x + box(h).backing->get_width() * 0.5; }
    // A box can be in the list before it is created, so the two conditions tell a waiting box from
    // an open one.
    bool shown(std::size_t h) { return h < monster->textboxes.size() && box(h).created; }

    // Members are destroyed in reverse order, so the guard that refers to this clock goes before
    // the clock does. The same holds for capture and the sounds that read its lines.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<elements::templates::FighterTemplate> t =
        std::make_shared<elements::templates::FighterTemplate>();
    std::shared_ptr<Fighter> monster = std::make_shared<Fighter>();
    std::shared_ptr<Fighter> player = std::make_shared<Fighter>();
    testsupport::LogCapture capture;
    PlayedSounds sounds{capture.lines()};
};

TEST_F(FighterWordsTest, BoxesShowOneAfterAnotherUntilAllAreDismissed) {
    // A double bar parts two boxes and a single bar two lines, so this makes two boxes, of one and
    // two lines.
    monster->firstwords = "Hello there||A riddle|for you";
    frame();
    EXPECT_TRUE(monster->textboxes.empty()) << "nothing while the words are idle";
    // The question also selects the words: it answers false and sets the key, and the next frame
    // builds the boxes from it.
    EXPECT_FALSE(monster->firstwordscomplete());
    EXPECT_EQ(monster->firstwords_selected, "firstwords1");
    frame();
    ASSERT_EQ(monster->textboxes.size(), 2u);
    Fighter::registerclass();
    const dyn::Value byname = dyn::Reflect::get(dyn::Value::instance(monster), "textboxes");
    ASSERT_EQ(dyn::Reflect::get(byname, "length", dyn::Access::Host).toInt(), 2)
        << "scripts see the boxes";
    EXPECT_EQ(byname.asArray().at(1).instancePtr(), monster->textboxes[1]);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1)) << "the second waits for the first";
    EXPECT_EQ(box(0).contents.size(), 1u);
    // The right edge is 2000 + 300 = 2300, so a box 800 wide would have its centre at 1900. The
    // centre is compared because it holds still while the panel grows.
    EXPECT_NEAR(centre(0), 2300 - box(0).width * 0.5, 1) << "right-aligned at x + 300";
    dismiss(0);
    frame();
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(box(1).contents.size(), 2u) << "\"|\" splits the lines";
    // The state is 1 while boxes are still to be closed, 2 once the last is dismissed and 0 again
    // after the clean-up.
    EXPECT_EQ(monster->firstwordstate, 1);
    dismiss(1);
    EXPECT_EQ(monster->firstwordstate, 2) << "in the frame the last box closed";
    EXPECT_TRUE(monster->firstwordscomplete());
    EXPECT_EQ(voices(), Played{}) << "a plain monster's words play no voice";
    // In spite of its name this clears the first words too: boxes, state and selected key.
    monster->cleanuplastwords();
    EXPECT_TRUE(monster->textboxes.empty());
    EXPECT_EQ(monster->firstwordstate, 0);
    EXPECT_EQ(monster->firstwords_selected, "");
}

TEST_F(FighterWordsTest, LastWordsKeepTheirFirstKeyAndFinaleWordsComeFromTheGame) {
    monster->lastwords2 = "Two";
    monster->lastwords3 = "Three||and more";
    // The first call selects "lastwords2" and the second, with another key, leaves that alone. The
    // single box below proves it, as "lastwords3" would have made two.
    EXPECT_FALSE(monster->lastwordscomplete("lastwords2"));
    EXPECT_FALSE(monster->lastwordscomplete("lastwords3"));
    EXPECT_EQ(monster->lastwords_selected, "lastwords2");
    frame();
    ASSERT_EQ(monster->textboxes.size(), 1u);
    EXPECT_EQ(monster->textboxesaudio, std::vector<std::string>{"done"});
    dismiss(0);
    // Completion is reported for the words that were shown, even when asked with the key that was
    // not selected.
    EXPECT_TRUE(monster->lastwordscomplete("lastwords3"));
    EXPECT_EQ(voices(), Played{});

    // A selected key is kept until the clean-up, so the finale key could not take over without
    // this call.
    monster->cleanuplastwords();
    Game::state().selectedlastwords_text = "What|a show||Goodbye";
    monster->lastwordscomplete("lastwords_finale");
    frame();
    EXPECT_EQ(monster->textboxes.size(), 2u);
    EXPECT_EQ(box(0).contents.size(), 2u);
}

TEST_F(FighterWordsTest, TheFinalBossSpeaksWithHerOwnVoiceAndPortrait) {
    elements::ZizaRavaEnemy::state().active = true;
    monster->chatvoice = "chat_zizarava";
    monster->firstwords = "Welcome";
    monster->firstwordscomplete();
    frame();
    // The voice line plays in the frame that builds the first box, and its second part is the
    // mood.
    EXPECT_EQ(voices(), (Played{{"chat_zizarava_voice", "scary"}}));
    EXPECT_TRUE(box(0).showcharactericon);
    EXPECT_EQ(box(0).charactericon, "characters/misc/charicon_zizarava_1080");
    EXPECT_NEAR(centre(0), 1400 - box(0).width * 0.5, 1) << "900 further left";
}

TEST_F(FighterWordsTest, TheDialogueGivesThePlayerRepliesOnce) {
    elements::ZizaRavaEnemy::state().active = true;
    monster->chatvoice = "chat_zizarava";
    // The flag sits on the template, which the test shares with the monster, so the test can see
    // it being cleared at the end.
    t->introisdialogue = true;
    monster->firstwords = "Zero||One||Two||Three||Four||Five";
    monster->firstwordscomplete();
    for (std::size_t h = 0; h < 6; ++h) {
        open(h);
        // Boxes 1, 3 and 4 are the player's replies, while 0, 2 and 5 stay with the monster.
        const bool reply = h == 1 || h == 3 || h == 4;
        EXPECT_EQ(box(h).showcharactericon, true);
        if (reply) {
            EXPECT_EQ(box(h).voice, "chat_witch") << h;
            EXPECT_EQ(box(h).charactericon, "characters/witch/charicon_witch_1080");
            EXPECT_EQ(titlecol(h), 0xB496EC) << h;
        } else {
            EXPECT_EQ(box(h).voice, "chat_zizarava") << h;
        }
        dismiss(h);
    }
    // Each of the six boxes plays one line, in box order, and the mood changes with the place in
    // the dialogue.
    EXPECT_EQ(voices(), (Played{{"chat_zizarava_voice", "scary"},
                                {"chat_witch_voice", "determined"},
                                {"chat_zizarava_voice", "thinking"},
                                {"chat_witch_voice", "determined"},
                                {"chat_witch_voice", "personality"},
                                {"chat_zizarava_voice", "scary"}}));
    EXPECT_EQ(monster->firstwordstate, 2);
    EXPECT_FALSE(t->introisdialogue) << "the dialogue happens once";

    monster->cleanuplastwords();
    sounds.skip();
    // The same words run again with the flag now cleared, so box 1, a reply the first time, speaks
    // with the monster's voice.
    monster->firstwordscomplete();
    frame();
    EXPECT_EQ(box(1).created, false);
    dismiss(0);
    frame();
    EXPECT_EQ(box(1).voice, "chat_zizarava") << "the second time is plain";
}

TEST_F(FighterWordsTest, RepliesOfEachCharacter) {
    struct Case {
        const char* name;
        int col;
        const char* voice;
    };
    // The Witch is covered by the dialogue test above. The Bear borrows the Warrior's voice but
    // has a white title of its own.
    const Case cases[] = {
        {"Inventor", 0xFFE48D, "chat_inventor"},
        {"Jester", lumenkit::Col::multiplylightness(0xBE2633, 1.25), "chat_jester"},
        {"Robot", 0xDDDDDD, "chat_robot"},
        {"Thief", lumenkit::Col::multiplylightness(0x44891A, 1.25), "chat_thief"},
        {"Warrior", 0xB2DCEF, "chat_warrior"},
        {"Bear", 0xFFFFFF, "chat_warrior"}};
    monster->firstwords = "Zero||One";
    for (const Case& c : cases) {
        player->name = c.name;
        // The dialogue clears the flag when it runs, so each case sets it again, and the clean-up
        // lets the same words be selected anew.
        t->introisdialogue = true;
        monster->cleanuplastwords();
        monster->firstwordscomplete();
        frame();
        dismiss(0);
        open(1);
        EXPECT_EQ(box(1).voice, c.voice) << c.name;
        EXPECT_EQ(titlecol(1), c.col) << c.name;
    }
}

} // namespace
