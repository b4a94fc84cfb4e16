#include "support/game/ShippedScreenFixture.h"

#include <cstdint>
#include <memory>

#include "displayobjects/widgets/FillRect.h"
#include "elements/display/MonstermodeView.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"

namespace {

using elements::Monstermode;

// The finale party's selector drawn from the shipped art on Mesa at a 1280 x 720 window, over
// a backdrop of the host's gold: its count of the fighters left reads on a dark plate.
class PartyLineGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/party_line");
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
        Symbol::init();
        Monstermode::state().reset();
        Rules::state().monstermode = true;
        Game::state().deltatime = 1.0 / 60;
        for (const char* name : {"Frog", "Yeti", "Banshee"}) {
            Monstermode::state().cardlist.push_back(elements::Monstermodecard::make(name));
            player->equipment.push_back(Monstermode::createpreviewequipment(name));
        }
    }
    void TearDown() override {
        Monstermode::state().reset();
        Rules::state().monstermode = false;
        ShippedScreenFixture::TearDown();
    }
};

TEST_F(PartyLineGlTest, TheCountOfFightersLeftReadsOnADarkPlate) {
    const auto shot = shotafterframes(
        3,
        [&] {
            Art::getfillrect("gold").show(0, 0, StageSize::current().width,
                                          StageSize::current().height, 0xF2C230, 1.0);
            elements::MonstermodeView::selectioncontrols(*player);
        },
        "partyline.png");
    // The line's top is at logical y 420, its middle column the window's: just above its
    // letters and beside its first ones the plate shows, not the gold.
    const auto dark = [&](int x, int y) {
        const std::uint32_t p = shot.pixel(x, y);
        return (p >> 24 & 0xFF) < 80 && (p >> 16 & 0xFF) < 80 && (p >> 8 & 0xFF) < 80;
    };
    for (int x = 600; x <= 680; x += 20) EXPECT_TRUE(dark(x, 138)) << x;
    EXPECT_FALSE(dark(640, 60)) << "the gold elsewhere";
}

} // namespace
