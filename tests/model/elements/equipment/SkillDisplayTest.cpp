/*
 * Draws one skill on a card inside a test frame, clicks its button with a simulated pointer and
 * checks what follows. The fixture sets up the fight state, two fighters, a card and a skill. The
 * tests then go through show, which draws one frame, and click, which needs two of them. A click
 * shows its effect in three places: the card's skillsavailable list, the monster's hit points and
 * which of the skill's buttons is created. The last test reaches the same skill through
 * reflection, as scripts do.
 */
#include "support/game/UiFixture.h"

#include <array>

#include "displayobjects/reflection/WidgetReflection.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Reflect.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "states/fight/Combat.h"

namespace {

using elements::Equipment;
using elements::Skill;

// A card at (1000, 500) with one skill 300 below its top: the button's box is
// (1093, 800) to (1721, 952) in logical units. A player and a monster of 20 hit points each
// take what the scripts do.
class SkillDisplayTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A click is acted on only in this phase, so each test starts in it and the ones about
        // other phases change it.
        states::Combat::state().state = "playerturn:allocatedice";
        lumenkit::Core::state().delta = 1.0 / 60; // what the buttons' cooldown counts
        elements::Fighter::registerclass();
        for (auto* f : {&player, &monster}) {
            *f = std::make_shared<elements::Fighter>();
            (*f)->hp = (*f)->maxhp = 20;
        }
        player->isplayer = true;
        Game::set_player(player);
        Game::set_monster(monster);
        card = std::make_shared<Equipment>();
        card->x = 1000;
        card->y = 500;
        card->equipmentcol = 3;
        // One entry for the one skill, which show draws with index 0. A click turns the entry
        // false.
        card->skillsavailable = {true};
        skill = std::make_shared<Skill>();
        skill->create("Boost", {"Roll again"}, "attack(1);", "boostsound", "");
        skill->ypos = 300;
    }
    void TearDown() override {
        skill.reset();
        card.reset();
        // The game's state still points at these fighters, so both pointers are cleared before the
        // base fixture is torn down.
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        UiFixture::TearDown();
    }
    // Tests give logical units and the pointer takes half of them: (1200, 850) is sent as (600,
    // 425).
    static void at(double x, double y) { pointer(x / 2, y / 2); }
    // A frame with the skill drawn; whether it took a click.
    bool show(bool onequipment = false, bool reportonly = false, bool silenced = false) {
        // The lambda writes to this variable by reference while frame runs it, so the result is
        // ready once frame returns.
        bool taken = false;
        frame([&] {
            taken = onequipment ? skill->display_onequipment(card, 0, true, reportonly, silenced)
                                : skill->display(card, 0, true, silenced);
        });
        return taken;
    }
    // A click on the button: hover, press, release.
    bool click(bool onequipment = false, bool reportonly = false) {
        // The point lies inside the button's box, 1093 to 1721 across and 800 to 952 down. The
        // first frame lets the button see the pointer over it, and the second sees the press and
        // gives the result. No frame is drawn after the release, so the next show is the first to
        // see it.
        at(1200, 850);
        show(onequipment, reportonly);
        button(2);
        const bool taken = show(onequipment, reportonly);
        button(0);
        return taken;
    }
    std::shared_ptr<Equipment> card;
    std::shared_ptr<Skill> skill;
    std::shared_ptr<elements::Fighter> player, monster;
};

TEST_F(SkillDisplayTest, AClickInTheDicePhaseRunsTheSkillOnceAndGreysItsButton) {
    show();
    ASSERT_TRUE(skill->skillbutton);
    // The card's x of 1000 plus 396 to its middle, less 303 for half the button, gives 1093. The y
    // is the card's 500 plus the skill's ypos of 300.
    EXPECT_EQ(skill->skillbutton->x, 1093) << "centred on the card";
    EXPECT_EQ(skill->skillbutton->y, 800);
    EXPECT_EQ(skill->skillbutton->col, 3);
    EXPECT_FALSE(skill->unavailable->created);
    EXPECT_TRUE(click());
    EXPECT_EQ(monster->hp, 19) << "the skill's script ran";
    EXPECT_FALSE(card->skillsavailable[0]);
    EXPECT_FALSE(skill->skillbutton->created) << "the pressable button is taken away";
    // The click's own frame only takes the old button away. The grey one appears with the next
    // frame drawn.
    show();
    EXPECT_TRUE(skill->unavailable->created);
    EXPECT_FALSE(click()) << "used up until the card recharges it";
    EXPECT_EQ(monster->hp, 19);
}

TEST_F(SkillDisplayTest, ClicksOutsideTheDicePhaseAreIgnoredAndABlockedFightOnlyMarksTheSkill) {
    // Outside the dice phase the click is refused outright: it returns false and the skill stays
    // available.
    states::Combat::state().state = "monsterturn:startturn";
    EXPECT_FALSE(click());
    EXPECT_TRUE(card->skillsavailable[0]);
    // Thirty frames of 1/60 s let half a second pass, so that the second click is not swallowed
    // because of the first.
    for (int i = 0; i < 30; ++i) show(); // the button's cooldown
    states::Combat::state().state = "playerturn:allocatedice";
    // With further actions prevented the click still counts and uses up the skill, but the script
    // does not run, so the monster keeps its 20 hit points.
    states::Combat::state().preventfurtheractions = true;
    EXPECT_TRUE(click());
    EXPECT_FALSE(card->skillsavailable[0]);
    EXPECT_EQ(monster->hp, 20);
}

