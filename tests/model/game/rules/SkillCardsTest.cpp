/*
 * Draws the special skill cards on the UI layer, clicks them at stage coordinates and judges them
 * by the texts shown, the button positions and what changes on player, monster and card. SetUp
 * puts a fight into its dice phase, special() builds a card in it, addskill() hangs skills on the
 * card and click() plays a whole press. Gadgets pay out in dice, so given() tells whether a click
 * took effect. Rules, party and spellbook are shared state, which a test sets before the draw that
 * reads it.
 */
#include "support/game/UiFixture.h"

#include <algorithm>

#include "displayobjects/cards/CardTitle.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "elements/special/Monstermode.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "kit/tween/Tweens.h"
#include "states/fight/Combat.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "support/game/ShippedGame.h"
#include "game/state/StageSize.h"

namespace {

using elements::Equipment;
using elements::Skill;
using Card = std::shared_ptr<Equipment>;

// The shipped tables on the UI layer, a player in its dice phase and cards drawn each frame
// at (1000, 200); the pointer is placed in logical units.
class SkillCardsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadshippedgame(3);
        elements::Fighter::registerclass();
        states::Combat::state().reset();
        elements::Monstermode::state().reset();
        states::Combat::state().state = "playerturn:allocatedice";
        states::Combat::state().combatmode = true;
        lumenkit::Core::state().delta = 1.0 / 60;
        player = std::make_shared<elements::Fighter>();
        player->hp = player->maxhp = 20;
        player->isplayer = true;
        player->dicepool.push_back(std::make_shared<elements::Dice>()); // gadgets ask for one
        Game::set_player(player);
        monster = std::make_shared<elements::Fighter>();
        monster->hp = monster->maxhp = 20;
        Game::set_monster(monster);
    }
    // Fighters and tweens sit in shared state that outlasts the test object; dropping them here
    // keeps a tween from running on into the next test.
    void TearDown() override {
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        kit::tween::Tweens::shared().clear();
        UiFixture::TearDown();
    }
    // The fixed place (1000, 200) is what the click points in the tests are worked out from: a
    // button at ypos 156 stands at stage y 356, so a click at y 400 lands 44 below its top.
    static Card special(const std::string& name, const std::string& kind) {
        auto c = Equipment::make(name);
        c->skillcard = kind;
        c->skillcard_special = true;
        c->x = 1000;
        c->y = 200;
        return c;
    }
    // Three parallel lists share one index, so a skill needs an entry in each; the new one starts
    // available and not marked as temporary.
    static void addskill(const Card& c, const std::string& name) {
        c->skills->push_back(dyn::Value::instance(std::make_shared<Skill>(name, 0)));
        c->skillsavailable.push_back(true);
        c->skills_temporarythisfight.push_back(false);
    }
    // Tests give points in the units of the card's x and y, and the pointer takes half of them:
    // (1300, 400) becomes (650, 200).
    static void at(double x, double y) { pointer(x / 2, y / 2); }
    // Hover (long enough for a button's guard against repeated clicks), press and release
    // over a point while the card is drawn.
    void click(const Card& c, double x, double y) {
        at(x, y);
        for (int i = 0; i < 20; ++i) frame([&] { c->draw(); });
        // A frame is drawn between press and release so that the card's button sees the pointer go
        // down and then up; without it there would be no change to notice.
        button(2);
        frame([&] { c->draw(); });
        button(0);
        frame([&] { c->draw(); });
    }
    // The dice the player holds beyond the one of the fixture: what gadgets give.
    std::size_t given() const { return player->dicepool.size() - 1; }
    // A pooled print, the card's title or the switch card's party line shows the text.
    static bool said(const std::string& text, const Card& card = nullptr) {
        bool found = false;
        const auto check = [&](const displayobjects::Print* p) {
            if (p && p->textfield && p->textfield->get_text() == text) found = true;
        };
        Art::state().textfieldmap.each([&](displayobjects::Print& p) { check(&p); });
        check(elements::Monstermode::state().switchfighterstext.get());
        if (card) {
            const auto& title = displayobjects::EquipmentPanel::of(*card).titletext;
            if (title && displayobjects::CardTitle::unmarked(title->get_text()) == text)
                found = true;
        }
        return found;
    }
    std::shared_ptr<elements::Fighter> player, monster;
};

