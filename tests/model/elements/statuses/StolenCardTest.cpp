#include "support/game/CardFixture.h"

#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"

namespace {

// A thief holding a stolen countdown card, and the special skill card that stands for it.
class StolenCardTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        thief = std::make_shared<elements::Fighter>();
        stolen = card("Particle Cannon");
        stolen->remainingcountdown = 3;
        // Two of the three counts are due, so the card goes from 3 to 1, with one tick sound at 3
        // and one at 2.
        stolen->reducecountdownby = 2;
        thief->hasstolencard = true;
        thief->stolencard = stolen;
        standin = std::make_shared<elements::Equipment>();
        standin->skillcard = "normal";
        standin->skillcard_special = true;
        standin->stolencard = true;
        standin->equippedby = thief;
        stolen->equippedby = thief;
    }
    std::shared_ptr<elements::Fighter> thief;
    Card stolen, standin;
};

TEST_F(StolenCardTest, TheStandInPlaysTheStolenCardsFrameUnlessSilenced) {
    frames(60, {standin});
    EXPECT_EQ(stolen->remainingcountdown, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"countdowntick_3", "countdowntick_2"}));
    stolen->reducecountdownby = 1;
    thief->status.push_back(std::make_shared<elements::StatusEffect>());
    thief->status.back()->type = "silence";
    thief->status.back()->value = 1;
    frames(60, {standin});
    EXPECT_EQ(stolen->remainingcountdown, 1) << "a silenced thief's stolen card stands still";
}

TEST_F(StolenCardTest, AStolenCardLosingItsShockFlashesBackAsASkillCardDoes) {
    stolen->shockedsetting = 1;
    // Less than one frame's time, so the single frame below ends the shock.
    stolen->unshockingtimer = 0.01;
    frames(1, {stolen});
    EXPECT_EQ(stolen->shockedsetting, 0);
    EXPECT_EQ(stolen->animation.size(), 1u) << "the silence-removal animation";
    // The stolencard pointer stays set; the flag alone turns the card back into an ordinary one.
    thief->hasstolencard = false;
    stolen->shockedsetting = 1;
    stolen->unshockingtimer = 0.01;
    stolen->animation.clear();
    frames(1, {stolen});
    EXPECT_TRUE(stolen->animation.empty()) << "an ordinary card only flashes";
    EXPECT_GT(stolen->flashtime, 0.15);
}

TEST_F(StolenCardTest, ACardThatIsItsOwnStolenCardDoesNotLoop) {
    thief->stolencard = standin;
    standin->countdown = standin->remainingcountdown = 3;
    standin->reducecountdownby = 2;
    frames(60, {standin});
    // Updated once a frame as itself: its own two ticks, no more.
    EXPECT_EQ(standin->remainingcountdown, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"countdowntick_3", "countdowntick_2"}));
}

} // namespace
