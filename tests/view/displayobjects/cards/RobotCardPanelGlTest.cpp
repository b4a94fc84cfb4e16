/*
 * Checks that both kinds of robot card swap their usual face for the jackpot view while the
 * player's roll_jackpot is above zero, and swap back at zero. The fixture's robot is the game's
 * current player, so changing its fields between draws is what switches the view.
 */
#include "view/displayobjects/RobotCardFixture.h"

#include "displayobjects/cards/RobotCardPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/fighter/Fighter.h"

using displayobjects::EquipmentPanel;
using displayobjects::RobotCardPanel;

namespace {

// Either robot card for a robot player.
class RobotCardPanelGlTest : public RobotCardFixture {
protected:
    void SetUp() override {
        RobotCardFixture::SetUp();
        if (HasFatalFailure()) return;
        picture("ui/panels/robot/calculate_panel", 800, 1080, 0x406080FF);
        robot->isplayer = true;
        robot->roll_target = 9;
        Game::set_player(robot);
    }
    void TearDown() override {
        Game::set_player(nullptr);
        RobotCardFixture::TearDown();
    }
    // The kind must be set and the old panel dropped before EquipmentPanel::of makes a new one.
    // The card owns the result, so a reference from an earlier call dangles after the next; a
    // panel of another type makes the cast throw std::bad_cast.
    RobotCardPanel& panel(const std::string& kind) {
        card->skillcard = kind;
        card->equipmentpanel.reset();
        return dynamic_cast<RobotCardPanel&>(EquipmentPanel::of(*card));
    }
    std::shared_ptr<elements::Fighter> robot = std::make_shared<elements::Fighter>();
};

TEST_F(RobotCardPanelGlTest, WhileAJackpotIsCollectedItsViewStandsInForEitherFace) {
    for (const char* kind : {"robot_calculate", "robot_request"}) {
        SCOPED_TRACE(kind);
        card->name = kind;
        RobotCardPanel& p = panel(kind);
        // Created before any draw, with no jackpot yet, so the title read next is the card's own
        // name.
        p.create(1, *card);
        EXPECT_EQ(p.titletext->get_text(), kind) << "titled with the card's name";
        robot->roll_jackpot = 2;
        drawnframe([&] { p.draw(*card, 100, 0); });
        EXPECT_TRUE(p.jackpotpanel->attached);
        EXPECT_FALSE(p.panelimage->attached);
        EXPECT_DOUBLE_EQ(p.jackpotpanel->get_width(), 800);
        robot->roll_jackpot = 0;
        drawnframe([&] { p.draw(*card, 100, 0); });
        EXPECT_FALSE(p.jackpotpanel->attached);
        EXPECT_TRUE(p.panelimage->attached);
        p.remove();
        EXPECT_TRUE(p.robottextfield.empty());
    }
}

} // namespace