// Follows the wear to its end: three uses go to 2, 1 and 0 over three clicks. At 0 the skill's
// place in the list is taken by Broken Gadget, which keeps the same ypos and is not available.
TEST_F(SkillCardsTest, TheInventorsGadgetsSitUnderTheirTitleAndRustBreaksThem) {
    auto c = special("Inventor Gadgets", "inventor");
    addskill(c, "Spring Coil");
    Rules::state()._inventor_gadgets = 2; // one gadget short: one button
    Rules::state().inventor_equipmentrust = 3;
    c->totalusesremaining = 3;
    frame([&] { c->draw(); });
    // Still refers to the first skill after the broken one has taken its index, so the last check
    // can look at the old unavailable button.
    auto gadget = c->getskill(0);
    EXPECT_EQ(gadget->ypos, 156);
    ASSERT_TRUE(gadget->skillbutton);
    EXPECT_EQ(gadget->skillbutton->y, 356);
    EXPECT_EQ(c->equipmentcol, 5);
    EXPECT_TRUE(said("Current Gadgets"));
    for (int use = 1; use <= 3; ++use) {
        c->skillsavailable[0] = true; // each turn's recharge
        click(c, 1300, 400);
        EXPECT_EQ(given(), static_cast<std::size_t>(use));
        EXPECT_EQ(c->totalusesremaining, 3 - use);
    }
    EXPECT_EQ(c->getskill(0)->name, "Broken Gadget");
    EXPECT_EQ(c->getskill(0)->ypos, 156);
    EXPECT_FALSE(c->skillsavailable[0]);
    EXPECT_FALSE(c->animation.empty()) << "the card flashes as its gadget breaks";
    EXPECT_FALSE(gadget->unavailable->created) << "the worn-out button left the screen";
}

TEST_F(SkillCardsTest, WithoutRustAGadgetNeverWearsAndAFlashingCardTakesNoClick) {
    auto c = special("Inventor Gadgets", "inventor");
    addskill(c, "Magnet");
    c->totalusesremaining = 2;
    click(c, 1300, 400);
    EXPECT_EQ(given(), 1u);
    EXPECT_EQ(c->totalusesremaining, 2);
    EXPECT_TRUE(said("Current Gadget"));
    // Recharged first, so that the missing second die is down to the flash and not to a spent
    // skill.
    c->skillsavailable[0] = true;
    c->flashtime = 10;
    c->shakex = c->shakey = 0;
    click(c, 1300, 400);
    EXPECT_EQ(given(), 1u);
    EXPECT_EQ(c->equipmentcol, 10);
}

