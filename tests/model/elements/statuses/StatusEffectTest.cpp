/*
 * Checks how a status record is built from a type string, how its shown number and its text follow
 * its value, and how copying and removal work. The tests make records through StatusEffect::make
 * or through the fighter's addstatus and addjinx, then read the fields directly. The fixture
 * registers its player with Game before a test body runs. Some tests also write to the shared
 * state of Rules, MyLocale and Combat, which the records read or change while they are being made.
 */
#include "dyn/Dict.h"
#include "dyn/Reflect.h"
#include "game/locale/MyLocale.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Fighter;
using elements::StatusEffect;

class StatusRecord : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        player = hero("Warrior");
        Game::set_player(player);
    }
    FighterPtr player;
};

TEST_F(StatusRecord, PoisonTellsHowItChangesEachTurnUntilItsNumberChanges) {
    struct Case {
        std::int32_t delta;
        const char* line; // the last description line, or null for none extra
    };
    // The sign picks the wording and the amount is printed without it, so -1 reads "Reduced by 1".
    // A delta of 0 adds no line, which leaves a single entry.
    for (Case c : {Case{-1, "Reduced by 1 on each turn."}, Case{2, "Increases by 2 on each turn."},
                   Case{0, nullptr}}) {
        SCOPED_TRACE(c.delta);
        // This has to be set before make, because the description is already complete when make
        // returns.
        Rules::state().playerpoisondelta = c.delta;
        auto s = StatusEffect::make("Poison", 3, player);
        // The type was given as "Poison" and is stored in lower case.
        EXPECT_EQ(s->type, "poison");
        EXPECT_EQ(s->value, 3);
        EXPECT_EQ(s->get_displayvalue(), 3);
        ASSERT_FALSE(s->description.empty());
        EXPECT_EQ(s->description.front(), "Lose 3 health each turn; poison drops by 1.");
        if (c.line)
            EXPECT_EQ(s->description.back(), c.line);
        else
            EXPECT_EQ(s->description.size(), 1u);
        // 3 plus 2 gives 5, and the text is rebuilt as one line. The line about the change each
        // turn is gone, even for -1 and 2.
        s->add(2);
        EXPECT_EQ(s->value, 5);
        EXPECT_EQ(s->description,
                  std::vector<std::string>{"Lose 5 health each turn; poison drops by 1."});
    }
    // A monster's poison follows the monster's rule.
    Rules::state().enemypoisondelta = 1;
    // The player's delta is still 0 from the last case, so an extra line here can only come from
    // the enemy's rule.
    auto frog = Fighter::make("Frog");
    EXPECT_EQ(StatusEffect::make("poison", 1, frog)->description.back(),
              "Increases by 1 on each turn.");
    // The line is looked up as a template, so a translation places the amount.
    auto& words = MyLocale::state().dictionary;
    // The dictionary is shared state. Its key is the English line with {amount} unfilled, and the
    // number goes in after the lookup, so one entry serves every amount.
    words = std::make_shared<dyn::Dict>();
    words->set("Increases by {amount} on each turn.", dyn::Value("Her tur {amount} artar."));
    EXPECT_EQ(StatusEffect::make("poison", 1, frog)->description.back(), "Her tur 1 artar.");
    words = nullptr;
}

TEST_F(StatusRecord, AStatusThatDoesNotStackStartsAtOneAndKeepsTheLarger) {
    // The 5 asked for is ignored here, and the value starts at 1.
    auto s = StatusEffect::make("silence", 5, player);
    EXPECT_FALSE(s->stacks);
    EXPECT_EQ(s->value, 1);
    EXPECT_TRUE(s->remove_at_endturn);
    // Adding keeps the larger number and does not sum: 1 and 1 stay 1, then 1 and 4 give 4, not 5.
    s->add(1);
    EXPECT_EQ(s->value, 1);
    s->add(4);
    EXPECT_EQ(s->value, 4);
    EXPECT_EQ(s->get_displayvalue(), 4);
}

TEST_F(StatusRecord, TheDescriptionIsRebuiltOnlyWhenTheShownNumberChanges) {
    auto s = StatusEffect::make("shield", 2, player);
    EXPECT_EQ(s->description, std::vector<std::string>{"Block 2 damage."});
    // A marker text that a rebuild would overwrite. Setting the shown number to the 2 it already
    // has must leave it alone.
    s->description = {"kept"};
    s->set_displayvalue(2);
    EXPECT_EQ(s->description, std::vector<std::string>{"kept"});
    // By name, the shown number goes through its accessors.
    dyn::Reflect::set(dyn::Value::instance(s), "displayvalue", dyn::Value(7));
    EXPECT_EQ(s->get_displayvalue(), 7);
    EXPECT_EQ(s->description, std::vector<std::string>{"Block 7 damage."});
    EXPECT_EQ(dyn::Reflect::get(dyn::Value::instance(s), "displayvalue").toInt(), 7);
    // The shown number and the value are separate: 7 is displayed while the value stays 2.
    EXPECT_EQ(s->value, 2);
}

