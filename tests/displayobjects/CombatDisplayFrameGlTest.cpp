/*
 * Draws a fixed table of cards, dice and health bars and compares the frame with a stored picture.
 * SetUp builds the objects from constants, with the index choosing each one's state, so the same
 * table is laid out on each run. The test draws it once, saves a shot, counts the differing pixels
 * and then checks the shocked card's panel.
 */
#include "WidgetFixture.h"

#include <filesystem>

#include "displayobjects/EquipmentPanel.h"
#include "displayobjects/Healthbar.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"

namespace {

using elements::DiceSlotType;
using elements::Equipment;

// A fight's table drawn from the built art on Mesa: cards plain, shocked, countdown-locked
// and counting down, dice plain, burning and frozen, and both health bars; compared with a
// small golden picture. ROLLMIRE_WRITE_GOLDEN=1 writes the picture anew.
class CombatDisplayFrameGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the setup would carry on.
        if (HasFatalFailure()) return;
        shots = useshippedart("test/shots");
        for (int i = 0; i < 6; ++i) cards.push_back(tablecard(i));
        for (int i = 0; i < 6; ++i) {
            auto d = std::make_shared<elements::Dice>();
            // The dice stand 560 apart, from x 300 to x 3100.
            d->x = 300 + 560.0 * i;
            d->y = 1800;
            // Die 1 burns and die 2 is frozen; the other four stay plain.
            d->burn = i == 1;
            d->frozen = i == 2;
            dice.push_back(d);
        }
    }
    void TearDown() override {
        // googletest calls TearDown even after a failed SetUp; the lists are then empty and the
        // loops do nothing. The objects are disposed of while the art and the base fixture are
        // still up.
        for (auto& c : cards) c->dispose();
        for (auto& d : dice) d->dispose();
        playerbar.dispose();
        monsterbar.dispose();
        Art::state().reset();
        WidgetFixture::TearDown();
    }
    // Cards 0, 2 and 4 are plain, 1 is shocked, 3 is locked and 5 has a countdown slot. At 600
    // wide and 630 apart they leave gaps of 30, and the last one starts at x 3190.
    static std::shared_ptr<Equipment> tablecard(int i) {
        auto c = std::make_shared<Equipment>();
        c->name = c->displayname = "Card";
        c->equipmentcol = i + 1;
        c->addslots(i == 5 ? DiceSlotType::COUNTDOWN : DiceSlotType::NORMAL, 1);
        // Comes after addslots, so that there is a slot to arrange.
        c->arrangeslots();
        c->remainingcountdown = 4;
        if (i == 1) c->shockedsetting = 1;
        if (i == 3) c->locked = 3;
        c->width = 600;
        c->x = 40 + 630.0 * i;
        c->y = 900;
        return c;
    }
    void drawtable() {
        for (auto& c : cards) c->draw();
        for (auto& d : dice) d->draw();
        playerbar.draw(200, 200, 14, 20, 0.1);
        monsterbar.draw(2600, 200, 30, 40);
    }
    std::filesystem::path shots;
    std::vector<std::shared_ptr<Equipment>> cards;
    std::vector<std::shared_ptr<elements::Dice>> dice;
    displayobjects::Healthbar playerbar, monsterbar;
};

TEST_F(CombatDisplayFrameGlTest, TheFightTableMatchesTheGoldenPicture) {
    const auto px = drawnframe([&] { drawtable(); });
    std::string error;
    // Written before the comparison, so the shot is there to look at when the pictures differ.
    EXPECT_TRUE(thirdshot().writePng((shots / "combat_display.png").string(), error)) << error;
    const int off = offgolden(px, "combatdisplay/frame.png");
    // A negative result would pass the upper limit below, so it is ruled out first.
    ASSERT_GE(off, 0) << "the golden picture is missing or of another size";
    EXPECT_LE(off, 8) << "pixels off the golden picture";
    // The panel pointer is tested first, so a missing panel fails the check without being used.
    EXPECT_TRUE(cards[1]->equipmentpanel &&
                displayobjects::EquipmentPanel::of(*cards[1]).showshock);
}

} // namespace
