#include "elements/special/Monstermode.h"

#include <string>
#include <vector>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "elements/display/MonstermodeView.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Core.h"
#include "lumenkit/Mouse.h"
#include "support/game/ShippedGame.h"
#include "support/game/UiFixture.h"
#include "game/state/StageSize.h"

namespace {

using elements::Monstermode;
using elements::MonstermodeView;

// The party selector drawn over dealt party cards, a frame of 1/60 s at a time.
class MonstermodeScreensTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadshippedgame(3);
        elements::Fighter::registerclass();
        Monstermode::state().reset();
        Rules::state().monstermode = true;
        Game::state().deltatime = 1.0 / 60;
        player = std::make_shared<elements::Fighter>();
    }
    void party(std::size_t size) {
        static const char* names[] = {"Frog", "Yeti", "Slime", "Banshee"};
        for (std::size_t i = 0; i < size; ++i) {
            auto card = elements::Monstermodecard::make(names[i]);
            Monstermode::state().cardlist.push_back(card);
            player->equipment.push_back(Monstermode::createpreviewequipment(names[i]));
        }
    }
    void select(int n = 1) {
        for (int i = 0; i < n; ++i) frame([&] { Monstermode::selectioncontrols(*player); });
    }
    // A pooled print holds the line (after its size mark).
    static bool shown(const std::string& text) {
        bool found = false;
        Art::state().textfieldmap.each([&](displayobjects::Print& p) {
            if (p.textfield && p.textfield->get_text().find(text) != std::string::npos)
                found = true;
        });
        return found;
    }
    // The window position over an arrow's box, in logical units halved.
    static void over(double x, double y) { pointer((x + 50) / 2, (y + 50) / 2); }
    std::shared_ptr<elements::Fighter> player;
};

TEST_F(MonstermodeScreensTest, ThePartyLineCountsTheRoster) {
    party(4);
    select();
    EXPECT_TRUE(shown("4 fighters remaining"));
    Monstermode::state().cardlist.resize(1);
    select();
    EXPECT_TRUE(shown("Last fighter"));
}

TEST_F(MonstermodeScreensTest, TheArrowsStepWithinTheRoster) {
    party(4);
    auto& s = Monstermode::state();
    const double left = StageSize::current().widthmid - 1920 + 60,
                 y = StageSize::current().heightmid + 480;
    struct Case {
        double start, x;
        double target;
    };
    const std::vector<Case> cases = {{3, StageSize::current().width - 240.0, 3},
                                     {0, left, 0},
                                     {1, left, 0},
                                     {1, StageSize::current().width - 240.0, 2}};
    for (const Case& c : cases) {
        s.targetscrollposition = s.actualscrollposition = c.start;
        over(c.x, y);
        button(2);
        lumenkit::Mouse::state().left.held = 1;
        select();
        button(0);
        lumenkit::Mouse::state().left.held = 0;
        select();
        EXPECT_EQ(s.targetscrollposition, c.target) << c.start << " at " << c.x;
    }
}

// A hand's click, from one frame to just under half a second, steps one card; held on, the
// arrow steps again at half a second and every five frames after.
TEST_F(MonstermodeScreensTest, AClickOfAnyLengthStepsOneCard) {
    party(4);
    auto& s = Monstermode::state();
    struct Case {
        int frames;
        double target;
    };
    for (const Case c : {Case{1, 1}, Case{3, 1}, Case{5, 1}, Case{6, 1}, Case{29, 1}, Case{30, 2},
                         Case{34, 2}, Case{35, 3}}) {
        s.targetscrollposition = s.actualscrollposition = 0;
        over(StageSize::current().width - 240.0, StageSize::current().heightmid + 480);
        for (int held = 1; held <= c.frames; ++held) {
            button(held == 1 ? 2 : 1);
            lumenkit::Mouse::state().left.held = held;
            select();
        }
        button(0);
        lumenkit::Mouse::state().left.held = 0;
        select();
        EXPECT_EQ(s.targetscrollposition, c.target) << "held " << c.frames << " frames";
    }
}

// The row glides toward the wanted card by ten cards a second and stops on it exactly;
// the wanted card stands centred, its neighbours whole on the screen, the next one wholly off.
TEST_F(MonstermodeScreensTest, TheRowGlidesAndStopsOnTheWantedCard) {
    party(4);
    auto& s = Monstermode::state();
    pointer(0, 0);
    s.targetscrollposition = 2;
    select(6);
    EXPECT_NEAR(s.actualscrollposition, 1.0, 1e-9);
    select(7);
    EXPECT_EQ(s.actualscrollposition, 2.0);
    const auto& q = *player->equipment[2];
    EXPECT_EQ(q.x, StageSize::current().widthmid - static_cast<int>(q.width * 0.5));
    const double width = StageSize::current().width;
    EXPECT_GE(player->equipment[1]->x, 0);
    EXPECT_LE(player->equipment[3]->x + player->equipment[3]->width, width);
    EXPECT_LE(player->equipment[0]->x + player->equipment[0]->width, 0);
    s.targetscrollposition = 0;
    select(30);
    EXPECT_EQ(s.actualscrollposition, 0.0);
}

// A game state whose clock ran ahead of the one now read gives a negative frame time; a row
// at rest stays on its card, and one on its way does not step back.
TEST_F(MonstermodeScreensTest, ARowAtRestStaysPutWhenTheClockReadsBack) {
    party(4);
    auto& s = Monstermode::state();
    pointer(0, 0);
    struct Case {
        double actual, target;
    };
    for (const Case c : {Case{2, 2}, Case{1.5, 3}}) {
        s.targetscrollposition = c.target;
        s.actualscrollposition = c.actual;
        frame([&] {
            Game::state().deltatime = -1.0;
            Monstermode::selectioncontrols(*player);
        });
        EXPECT_EQ(s.actualscrollposition, c.actual) << c.actual << " to " << c.target;
    }
    const auto& q = *player->equipment[1];
    EXPECT_EQ(q.x, (1 - 1.5) * MonstermodeView::PARTYPITCH + StageSize::current().widthmid -
                       static_cast<int>(q.width * 0.5));
}

// A short row stands centred between the arrows whatever card is wanted; a long one centres
// the wanted card until its first or last card reaches the free width's edge, and stops there.
TEST_F(MonstermodeScreensTest, ThePartyRowFillsTheFreeWidthBetweenTheArrows) {
    const double mid = StageSize::current().widthmid, pitch = MonstermodeView::PARTYPITCH;
    const double width = 780, freeleft = mid - 1560, freeright = StageSize::current().width - 360;
    struct Case {
        std::size_t count;
        double scroll, left;
    };
    const double six = 5 * pitch + width;
    for (const Case c : {Case{1, 0, mid - width / 2}, Case{2, 0, mid - (pitch + width) / 2},
                         Case{2, 1, mid - (pitch + width) / 2}, Case{6, 0, freeleft},
                         Case{6, 2, mid - width / 2 - 2 * pitch}, Case{6, 5, freeright - six}})
        EXPECT_DOUBLE_EQ(MonstermodeView::partyrowleft(c.count, width, c.scroll), c.left)
            << c.count << " cards at " << c.scroll;
}

TEST_F(MonstermodeScreensTest, AnEmptyRosterClampsToMinusOne) {
    select();
    EXPECT_EQ(Monstermode::state().targetscrollposition, -1);
    EXPECT_FALSE(shown("Last fighter"));
}

} // namespace
