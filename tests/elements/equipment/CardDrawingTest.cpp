#include "lumenkit/GfxFixture.h"

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "standins/EquipmentStandin.h"

namespace {

using elements::Dice;
using elements::DiceSlotType;
using elements::Equipment;

// Cards and dice drawn at a twentieth of their size, so a card fits the small test screen.
class CardDrawing : public GfxFixture {
protected:
    void SetUp() override {
        GfxFixture::SetUp();
        EquipmentStandin::state().reset();
        Screen::state().drawscale = 0.05;
    }
    void TearDown() override {
        EquipmentStandin::state().reset();
        Screen::state().reset();
        GfxFixture::TearDown();
    }
    // Turns a 24-bit colour into the layout the pixels are read in, with full alpha in the low
    // byte: 0xFFFFFF becomes 0xFFFFFFFF.
    static std::uint32_t rgba(std::int32_t rgb) { return (std::uint32_t(rgb) << 8) | 0xFF; }
};

TEST_F(CardDrawing, AFaceInItsColourWithItsSlotsAndAPlacedDie) {
    auto card = std::make_shared<Equipment>();
    card->equipmentcol = 2;
    card->addslots(DiceSlotType::NORMAL);
    card->arrangeslots(); // one slot at (264, 135)
    card->x = 100;
    card->y = 100;
    card->draw();
    auto die = std::make_shared<Dice>(100 + 264 + 18, 100 + 135 + 18);
    die->basevalue = 1;
    die->dicecol = 0xFFFFFF;
    die->draw();
    const auto b = pixels();
    EXPECT_EQ(b.pixel(7, 7), rgba(lumenkit::Col::RED));     // the face
    // At this scale x = 45 stands for 900, and the card starts at 100.
    EXPECT_EQ(b.pixel(45, 30), 0u);                         // past its right edge
    EXPECT_EQ(b.pixel(18, 12), rgba(0xFFFFFF));             // the die's face
    EXPECT_EQ(b.pixel(24, 18), rgba(lumenkit::Col::BLACK)); // its one pip
}

TEST_F(CardDrawing, HiddenCardsAndFadedDiceDrawNothingBlackedOutCardsDrawBlack) {
    auto card = std::make_shared<Equipment>();
    card->show = false;
    card->draw();
    auto die = std::make_shared<Dice>(0, 0);
    die->dicealpha = 0;
    die->draw();
    // Zero means nothing was drawn; a black card has alpha 0xFF and so reads differently.
    EXPECT_EQ(pixels().pixel(5, 5), 0u);
    card->show = true;
    card->blackedout = true;
    card->draw();
    EXPECT_EQ(pixels().pixel(5, 5), rgba(lumenkit::Col::BLACK));
}

// The third column is the colour expected at the centre pip: grey when locked, the white of the
// face when blind.
TEST_F(CardDrawing, LockedAndBlindDiceHideTheirPips) {
    struct Case {
        bool locked, blind;
        std::int32_t face;
    } cases[] = {{false, false, lumenkit::Col::BLACK},
                 {true, false, lumenkit::Col::GRAY},
                 {false, true, 0xFFFFFF}};
    for (const auto& k : cases) {
        // Wipes the die of the previous round, which was drawn at the same place.
        lumenkit::Gfx::clearscreen(1);
        auto die = std::make_shared<Dice>(0, 0);
        die->basevalue = 1;
        die->dicecol = 0xFFFFFF;
        die->locked = k.locked;
        die->blind = k.blind;
        die->draw();
        EXPECT_EQ(pixels().pixel(6, 6), rgba(k.face)) << k.locked << k.blind; // the centre pip
    }
}

} // namespace
