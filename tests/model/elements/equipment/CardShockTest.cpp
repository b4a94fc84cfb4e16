/*
 * Plays status animations on cards and checks the shock fields they set: slot kind, setting,
 * colour, title and text. animate() starts the change and frames() has to run it before the fields
 * are read. The outcome also depends on state outside the card, namely the shock rule in Rules,
 * the player's statuses and a card the player has stolen.
 */
#include "support/game/CardFixture.h"

#include <string>


namespace {

using elements::DiceSlotType;

// A status landing on a card: its animation changes the card's second slot set.
class CardShock : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        // The template has one NORMAL slot, so another kind in shockedtype comes from the status
        // or the rule.
        addtemplate("Shockable", {DiceSlotType::NORMAL});
    }
};

TEST_F(CardShock, EachStatusShocksTheCardWithItsOwnSlotsColourAndText) {
    const struct {
        const char* status;
        const char* rule;
        DiceSlotType kind;
        // The setting agrees with the text: 1 where one dice releases the card, 2 where silence
        // asks for two.
        int setting, colour;
        bool title;
        const char* text;
    } cases[] = {
        {"shock", "", DiceSlotType::NORMAL, 1, 10, true, "Place a dice|to release shock"},
        {"shock", "EVEN", DiceSlotType::EVEN, 1, 10, true, "Place a dice|to release shock"},
        {"alternate_shock", "", DiceSlotType::SKILL, 1, 10, true, ""},
        {"silence", "", DiceSlotType::NORMAL, 2, 10, false, "Place two dice|to break silence"},
    };
    for (const auto& c : cases) {
        Rules::state().shocktype = c.rule;
        // The local variable hides the fixture's card() within its own initialiser, so this-> is
        // required.
        auto card = this->card("Shockable");
        card->animate(c.status);
        frames(30, {card});
        SCOPED_TRACE(std::string(c.status) + " " + c.rule);
        EXPECT_EQ(card->shockedtype, c.kind);
        EXPECT_EQ(card->shockedsetting, c.setting);
        EXPECT_EQ(card->shockedcol, c.colour);
        EXPECT_EQ(card->shocked_showtitle, c.title);
        EXPECT_EQ(card->shockedtext, c.text);
        EXPECT_FALSE(card->shocked_slots.empty()) << "the shocked slots are laid out";
    }
}

TEST_F(CardShock, APoisonCountsDownTheOwnersPoisonAndASilenceTakesTheStolenCard) {
    // The four poison given here is what the card must show as its countdown setting.
    player->give("alternate_poison", 4);
    auto card = this->card("Shockable");
    card->animate("alternate_poison");
    frames(30, {card});
    EXPECT_EQ(card->shockedtype, DiceSlotType::COUNTDOWN);
    EXPECT_EQ(card->shockedsetting, 4);
    EXPECT_EQ(card->shockedcol, 5);

    auto stolen = this->card("Shockable");
    player->hasstolencard = true;
    player->stolencard = stolen;
    auto target = this->card("Shockable");
    target->animate("silence");
    frames(30, {target});
    // With a stolen card held, the silence aimed at target lands on the stolen card and leaves
    // target at 0.
    EXPECT_EQ(stolen->shockedsetting, 2);
    EXPECT_EQ(target->shockedsetting, 0);
    player->hasstolencard = false;
    player->stolencard = nullptr;
}

TEST_F(CardShock, ACardsRemoveStatusActsOnThePlayerWhoeverOwnsIt) {
    player->give("silence", 1);
    auto card = this->card("Shockable");
    // The monster owns the card, yet the silence removed is the player's.
    card->equippedby = monster;
    card->animate("removesilence");
    frames(60, {card});
    EXPECT_FALSE(player->hasstatus("silence"));
}

} // namespace