TEST_F(SkillDisplayTest, SilencedAndUnavailableSkillsShowTheirOwnButtons) {
    show(false, false, true);
    EXPECT_TRUE(skill->silencedbutton->created);
    EXPECT_EQ(skill->silencedbutton->txt, "silenced");
    EXPECT_FALSE(skill->skillbutton->created);
    card->skillsavailable.clear(); // an index past the list counts as used
    show();
    EXPECT_FALSE(skill->silencedbutton->created);
    EXPECT_TRUE(skill->unavailable->created);
    EXPECT_EQ(skill->unavailable->txt, "Boost");
    skill->remove();
    EXPECT_FALSE(skill->unavailable->created);
}

TEST_F(SkillDisplayTest, AnExtraLineLiftsTheButtonAndPrintsUnderIt) {
    skill->extraline = "Once a turn";
    show();
    // The extra line moves the button from 800 up to 776, while the print below is placed from the
    // unlifted 800 and so lands at 968.
    EXPECT_EQ(skill->skillbutton->y, 800 - 24);
    ASSERT_TRUE(skill->extralinefield);
    // 1093 + 303 is 1396, the middle of the button and of the card.
    EXPECT_EQ(skill->extralinefield->get_x(), 1093 + 303);
    EXPECT_EQ(skill->extralinefield->get_y(), 800 + 168);
    skill->extraline.clear();
    show();
    // The print object is kept when the line goes away; only its text field is detached.
    EXPECT_FALSE(skill->extralinefield->textfield->attached);
}

TEST_F(SkillDisplayTest, OnACardTheClickRunsTheMarkedPartOfItsScriptOrOnlyReports) {
    // The dollar signs mark the part that belongs to the skill. Here it is attack(2), so the
    // monster falls from 20 to 18; the skill's own attack(1) would have left 19.
    card->script = "attack(d); $attack(2);$ shake();";
    EXPECT_TRUE(click(true, true)) << "a click that only reports";
    EXPECT_TRUE(card->skillsavailable[0]);
    EXPECT_EQ(monster->hp, 20);
    for (int i = 0; i < 30; ++i) show(true);
    // Set by hand before the click, so that the last check can tell that the click cleared it.
    card->preventdefault = true;
    EXPECT_TRUE(click(true));
    EXPECT_FALSE(card->skillsavailable[0]);
    EXPECT_EQ(monster->hp, 18) << "the marked part ran, and not the skill's own script";
    EXPECT_FALSE(card->preventdefault) << "the marked part kept the card from firing, once";
}

TEST_F(SkillDisplayTest, ItsButtonsAndPrintsAnswerByNameAndKeepToTheirClasses) {
    displayobjects::registerclasses(); // as the program's start does
    Skill::reflection();
    show();
    // The value wraps the shared skill itself, so what is set through it shows up in skill and the
    // other way round.
    const dyn::Value v = dyn::Value::instance(skill);
    for (const char* button : {"unavailable", "skillbutton", "silencedbutton"}) {
        const dyn::Value b = dyn::Reflect::get(v, button);
        ASSERT_TRUE(b.isInstance()) << button;
        EXPECT_TRUE(dyn::Reflect::isInstanceOf(b, &displayobjects::Button::reflection())) << button;
    }
    for (const char* print : {"headertextfield", "extralinefield"})
        EXPECT_TRUE(dyn::Reflect::isInstanceOf(dyn::Reflect::get(v, print),
                                               &displayobjects::Print::reflection()))
            << print;
    EXPECT_EQ(dyn::Reflect::get(dyn::Reflect::get(v, "skillbutton"), "y").toFloat(), 800);
    // Left out by name, the colour is the card's own, as from code.
    const std::array<dyn::Value, 4> args{dyn::Value::instance(card), dyn::Value(0),
                                         dyn::Value(true), dyn::Value(false)};
    // The arguments are the card, the index and two flags. The colour that could follow is left
    // out, and the button takes the card's equipmentcol of 3.
    frame([&] { dyn::Reflect::callMethod(v, "display", args); });
    EXPECT_EQ(skill->skillbutton->col, 3);
    // A print is no button: the field stores null, and the next frame builds a new button.
    dyn::Reflect::set(v, "skillbutton", dyn::Reflect::get(v, "extralinefield"));
    EXPECT_TRUE(dyn::Reflect::get(v, "skillbutton").isNull());
    show();
    ASSERT_TRUE(skill->skillbutton);
    EXPECT_EQ(skill->skillbutton->y, 800);
    // A script's own button is drawn in place of the skill's.
    auto mine = std::make_shared<displayobjects::Button>();
    dyn::Reflect::set(v, "skillbutton", dyn::Value::instance(mine));
    show();
    EXPECT_TRUE(mine->created);
}

} // namespace
