/*
 * Plays visits to a trader's node and checks what each way out leaves behind. The fixture stands
 * the Warrior on a trade node with one trade; visit() opens the screen on it, a test calls an
 * answer, and the result is read from the node's type, the trade's rejection count, the cards
 * held, the sounds and the scene. Node, trade and player are shared with the screen, so changes
 * made by an answer carry over to the next visit. The last tests cover the speech, the bear and
 * the finale's gift.
 */
#include "screens/states/dungeon/NodeScreenFixture.h"

#include "elements/rewards/Trade.h"
#include "game/cutscene/Tutorial.h"
#include "states/dungeon/Barterstate.h"

namespace {

using states::Barterstate;

// The trader wants any of the Warrior's cards for a Broadsword.
class BarterstateTest : public NodeScreenFixture {
protected:
    void SetUp() override {
        NodeScreenFixture::SetUp();
        standon(Kind::TRADE);
        trade = std::make_shared<elements::Trade>();
        trade->create({"any"}, {"Broadsword"});
    }
    void TearDown() override {
        trade.reset();
        NodeScreenFixture::TearDown();
    }
    // Looks in the equipment and in the backpack, because a traded card counts as received in
    // either place.
    bool holds(const std::string& name) const {
        for (const auto& e : player->equipment)
            if (e->name == name) return true;
        for (const auto& e : Inventory::state().backpack->getlist())
            if (e->name == name) return true;
        return false;
    }
    // Sets the active node on each call, since the table test leaves the node and comes back once
    // per case.
    void visit() {
        Game::state().activenode = node;
        Barterstate::open(trade);
    }
    std::shared_ptr<elements::Trade> trade;
};

TEST_F(BarterstateTest, EachAnswerLeavesTheNodeAsItShould) {
    struct Case {
        void (*answer)();
        Kind after;
        int rejected;
        bool traded;
    };
    // The deal has to stay last: it hands over the Broadsword, which nothing takes away again, so
    // a later case expecting none would fail. Refusing counts as a rejection, while going back to
    // the map does not.
    const Case cases[] = {{&Barterstate::refuse, Kind::TRADE, 1, false},
                          {&Barterstate::backtomap, Kind::TRADE, 0, false},
                          {&Barterstate::leaveandclear, Kind::EMPTY, 0, false},
                          {&Barterstate::deal, Kind::EMPTY, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.after) * 10 + c.rejected);
        // Node type, rejection count and sound log are put back for each case, so that a result
        // can only come from that case's own answer.
        node->type = Kind::TRADE;
        trade->rejected = 0;
        soundlog.skip();
        visit();
        ASSERT_TRUE(trade->makeanoffer);
        c.answer();
        EXPECT_EQ(node->type, c.after);
        EXPECT_EQ(trade->rejected, c.rejected);
        EXPECT_EQ(holds("Broadsword"), c.traded);
        EXPECT_EQ(soundlog.has("maketrade"), c.traded);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
    }
}

TEST_F(BarterstateTest, ADealTheTradeRefusesKeepsTheNodeAndTheOffer) {
    visit();
    // Copied before the deal, because the offer itself is compared with it afterwards. It holds
    // the card's name with its modifier appended, which is why the removal below joins the two.
    const std::string wanted = trade->wanted;
    ASSERT_FALSE(wanted.empty());
    // The piece asked for is gone by the time the player agrees.
    std::erase_if(player->equipment,
                  [&](const auto& e) { return e->name + e->namemodifier == wanted; });
    // The inventory is cleared as well, so the removed card cannot still be found in grids filled
    // before the removal.
    Inventory::reset();
    Barterstate::deal();
    EXPECT_FALSE(soundlog.has("maketrade"));
    EXPECT_EQ(node->type, Kind::TRADE);
    EXPECT_FALSE(holds("Broadsword"));
    EXPECT_EQ(trade->wanted, wanted) << "the offer stands for another visit";
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
}

TEST_F(BarterstateTest, TheTraderSpeaksTwiceAndTheTutorialLineWins) {
    Tutorial::state().tradertext = "Trade with me|Go on";
    visit();
    EXPECT_EQ(Barterstate::state().bartertext, "Trade with me|Go on");
    // The tutorial line beats the others, so it must be emptied before the rejection count can
    // decide: one rejection gives a return line, two give none.
    Tutorial::state().tradertext.clear();
    trade->rejected = 1;
    Barterstate::pickbartertext(*trade);
    EXPECT_FALSE(Barterstate::state().bartertext.empty()) << "a return line";
    trade->rejected = 2;
    Barterstate::pickbartertext(*trade);
    EXPECT_TRUE(Barterstate::state().bartertext.empty()) << "turned down twice: silent";
}

TEST_F(BarterstateTest, ACardSevenHundredHighLiftsTheSpeechBox) {
    visit();
    auto& s = Barterstate::state();
    ASSERT_TRUE(s.yourdeal && s.theirdeal);
    // The box moves once either card reaches 700: with both at 699 it stays at 800, and raising
    // only the trader's card by one lifts it by 50.
    s.yourdeal->height = s.theirdeal->height = 699;
    EXPECT_DOUBLE_EQ(Barterstate::speechy(), 800);
    s.theirdeal->height = 700;
    EXPECT_DOUBLE_EQ(Barterstate::speechy(), 750);
}

TEST_F(BarterstateTest, ABearIsOnlyTalkedToAndItsExitEmptiesTheNode) {
    player->name = "Bear";
    // The node is set by hand because visit() would open an ordinary trade, and a bear must be
    // left without a current one.
    Game::state().activenode = node;
    Barterstate::open_bear();
    EXPECT_FALSE(Barterstate::state().currenttrade);
    EXPECT_EQ(Barterstate::state().bearmode, 1);
    Barterstate::leaveemptied(true);
    EXPECT_EQ(node->type, Kind::EMPTY);
}

TEST_F(BarterstateTest, TheFinaleGiftAddsOneDieOnceAndItsEndEmptiesTheNode) {
    Barterstate::open_finale(trade);
    auto& gift = Barterstate::state().gift;
    EXPECT_EQ(gift.step, 1);
    EXPECT_FALSE(trade->makeanoffer) << "the trade is kept, not offered";
    EXPECT_FALSE(gift.accept()) << "no gift before it slid in";
    // No frames run here to finish the slide, so the step is set directly. A gift is accepted only
    // at step 2 and moves on to 3, which is what makes the second accept() fail and keeps the gain
    // at one die.
    gift.step = 2;
    const int dice = player->dice;
    EXPECT_TRUE(gift.accept());
    EXPECT_FALSE(gift.accept());
    EXPECT_EQ(player->dice, dice + 1);
    EXPECT_EQ(gift.step, 3);
    Barterstate::leaveandclear();
    EXPECT_EQ(node->type, Kind::EMPTY);
}

} // namespace
