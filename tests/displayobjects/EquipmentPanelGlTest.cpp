/*
 * Draws equipment cards through EquipmentPanel and checks both the pixels and the panel's own
 * fields. The fixture writes one-colour pictures under the names the panel loads, so a pixel's
 * colour tells which picture lies there. Each test calls make() for a fresh card, changes the
 * card's flags, then calls the panel's draw methods and reads back text, alpha and position. The
 * panel hangs on the card, so it has to be dropped before the fixture is torn down.
 */
#include "WidgetFixture.h"

#include <string>

#include "displayobjects/Diceslot.h"
#include "displayobjects/DrawBox.h"
#include "displayobjects/EquipmentPanel.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/LumenkitTextField.h"
#include "displayobjects/Print.h"
#include "displayobjects/TinyDiceGraphic.h"
#include "elements/equipment/Equipment.h"
#include "game/data/Rules.h"
#include "kit/display/Image.h"
#include "states/fight/Combat.h"
#include "utils/Point.h"

using namespace displayobjects;

namespace {

using elements::DiceSlotType;
using elements::Equipment;

// Cards drawn on Mesa, 60 logical units a pixel with rows starting 6 down.
class EquipmentPanelGlTest : public WidgetFixture {
protected:
    // The base fixture has to be up before pictures can be written. A fatal failure in it does not
    // leave this function by itself, hence the explicit return.
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // Red gets a colour of its own (C0 20 20), while purple and grey share one, so a pixel
        // test can tell the red panel from its siblings. The comparison goes through std::string
        // because two const char pointers would compare by address.
        for (const char* c : {"red", "purple", "grey"})
            picture(std::string("ui/panels/small_") + c, 836, 661,
                    c == std::string("red") ? 0xC02020FF : 0x808080FF);
        picture("ui/panels/usmall_red", 836, 661, 0xFF8080FF);
        // Yellow, unlike the red face, so that the shock panel is recognisable when it covers the
        // card.
        picture("ui/panels/borderless_red", 836, 661, 0xFFFF00FF);
        picture("ui/diceslots/diceslot", 140, 140, 0xFFFFFFFF);
        picture("ui/panels/witch/spellbookslot_red", 625, 79, 0x000000FF);
        picture("ui/dice/lildie_empty", 120, 120, 0x404040FF);
        picture("ui/dice/lildie_solid", 120, 120, 0x00FF00FF);
    }
    // The panel and its sprites go first, while the display they are attached to still stands. The
    // card is null when a test ended before make(), so it is checked.
    void TearDown() override {
        if (card) card->equipmentpanel.reset();
        WidgetFixture::TearDown();
    }
    // A red card at (120, 120) with one plain slot 100 in from its corner.
    std::shared_ptr<Equipment> make() {
        // Replaces the fixture's card, and the panel with it, so a test that calls make() again
        // starts with nothing built.
        card = std::make_shared<Equipment>();
        card->equipmentcol = 2;
        card->name = card->displayname = "Sword";
        card->addslots(DiceSlotType::NORMAL, 1);
        card->slotpositions = {utils::Point::make(100, 100)};
        card->x = card->y = 120;
        return card;
    }
    // Looks the panel up on the current card at every call, so it stays right after make() has
    // swapped the card.
    EquipmentPanel& panel() { return EquipmentPanel::of(*card); }
    std::string title() { return panel().titletext->get_text(); }
    std::shared_ptr<Equipment> card;
};

TEST_F(EquipmentPanelGlTest, TheFaceIsThePanelInTheCardsColourWithItsSlots) {
    make();
    // Draws at the card's own position. A pixel covers 60 units and rows start 6 down, so column
    // 10, row 14 is x 600..660 and y 480..540: on the panel, but outside the slot.
    const auto px = drawnframe([&] { panel().draw(*card, 120, 120); });
    // The slot's frame spans 220..360 both ways: column 4, row 10; the panel around it.
    EXPECT_TRUE(near(rgba(px, 4, 10), {0xFF, 0xFF, 0xFF, 255}, 2)) << "the slot";
    EXPECT_TRUE(near(rgba(px, 10, 14), {0xC0, 0x20, 0x20, 255}, 2)) << "the panel";
    EXPECT_TRUE(near(rgba(px, 20, 14), {0, 0, 0, 255}, 2)) << "right of the card";
    EXPECT_EQ(title(), "[90%]Sword");
    // 120 is the card's x, and the title sits 20 + 384 to the right of it, at 524.
    EXPECT_DOUBLE_EQ(panel().titletext->x, 120 + 20 + 384);
}