// With the instructions flag set, the card draws two rows and the hint; with it cleared, six rows.
// Rows begin 264 below the card's top, so for a card at 200 the first stands at 464 and the sixth
// at 464 + 5 * 124 = 1084.
TEST_F(SkillCardsTest, TheWitchsCardShowsTwoSpellsAndAHintUntilHerFirstSpell) {
    elements::Spellbook::reset();
    auto c = special("Witch Spellbook", "witch");
    const auto& spells = elements::Spellbook::state().spells;
    // The rows drawn this frame: a drawn row's flash decays.
    const auto drawn = [&] {
        std::vector<double> rows;
        // Each row is given a full flash before the frame, and one that has dropped below 1
        // afterwards was drawn. The background sprite alone would not tell, since a row skipped
        // now can still have one from an earlier frame.
        for (const auto& s : spells) s->flash = 1;
        frame([&] { c->draw(); });
        for (const auto& s : spells)
            if (s->flash < 1) rows.push_back(s->img_spellbackground->y);
        return rows;
    };
    EXPECT_EQ(drawn(), (std::vector<double>{464, 588})) << "rows 124 apart, below the enemy's feet";
    EXPECT_TRUE(said("Place dice anywhere"));
    EXPECT_TRUE(said("create equipment"));
    elements::SpellbookPublic::state().showspellbookinstructions = false;
    const auto all = drawn();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all.back(), 1084);
    EXPECT_DOUBLE_EQ(spells[5]->img_spellbackground->x, 1054);
    EXPECT_EQ(c->equipmentcol, 0);
    c->flashtime = 10;
    EXPECT_TRUE(drawn().empty()) << "a flashing spellbook shows only its panel";
    EXPECT_EQ(c->equipmentcol, 10);
    elements::Spellbook::reset();
}

// The card takes its name from currentmonster while it is built, so the party is set before
// special() is called. The party line counts the entries of cardlist, the current fighter
// included; a single entry gets a wording of its own.
TEST_F(SkillCardsTest, TheSwitchCardStandsForTheMemberAndSwitchesOnceATurn) {
    auto& party = elements::Monstermode::state();
    party.currentmonster = "Witch";
    party.maxswitches = 1;
    for (const char* member : {"The Witch", "Frog", "Yeti", "Slime"})
        party.cardlist.push_back(elements::Monstermodecard::make(member));
    auto c = special("Switch Fighter", "switchfighter");
    EXPECT_EQ(c->name, "Witch");
    auto button = c->getskill(0);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name, "Switch Fighter");
    EXPECT_EQ(button->requirement, "monstermodeonceperturn");
    EXPECT_EQ(button->description, "Bring in another fighter.");
    EXPECT_EQ(button->ypos, c->height - 330 - 4)
        << "the switch card's button stands low, under its member's figure";
    frame([&] { c->draw(); });
    EXPECT_TRUE(said("4 fighters remaining"));
    EXPECT_TRUE(said("Witch", c)) << "the title";
    ASSERT_TRUE(button->skillbutton && button->skillbutton->created);
    // One switch against a maxswitches of 1 uses up the turn; the next draw writes the reason and
    // puts up the unavailable button.
    party.switchesthisturn = 1;
    frame([&] { c->draw(); });
    EXPECT_EQ(button->reason, "you can only switch once per turn");
    EXPECT_TRUE(button->unavailable->created);
    party.cardlist.resize(1);
    frame([&] { c->draw(); });
    EXPECT_TRUE(said("Last fighter"));
}

// In the lower row of a full board a count drawn under the card covered the hero's name, bar
// and dice: it stays in the card's foot, under the button.
TEST_F(SkillCardsTest, TheSwitchCardsPartyCountStaysInsideTheCardUnderItsButton) {
    auto& party = elements::Monstermode::state();
    party.currentmonster = "Warrior";
    for (const char* member : {"Warrior", "Thief"})
        party.cardlist.push_back(elements::Monstermodecard::make(member));
    auto c = special("Switch Fighter", "switchfighter");
    c->y = StageSize::current().heightmid + 2; // the lower row's place
    frame([&] { c->draw(); });
    ASSERT_TRUE(party.switchfightersbacking);
    auto& back = *party.switchfightersbacking;
    EXPECT_GE(back.x, c->x);
    EXPECT_LE(back.x + back.get_width(), c->x + c->width);
    // ypos is measured from the card's top and the backing's y from the stage's, so the card's y
    // is added before comparing.
    EXPECT_GT(back.y, c->y + c->getskill(0)->ypos) << "under the button";
    EXPECT_LE(back.y + back.get_height(), c->y + c->height) << "not below the card";
    EXPECT_TRUE(said("2 fighters remaining"));
}

