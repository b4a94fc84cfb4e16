#include "support/game/ShippedScreenFixture.h"

#include <cstdint>
#include <cstdlib>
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
// a backdrop of the host's gold: its count of the fighters left reads on the framed plate.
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

TEST_F(PartyLineGlTest, TheCountOfFightersLeftReadsOnTheFramedPlate) {
    const auto shot = shotafterframes(
        3,
        [&] {
            Art::getfillrect("gold").show(0, 0, StageSize::current().width,
                                          StageSize::current().height, 0xF2C230, 1.0);
            elements::MonstermodeView::selectioncontrols(*player);
        },
        "partyline.png");
    // The line's top is at logical y 420, its middle column the window's: just above its
    // letters the framed plate's violet shows, not the gold nor a plain black box's brown.
    const auto violet = [&](int x, int y) {
        const std::uint32_t p = shot.pixel(x, y);
        const int want[] = {0x3A, 0x34, 0x50};
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(p >> (24 - 8 * c) & 0xFF) - want[c]) > 12) return false;
        return true;
    };
    for (int x = 600; x <= 680; x += 20) EXPECT_TRUE(violet(x, 138)) << x;
    EXPECT_FALSE(violet(640, 60)) << "the gold elsewhere";
}

} // namespace