// The rows run in order on one card and one panel, so each row also tests the change from the row
// before. The last row repeats the first to show that nothing sticks. Confusion wins over the
// upgrade for panel, colour and title text, yet the title stays 12 lower, at 132, as for an
// upgraded card.
TEST_F(EquipmentPanelGlTest, ColourWeakenedUpgradedAndConfusedChooseThePanel) {
    const struct {
        int col;
        bool weakened, upgraded, confused;
        const char* kind;
        int colour;
        double alpha, titley;
        const char* title;
    } cases[] = {
        {2, false, false, false, "normal", 2, 1.0, 120, "[90%]Sword"},
        {5, false, false, false, "normal", 5, 1.0, 120, "[90%]Sword"},
        {2, true, false, false, "weakened", 2, 0.5, 120, "[90%]Sword"},
        {2, false, true, false, "upgraded", 2, 1.0, 132, "[90%]Sword"},
        {2, false, true, true, "normal", 0, 1.0, 132, "???"},
        {2, false, false, false, "normal", 2, 1.0, 120, "[90%]Sword"},
    };
    make();
    for (const auto& c : cases) {
        card->equipmentcol = c.col;
        card->weakened = c.weakened;
        card->upgraded = c.upgraded;
        // Confusion belongs to the fight, not to the card, so it is set on the shared state. The
        // last row leaves it switched off again.
        states::Combat::state().isconfused = c.confused;
        panel().draw(*card, 120, 120);
        SCOPED_TRACE(std::string(c.kind) + " in " + std::to_string(c.col));
        EXPECT_EQ(panel().panelname, c.kind);
        EXPECT_EQ(panel().col, c.colour) << "rebuilt within the call";
        // A weakened card fades its panel image to 0.5, while the title is checked to stay at 1.
        EXPECT_DOUBLE_EQ(panel().panelimage->get_alpha(), c.alpha);
        EXPECT_DOUBLE_EQ(panel().titletext->alpha, 1.0) << "the title keeps its alpha";
        EXPECT_DOUBLE_EQ(panel().titletext->y, c.titley);
        EXPECT_EQ(title(), c.title);
    }
}

// A card that needs doubles shows a single DOUBLES slot, however many normal slots were added to
// it. The total is printed by the fourth restriction print of the first slot, centred on the
// card's title line and 246 below the slot image.
TEST_F(EquipmentPanelGlTest, DoublesHaveOneSlotAndATotalSitsUnderTheFirst) {
    make();
    card->needsdoubles = true;
    card->addslots(DiceSlotType::NORMAL, 2);
    card->needstotal = 7;
    panel().draw(*card, 120, 120);
    ASSERT_EQ(panel().diceslot.size(), 1u);
    EXPECT_EQ(panel().diceslot[0]->type, DiceSlotType::DOUBLES);
    const auto& total = *panel().diceslot[0]->restrictiontext[3];
    ASSERT_TRUE(total.textfield);
    EXPECT_EQ(total.textfield->get_text(), "MUST EQUAL 7");
    EXPECT_DOUBLE_EQ(total.get_x(), 120 + 20 + 384);
    EXPECT_DOUBLE_EQ(total.get_y(), panel().diceslot[0]->slotimage->y + 246);

    card->needsdoubles = false;
    card->needstotal = 0;
    // Takes the built slots away, so the next draw makes them from the changed flags and not from
    // the doubles layout.
    panel().remove();
    panel().draw(*card, 120, 120);
    EXPECT_FALSE(panel().diceslot[0]->restrictiontext[3]->textfield) << "no total, no line";
}

// Remove has to cope with three states: nothing built yet, a face with lock and flash on top, and
// a panel already removed. The lock's own sprites and the two show flags have to go together with
// the face.
TEST_F(EquipmentPanelGlTest, RemoveFreesEverythingOnceAndEndsTheLock) {
    make();
    panel().remove();
    EXPECT_FALSE(panel().created) << "nothing built, nothing freed";
    card->locked = 2;
    panel().drawlockedpanel(*card, 120, 120);
    panel().drawlockedslot(*card, 120, 120, 1, 2);
    panel().drawflash(*card, 120, 120);
    const auto strip = panel().lockedbacking->image; // kept alive to look for them
    const auto face = panel().panelimage->image;
    // Proves the strip was attached to begin with. Without this the checks after remove() could
    // pass on a strip that had not been shown.
    ASSERT_TRUE(onscreen(strip.get()));
    panel().remove();
    EXPECT_FALSE(onscreen(strip.get())) << "the lock's strip goes with the face";
    EXPECT_FALSE(onscreen(face.get()));
    EXPECT_FALSE(panel().showflash || panel().showlocked);
    panel().remove();
    EXPECT_FALSE(panel().created);
}

