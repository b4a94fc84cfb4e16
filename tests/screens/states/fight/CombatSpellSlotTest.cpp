#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Spellbook.h"
#include "game/ui/Screen.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "states/fight/Combat.h"
#include "support/game/MechanicsFixture.h"

namespace {

using elements::Spellbook;

// The witch with Magic Missile cast, its card waiting for the slot the player clicks.
class CombatSpellSlotChoice : public MechanicsFixture {
protected:
    void SetUp() override {
        MechanicsFixture::SetUp();
        witch = hero("Witch");
        Game::set_player(witch);
        cast();
    }
    // A fresh book whose Magic Missile takes a 1 and waits for its slot.
    void cast() {
        lumenkit::Mouse::state().reset();
        lumenkit::Input::state().reset();
        states::Combat::state().selectspellslotmode = false;
        Spellbook::reset();
        Spellbook::learnspell("Magic Missile", 1);
        auto die = std::make_shared<elements::Dice>();
        die->owner = witch;
        die->basevalue = 1;
        witch->getskillcard()->assigndice(die, -1, 0);
    }
    void TearDown() override {
        lumenkit::Mouse::state().reset();
        MechanicsFixture::TearDown();
    }
    // The pointer at (dx, dy) from slot k's corner, on the block as it stands; the button
    // went down this frame when clicked.
    static void pointat(std::size_t k, double dx, double dy, bool clicked) {
        const auto& s = Spellbook::state();
        Screen::state().mousex =
            s.slotpositionoffset.first + s.xoffset + s.slotposition[k].first + dx;
        Screen::state().mousey = s.slotpositionoffset.second + s.slotposition[k].second + dy;
        lumenkit::Mouse::state().left.current = clicked ? 2 : 0;
    }
    static std::vector<std::string> slots() {
        std::vector<std::string> out;
        for (const auto& c : Spellbook::state().equipmentslots) out.push_back(c ? c->name : "");
        return out;
    }
    FighterPtr witch;
};

TEST_F(CombatSpellSlotChoice, AClickSummonsTheCastCardIntoTheSlotUnderThePointerOnly) {
    using Slots = std::vector<std::string>;
    struct Case {
        std::size_t slot;
        double dx, dy;
        bool clicked;
        Slots summoned;
        bool stillcasting;
    } cases[] = {
        {1, 400, 300, true, {"", "Magic Missile", "", ""}, false},
        {2, 10, 10, true, {"", "", "Magic Missile", ""}, false},
        // Beside the slot's box, and a pointer that only hovers: the card keeps waiting.
        {0, 800, 300, true, {"", "", "", ""}, true},
        {1, 400, 300, false, {"", "", "", ""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " at +" << c.dx << ",+" << c.dy);
        cast();
        ASSERT_TRUE(states::Combat::state().selectspellslotmode);
        pointat(c.slot, c.dx, c.dy, c.clicked);
        states::Combat::choosespellslot();
        EXPECT_EQ(slots(), c.summoned);
        EXPECT_EQ(states::Combat::state().selectspellslotmode, c.stillcasting);
    }
}

TEST_F(CombatSpellSlotChoice, AFighterWithoutASpellbookSummonsNothing) {
    witch->layout = elements::EquipmentLayout::EQUIPMENT;
    pointat(1, 400, 300, true);
    states::Combat::choosespellslot();
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(states::Combat::state().selectspellslotmode);
}

} // namespace
