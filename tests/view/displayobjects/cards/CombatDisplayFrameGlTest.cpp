/*
 * Plays a fight table forward on a fake clock, captures one frame, compares it with a stored
 * golden picture and then checks the state behind parts of that picture. SetUp puts out six cards
 * and six dice, shockbystatus adds the player and banneruntilcoins the banner; both run step,
 * which moves the clock, tweens and objects on and draws. The captured frame goes through the same
 * drawtable as step, so the scene must have settled first: the shock's animation finished and the
 * banner's gold at full size.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>

#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "elements/dice/Dice.h"
#include "elements/display/WinCombatAnimation.h"
#include "elements/equipment/Equipment.h"
#include "elements/display/FighterHud.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Gfx.h"
#include "support/game/ShippedGame.h"

namespace {

using displayobjects::TooltipManager;
using elements::DiceSlotType;
using elements::Equipment;

// A fight's table drawn from the built art on Mesa: cards plain, shocked by the player's
// "shock" status, countdown-locked and counting down, dice plain, burning and frozen, both
// health bars, the player's status line with its tooltip under the pointer and the fight-won
// banner once its gold has popped in; compared with a small golden picture.
// ROLLMIRE_WRITE_GOLDEN=1 writes the picture anew.
class CombatDisplayFrameGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal failure in the base SetUp returns from that method alone, so it has to be asked
        // for here before more is built on it.
        if (HasFatalFailure()) return;
        elements::Fighter::registerclass();
        loadshippedgame(7);
        // The tooltip manager's state is static and outlives a test, so tooltips left by an
        // earlier one are dropped before the first draw.
        TooltipManager::dispose();
        TooltipManager::state().reset();
        Game::state().deltatime = 1.0 / 60;
        MyLocale::state().gamefontdouble = font("double");
        shots = useshippedart("test/shots");
        for (int i = 0; i < 6; ++i) cards.push_back(tablecard(i));
        for (int i = 0; i < 6; ++i) {
            auto d = std::make_shared<elements::Dice>();
            d->x = 300 + 560.0 * i;
            d->y = 1800;
            d->burn = i == 1;
            d->frozen = i == 2;
            dice.push_back(d);
        }
    }
    void TearDown() override {
        for (auto& c : cards) c->dispose();
        for (auto& d : dice) d->dispose();
        playerbar.dispose();
        monsterbar.dispose();
        if (player) player->dispose();
        if (banner) banner->dispose();
        TooltipManager::dispose();
        kit::tween::Tweens::shared().clear();
        WidgetFixture::TearDown();
    }
    static std::shared_ptr<Equipment> tablecard(int i) {
        auto c = std::make_shared<Equipment>();
        c->name = c->displayname = "Card";
        c->equipmentcol = i + 1;
        // Card 3 is the locked one and card 5 has the countdown slot; the remaining countdown of 4
        // is set on all six, whatever their slot.
        c->addslots(i == 5 ? DiceSlotType::COUNTDOWN : DiceSlotType::NORMAL, 1);
        c->arrangeslots();
        c->remainingcountdown = 4;
        if (i == 3) c->locked = 3;
        c->width = 600;
        c->x = 40 + 630.0 * i;
        c->y = 900;
        return c;
    }
    // The player's "shock" lands on its one card through the card's own animation.
    void shockbystatus() {
        player = std::make_shared<elements::Fighter>();
        player->name = "Warrior";
        player->isplayer = true;
        player->hp = player->maxhp = 20;
        // The same object as the table's second card, so the shock shows where drawtable draws it;
        // the player has no other card for it to land on.
        player->equipment = {cards[1]};
        player->addstatus("shock", 2);
        ASSERT_TRUE(player->applyequipmentcurses());
        for (int i = 0; i < 120 && !cards[1]->animation.empty(); ++i) step();
        ASSERT_TRUE(cards[1]->animation.empty());
    }
    void step() {
        // Time moves first, then the tweens and objects that follow it, and drawing comes last so
        // that the frame shows the updated state.
        clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
        for (auto& c : cards) c->update();
        if (banner) banner->update();
        oneframe([&] { drawtable(); });
    }
    void drawtable() {
        for (auto& c : cards) c->draw();
        for (auto& d : dice) d->draw();
        playerbar.draw(200, 200, 14, 20, 0.1);
        monsterbar.draw(2600, 200, 30, 40);
        if (player) elements::FighterHud::showcombatstats(*player, lumenkit::Gfx::LEFT, 0, 0, 1);
        if (banner) banner->draw();
        TooltipManager::draw();
    }
    // The banner until its gold has popped in and grown to full size.
    void banneruntilcoins() {
        banner = std::make_shared<elements::WinCombatAnimation>();
        banner->show(12, 34);
        const auto& coins = *banner->coinstext->textfield;
        // Running out of the 240 steps is not reported here; the test's later check of the alpha
        // catches it. The 12 further steps let the gold finish growing once it is opaque.
        for (int i = 0; i < 240 && coins.alpha < 1; ++i) step();
        for (int i = 0; i < 12; ++i) step();
    }
    // guard is built from clock, so clock must stay declared before it; it is then also destroyed
    // after guard.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<elements::Fighter> player;
    std::shared_ptr<elements::WinCombatAnimation> banner;
    std::filesystem::path shots;
    std::vector<std::shared_ptr<Equipment>> cards;
    std::vector<std::shared_ptr<elements::Dice>> dice;
    displayobjects::Healthbar playerbar, monsterbar;
};

TEST_F(CombatDisplayFrameGlTest, TheFightTableMatchesTheGoldenPicture) {
    shockbystatus();
    banneruntilcoins();
    ASSERT_TRUE(TooltipManager::hastooltip("player_shock"));
    // at() throws on a missing key, hence the check before it. A reference is kept so that visible
    // is read as the captured frame left it.
    const auto& tip = *TooltipManager::state().tooltips.at("player_shock");
    // Set after the frame's start has read the mouse.
    const auto px = drawnframe([&] {
        pointer(tip.hotspot.x + tip.hotspot.width / 2, tip.hotspot.y + tip.hotspot.height / 2, 0);
        drawtable();
    });
    std::string error;
    EXPECT_TRUE(thirdshot().writePng((shots / "combat_display.png").string(), error)) << error;
    // A negative result means there is no picture to compare with and stops the test; 0 to 8
    // differing pixels pass.
    const int off = offgolden(px, "combatdisplay/frame.png");
    ASSERT_GE(off, 0) << "the golden picture is missing or of another size";
    EXPECT_LE(off, 8) << "pixels off the golden picture";
    EXPECT_EQ(cards[1]->shockedsetting, 1) << "shocked by the status";
    EXPECT_TRUE(cards[1]->equipmentpanel &&
                displayobjects::EquipmentPanel::of(*cards[1]).showshock);
    EXPECT_TRUE(tip.visible) << "the status tooltip under the pointer";
    EXPECT_EQ(banner->coinstext->textfield->get_text(), "[150%]x12");
    EXPECT_DOUBLE_EQ(banner->coinstext->textfield->alpha, 1) << "the gold has popped in";
    EXPECT_EQ(banner->state, elements::WinCombatAnimation::INTRO);
}

} // namespace