// The table gives the dice needed and the dice already rolled. Up to 7 needed, each is a small die
// and the rolled ones are solid: 3 needed with 1 rolled gives three dice, one solid, and 3 - 1 = 2
// in the text. With 8 needed no dice are drawn and the text alone carries the count. With none
// left to roll the line changes to "Activating...".
TEST_F(EquipmentPanelGlTest, ALockShowsItsDiceByCountAndUnlocksOnce) {
    const struct {
        int locked, unlocked;
        std::size_t dice, solid;
        const char* line;
    } cases[] = {{3, 1, 3, 1, "Roll any 2 dice"},
                 {6, 4, 6, 4, "Roll any 2 dice"},
                 {7, 0, 7, 0, "Roll any 7 dice"},
                 {8, 2, 0, 0, "Roll any 6 dice"},
                 {2, 2, 2, 2, "Activating..."}};
    for (const auto& c : cases) {
        // A fresh card for each row, so no dice from the row before are counted.
        make();
        card->locked = c.locked;
        panel().drawlockedpanel(*card, 120, 120);
        panel().drawlockedslot(*card, 120, 120, c.unlocked, c.locked);
        SCOPED_TRACE(c.locked);
        EXPECT_EQ(panel().lockedtinydice.size(), c.dice);
        std::size_t solid = 0;
        // Counts the dice showing the solid frame; the others stand for rolls still missing.
        for (const auto& die : panel().lockedtinydice)
            if (die->dicegfx->get_frame() == TinyDiceGraphic::SOLID) ++solid;
        EXPECT_EQ(solid, c.solid);
        EXPECT_EQ(panel().lockedtext[0]->textfield->get_text(), c.line);
    }
    // Six dice sit in two rows of three, 144 apart.
    make();
    panel().drawlockedpanel(*card, 120, 120);
    panel().drawlockedslot(*card, 120, 120, 0, 6);
    // Die 3 is the first of the second row, one step of 144 below die 0. Die 2 ends the first row,
    // two steps to the right, so 288.
    EXPECT_DOUBLE_EQ(panel().lockedtinydice[3]->get_y() - panel().lockedtinydice[0]->get_y(), 144);
    EXPECT_DOUBLE_EQ(panel().lockedtinydice[2]->get_x() - panel().lockedtinydice[0]->get_x(), 288);

    // Five draws of 0.1 each outlast a flash of 0.35, so the last of them comes after the unlock.
    // The single animation shows that this extra draw does not unlock the card again.
    card->unlockflash = 0.35;
    Game::state().deltatime = 0.1;
    for (int i = 0; i < 5; ++i) panel().drawlockedslot(*card, 120, 120, 6, 6);
    EXPECT_TRUE(card->unlockedthisturn);
    EXPECT_DOUBLE_EQ(card->unlockflash, 0);
    EXPECT_EQ(card->animation.size(), 1u) << "the unlock runs once a turn";
}

// The shock text is split at each bar into one print per line, and the prints are placed by the
// shocked slots, so a text without slots yields no text field.
TEST_F(EquipmentPanelGlTest, AShockFollowsItsColoursPanelAndNeedsASlotForItsText) {
    make();
    card->shockedcol = 2;
    card->shocked_slots = {DiceSlotType::NORMAL};
    card->shocked_slotpositions = {utils::Point::make(100, 100)};
    card->shockedtext = "Place a dice|to release shock";
    const auto px = drawnframe([&] { panel().drawshock(*card, 120, 120); });
    EXPECT_TRUE(near(rgba(px, 10, 14), {0xFF, 0xFF, 0, 255}, 2)) << "the solid shock panel";
    ASSERT_GE(panel().shocktext.size(), 2u);
    EXPECT_EQ(panel().shocktext[1]->textfield->get_text(), "to release shock");
    EXPECT_FALSE(panel().shockbox->get_visible());
    panel().shockimg->framedelay = 9; // marks the sprite built for red
    card->shockedcol = 3;             // red as well: nothing to rebuild
    panel().drawshock(*card, 120, 120);
    EXPECT_EQ(panel().shockimg->framedelay, 9);
    card->shockedcol = 1;
    panel().drawshock(*card, 120, 120);
    EXPECT_EQ(panel().shockbacking, "ui/panels/borderless_blue");
    EXPECT_EQ(panel().shockeddiceslot[0]->col, 1) << "its slots in the new colour";

    // The box belongs to the effect form; the plain drawshock above left it hidden.
    panel().drawshockwitheffect(*card, 120, 120, 0, 0, 900, 700, 0xFFFFFF, 0.5);
    EXPECT_TRUE(panel().shockbox->get_visible());
    card->shocked_slots.clear();
    card->shocked_slotpositions.clear();
    // Hides the built shock first, so that the next drawshock has to set itself up from the
    // emptied slot list.
    panel().hideshock();
    panel().drawshock(*card, 120, 120); // a text without a slot to hang it on
    EXPECT_FALSE(panel().shocktext[0]->textfield);
}

TEST_F(EquipmentPanelGlTest, UnavailableFadesThePanelButNotTheWord) {
    make();
    // For a given alpha of 0.5 the panel image gets 0.4, while the word takes the 0.5 unchanged.
    panel().drawunavailable(*card, 120, 120, 0.5);
    EXPECT_DOUBLE_EQ(panel().unavailableimg->get_alpha(), 0.4);
    EXPECT_DOUBLE_EQ(panel().unavailabletext[0]->textfield->alpha, 0.5);
    EXPECT_EQ(panel().unavailabletext[0]->textfield->get_text(), "Unavailable");
    panel().hideunavailable();
    // The second call finds nothing left to hide and must do no harm.
    panel().hideunavailable();
    EXPECT_FALSE(panel().unavailableimg);
}

} // namespace
