/*
 * Checks how a skill is built, when it may be used and what using it costs, mostly without drawing
 * anything. A skill comes either from a template found by name or from create, which fills an
 * existing one. After that passrequirement decides whether it can be used and leaves the refusal
 * in reason, and execute runs the script and takes the cost. The last tests cover the card that
 * holds skills and the fields that scripts see.
 */
#include "support/game/CardFixture.h"

#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "elements/equipment/Skill.h"
#include "game/ui/ExtendedGui.h"

namespace {

using elements::Skill;

// The GUI's button metrics as the game's start-up leaves them.
class SkillTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        // Half of this width, 303, is what the test of the button's box counts from the card's
        // middle.
        ExtendedGui::state().buttonwidth = 606;
        ExtendedGui::state().buttonheight = 163;
    }
};

TEST_F(SkillTest, MadeFromItsItemTemplateWhateverTheCase) {
    Skill s("SECOND WIND", 40);
    EXPECT_EQ(s.name, "Second Wind");
    EXPECT_EQ(s.type, "second wind");
    EXPECT_EQ(s.requirement, "dice");
    EXPECT_EQ(s.requirementcost, 3);
    EXPECT_EQ(s.ypos, 40);
    EXPECT_EQ(s.previousdescription, s.description);
    // A skill made without a name looks nothing up: its name is empty and its requirement is null.
    Skill empty;
    EXPECT_EQ(empty.name, "");
    EXPECT_FALSE(empty.requirement);
    try {
        Skill("no such move", 0);
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Error: We tried to create a skill named \"No such move\", but this isn't "
                     "defined anywhere.");
    }
}

TEST_F(SkillTest, CreateKeepsTwoLinesAndSwitchingNeedsAParty) {
    Skill s;
    // The first line becomes the description and the second the extra line; a third is lost. No
    // requirement is passed in, yet create sets one for this skill.
    s.create("Switch Fighter", {"Swap.", "Once a turn.", "dropped"}, "swap();", "", "");
    EXPECT_EQ(s.description, "Swap.");
    EXPECT_EQ(s.extraline, "Once a turn.");
    EXPECT_EQ(s.requirement, "monstermodeonceperturn");
    EXPECT_FALSE(s.passrequirement(player, monster));
    EXPECT_EQ(s.reason, "you can only switch once per turn");
    // Calling create again on the same skill must leave nothing behind: the extra line is emptied
    // and the switching requirement no longer blocks it.
    s.create("Hop", {"Hop."}, "", "", "");
    EXPECT_EQ(s.extraline, "");
    EXPECT_TRUE(s.passrequirement(player, monster));
}

TEST_F(SkillTest, AHealthCostNeedsMoreThanItTakesAndIsPaidOnUse) {
    Skill s;
    s.create("Blood Magic", {"Hurt."}, "attack(5);", "magic_cast", "");
    s.cost = std::make_shared<elements::Cost>("health", 3);
    // Health equal to the cost is refused, since paying would leave 0. With 4 the skill passes and
    // the user ends on 4 - 3 = 1.
    player->hp = 3;
    EXPECT_FALSE(s.passrequirement(player, monster));
    EXPECT_EQ(s.reason, "you need at least 3 health");
    player->hp = 4;
    EXPECT_TRUE(s.passrequirement(player, monster));
    s.execute(player, monster);
    EXPECT_EQ(monster->hp, 15);
    EXPECT_EQ(player->hp, 1) << "the cost pierces the user";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"magic_cast"}));
    // Without a user there is no health to compare, and the requirement passes.
    EXPECT_TRUE(s.passrequirement(nullptr, monster));
}

TEST_F(SkillTest, RequirementsOnDiceRoomAndUnknownWords) {
    Skill s;
    s.create("Any", {"x"}, "", "", "");
    s.requirement = "dice";
    EXPECT_FALSE(s.passrequirement(monster, player));
    EXPECT_EQ(s.reason, "you need at least 1 available dice");
    player->dicepool.push_back(die(3));
    EXPECT_TRUE(s.passrequirement(monster, player)); // the player's dice count, not the user's
    s.requirement = "spacetosteal";
    // No slot and too few slots are told apart: 0 left gives the first reason, 1 left the second.
    player->equipmentslotsleft = 0;
    EXPECT_FALSE(s.passrequirement(player, monster));
    EXPECT_EQ(s.reason, "you don't have any room for more equipment");
    player->equipmentslotsleft = 1;
    EXPECT_FALSE(s.passrequirement(player, monster));
    EXPECT_EQ(s.reason, "you don't have enough room to steal enemy equipment");
    s.requirement = "mana";
    // Cleared first because an unknown requirement refuses without writing a reason; the text from
    // the check before would otherwise still be there.
    s.reason.reset();
    EXPECT_FALSE(s.passrequirement(player, monster));
    EXPECT_FALSE(s.reason);
}

TEST_F(SkillTest, ACardRechargesItsSkillsAndTheButtonSitsOnTheCard) {
    auto c = card("Rusty Sword");
    auto s = std::make_shared<Skill>("Second Wind", 300);
    c->skills->push_back(dyn::Value::instance(s));
    // Refills the list with one true entry for the one skill pushed above.
    c->resetskillsfornewturn();
    EXPECT_EQ(c->skillsavailable, std::vector<bool>{true});
    c->x = 100;
    // The left edge is 100 + 396 - 303 = 193, which still counts as inside; 192 is outside.
    EXPECT_TRUE(s->inbox(100 + 396 - 303, 300, c));
    EXPECT_FALSE(s->inbox(100 + 396 - 304, 300, c));
    dyn::Value v = dyn::Reflect::create("elements.Skill", {{dyn::Value("Heist"), dyn::Value(0)}});
    EXPECT_EQ(dyn::Reflect::get(v, "name").toString(), "Heist");
    dyn::Value cost = dyn::Reflect::create("elements.Cost");
    EXPECT_TRUE(dyn::Reflect::get(cost, "type").isNull());
    EXPECT_EQ(dyn::Reflect::get(cost, "amount").toInt(), 0);
}

// The view registers the widgets' fields, in their old place ahead of the skill's own.
TEST_F(SkillTest, ItsButtonsAndPrintsAreTheFirstFieldsScriptsRead) {
    const std::vector<std::string> fields = Skill::reflection().instanceFields();
    // Stops the test here if the list is short, since the next check reads six entries from its
    // start.
    ASSERT_GE(fields.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 6),
              (std::vector<std::string>{"unavailable", "skillbutton", "silencedbutton",
                                        "headertextfield", "extralinefield", "name"}));
    dyn::Value v = dyn::Reflect::create("elements.Skill", {{dyn::Value("Heist"), dyn::Value(0)}});
    for (const char* widget : {"unavailable", "skillbutton", "extralinefield"})
        EXPECT_TRUE(dyn::Reflect::get(v, widget).isInstance()) << widget << " made with it";
}

} // namespace