TEST_F(StatusRecord, AJinxCarriesItsNumberNameAndCountdownText) {
    // The pieces between the bars are type, name and text. Spaces in the name become underscores,
    // and the text gets the countdown in front, with "turn" for 1 and "turns" for 3.
    auto one = StatusEffect::make("jinx_2|Big Doom|Lose 5 health", 1, player);
    EXPECT_EQ(one->type, "jinx_2");
    EXPECT_TRUE(one->jinx);
    EXPECT_EQ(one->name, "Big_Doom");
    EXPECT_EQ(one->jinxname, "Big_Doom");
    EXPECT_EQ(one->symbol, "jinx");
    EXPECT_TRUE(one->stacks);
    EXPECT_EQ(one->statustemplate, nullptr);
    EXPECT_EQ(one->description, std::vector<std::string>{"In 1 turn[;] Lose 5 health."});
    auto three = StatusEffect::make("jinx_3|Doom|Lose 5 health", 3, player);
    EXPECT_EQ(three->description, std::vector<std::string>{"In 3 turns[;] Lose 5 health."});
    // Too few pieces leave the texts empty.
    auto bare = StatusEffect::make("jinx_4", 2, player);
    // The first piece alone is enough to make the record a jinx.
    EXPECT_TRUE(bare->jinx);
    EXPECT_EQ(bare->jinxname, "");
}

TEST_F(StatusRecord, ShortAndTinyTextsForTheStatusBar) {
    auto poison = StatusEffect::make("poison", 4, player);
    // The short form is symbol, name and number, and the tiny form drops the name. Silence shows
    // no number in either.
    EXPECT_EQ(poison->toshortString(), "[poison]Poisoned_4");
    EXPECT_EQ(poison->totinyString(), "[poison]4");
    auto silence = StatusEffect::make("silence", 1, player);
    EXPECT_EQ(silence->toshortString(), "[silence]Silenced");
    EXPECT_EQ(silence->totinyString(), "[silence]");
    auto mana = StatusEffect::make("mana", 3, player);
    EXPECT_TRUE(mana->invisible);
    EXPECT_EQ(mana->toshortString(), "");
    EXPECT_EQ(mana->totinyString(), "");
    // Without a table row: the capitalised type, no symbol.
    auto odd = StatusEffect::make("stash3", 2, player);
    EXPECT_EQ(odd->statustemplate, nullptr);
    EXPECT_EQ(odd->name, "Stash3");
    EXPECT_EQ(odd->toshortString(), "Stash3");
    EXPECT_TRUE(odd->description.empty());
    EXPECT_EQ(odd->value, 2);
}

TEST_F(StatusRecord, SpecialTypesOnCreation) {
    // Renamed before the vampire status is made, since its text is fixed by the time make returns.
    player->name = "Bear";
    auto frog = Fighter::make("Frog");
    auto vampire = StatusEffect::make("vampire", 1, frog);
    EXPECT_EQ(vampire->description,
              (std::vector<std::string>{"Can only be killed with a wooden stake[;]",
                                        "or your bear hands."}));
    states::Combat::state().infinitecounter = 9;
    auto infinite = StatusEffect::make("infinite", 1, frog);
    EXPECT_EQ(states::Combat::state().infinitecounter, 0);
    // Set back to 9 because make has already zeroed it; otherwise the check after clone would pass
    // without clone doing anything.
    states::Combat::state().infinitecounter = 9;
    infinite->clone();
    EXPECT_EQ(states::Combat::state().infinitecounter, 0);
}

TEST_F(StatusRecord, ACloneIsASeparateCopyAndAJinxKeepsWhatItWillDo) {
    player->addstatus("poison", 3);
    auto s = player->status.back();
    // The shown 2 now differs from the value 3, so the checks below can tell that the clone takes
    // over both numbers.
    s->set_displayvalue(2);
    s->selfinflicted = true;
    auto c = s->clone();
    EXPECT_NE(c, s);
    EXPECT_EQ(c->value, 3);
    EXPECT_EQ(c->get_displayvalue(), 2);
    EXPECT_TRUE(c->selfinflicted);
    EXPECT_EQ(c->description, s->description);
    // A record holds its fighter weakly, hence the lock; the clone points to the same fighter.
    EXPECT_EQ(c->fighter.lock(), player);
    player->addjinx("Doom", "Lose 5", "Lose 5 health", "attackself(5);", {}, 2);
    auto j = player->status.back()->clone();
    EXPECT_TRUE(j->jinx);
    EXPECT_EQ(j->jinxscript, "attackself(5);");
    EXPECT_EQ(j->jinxcarddescription, "Lose 5 health");
    // Taking it off at once goes through its fighter.
    s->removenow();
    EXPECT_FALSE(player->hasstatus("poison"));
    StatusEffect::make("poison", 1)->removenow(); // no fighter: nothing
}

} // namespace