TEST_F(SkillCardsTest, ABackupCardsButtonFiresTheCardAndOnlyReportsOutsideAFight) {
    auto c = Equipment::make("Spare Parts");
    c->x = 1000;
    c->y = 200;
    auto button = c->getskill(0);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name, "Spare Parts");
    EXPECT_EQ(button->ypos, c->height - 330);
    EXPECT_EQ(c->skillsavailable, std::vector<bool>{true});
    states::Combat::state().combatmode = false;
    const double bx = 1000 + c->width / 2.0, by = 200 + button->ypos + 60;
    click(c, bx, by);
    EXPECT_TRUE(c->skillsavailable[0]) << "outside a fight a click only reports";
    states::Combat::state().combatmode = true;
    states::Combat::addcommand("playerturn", "allocatedice"); // cards fire while dice are placed
    click(c, bx, by);
    EXPECT_FALSE(c->skillsavailable[0]);
    EXPECT_TRUE(c->playinganimation) << "the card fires: its free slot needs no die";
    Game::ui().hideskills = true;
    // Taken off before the draw, so the checks below show whether drawing with hidden skills puts
    // a button back.
    button->remove();
    frame([&] { c->draw(); });
    EXPECT_FALSE(button->skillbutton->created) << "hidden skills draw no button";
    EXPECT_FALSE(button->unavailable->created);
    Game::ui().hideskills = false;
}

// The dice gained by the first press are counted rather than assumed, and the second press, at the
// same spot but with preventfurtheractions set, must leave that count alone.
TEST_F(SkillCardsTest, CalculateRollsOncePerPressButNotAfterTheFightIsDecided) {
    auto c = special("Robot Calculate", "robot_calculate");
    c->height = 1080;
    player->roll_target = 9;
    const double middle = 1000 + 45 + static_cast<int>((c->width - 28) * 0.5);
    click(c, middle, 200 + 1080 - 150 + 60);
    const std::size_t rolled = given();
    EXPECT_GE(rolled, 1u) << "Robot Roll gives a die";
    EXPECT_GT(player->roll_total, 0) << "and counts it";
    states::Combat::state().preventfurtheractions = true;
    click(c, middle, 200 + 1080 - 150 + 60);
    EXPECT_EQ(given(), rolled) << "the fight is decided";
}

// roll_jackpotbonus holds the picks left: 2 at first, 1 after the first click. The second pick
// also closes the reward not chosen, so Lucky Shot becomes unavailable without a click and the
// card leaves.
TEST_F(SkillCardsTest, JackpotRewardsAreButtonsAndTheLastOneSendsTheCardAway) {
    auto c = special("Robot Calculate", "robot_calculate");
    for (const char* reward : {"One More Roll", "Regenerate", "Lucky Shot"}) addskill(c, reward);
    player->roll_jackpot = 2;
    player->roll_jackpotbonus = 2;
    player->roll_target = 3;
    frame([&] { c->draw(); });
    EXPECT_EQ(c->getskill(2)->ypos, 762);
    EXPECT_EQ(c->getskill(0)->skillbutton->col, 4);
    click(c, 1300, 200 + 162 + 60);
    EXPECT_EQ(player->roll_total, 3) << "one more roll counts up to the target";
    EXPECT_EQ(player->roll_jackpotbonus, 1);
    EXPECT_EQ(c->skillsavailable, (std::vector<bool>{false, true, true}));
    click(c, 1300, 200 + 462 + 60);
    EXPECT_EQ(monster->hp, 17) << "regenerate drains the monster";
    EXPECT_EQ(c->skillsavailable, (std::vector<bool>{false, false, false}));
    // A tween moves the card, so the clock has to advance and the tweens be updated; 40 frames are
    // enough for it to arrive.
    for (int i = 0; i < 40; ++i) {
        clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
    }
    EXPECT_EQ(c->y, StageSize::current().height + 5) << "the second reward drops it off the bottom";
}

} // namespace
