#include "screens/states/runsetup/RunSetupShots.h"

#include <cstdlib>
#include <filesystem>

#include "elements/dungeon/Floor.h"
#include "elements/templates/RemixTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/state/RemixPublic.h"
#include "kit/app/EventPump.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/RemixPanel.h"
#include "states/runsetup/Remixstate.h"
#include "support/game/ShippedGame.h"
#include "game/state/StageSize.h"

namespace {

using states::Remixstate;

// The rule-change screen drawn from the shipped art on Mesa, a third of the logical screen.
class RemixScreenGlTest : public RunSetupShots {
protected:
    RemixScreenGlTest() { seed = 5; }
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        RunRemixes::state().reset();
        RunRemixes::resetfornewrun();
        // A floor to go back to: its start waits for the floor's sounds.
        states::Dungeon::state().reset();
        states::Dungeon::state().floor = {elements::Floor::make()};
        Game::state().currentfloor = 0;
        // The floor's start clears it.
        states::Dungeon::state().descendingfromcontinue = true;
    }
    void TearDown() override {
        Remixstate::decompose();
        Game::state().currentfloor = -1;
        RunSetupShots::TearDown();
    }
    kit::gpu::Bitmap frames(int n, double x, double y, int left = 0) {
        return RunSetupShots::frames(&Remixstate::update, n, x, y, left);
    }
    // The mean brightness of a strip of the shot, 8 pixels wide, down its lowest fifth.
    static double brightness(const kit::gpu::Bitmap& shot, int x) {
        double sum = 0;
        int n = 0;
        for (int y = shot.height * 4 / 5; y < shot.height; ++y)
            for (int dx = 0; dx < 8; ++dx, ++n) {
                const std::uint32_t p = shot.pixel(x + dx, y);
                sum += ((p >> 24) & 0xFF) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF);
            }
        return sum / (3.0 * n);
    }
};

TEST_F(RemixScreenGlTest, TheCardUnderThePointerIsLitAndAClickTakesIt) {
    RunRemixes::state().remixes[0] = Gamedata::getremixtemplate("Cold Snap");
    Remixstate::offerremixes({"Sharp Edges", "Thick Skin"});
    Remixstate::run();
    ASSERT_EQ(Remixstate::state().state, "selection");
    const auto& p = Remixstate::state().elementpositions;
    // Inside the cards' rims, on their faces.
    const double cx = p[1].x + 60, top = p[1].y + 60, bottom = p[2].y + 60;
    const auto shot = frames(60, cx + 600, top + 100);
    save(shot, "remix");
    // The hovered card wears the pink backing; the other one and the free slot do not.
    EXPECT_TRUE(pinkish(at(shot, cx, top))) << std::hex << at(shot, cx, top);
    EXPECT_FALSE(pinkish(at(shot, cx, bottom))) << std::hex << at(shot, cx, bottom);
    const double slot = Remixstate::slotx() + 30;
    EXPECT_NE(at(shot, slot, Remixstate::sloty(0) + 30), at(shot, slot, Remixstate::sloty(1) + 30))
        << "a taken slot shows its card, a free one its outline";
    EXPECT_NEAR(brightness(shot, shot.width / 2 - 16), brightness(shot, shot.width / 2 + 8), 6)
        << "no seam down the middle of the stage";
    frames(1, cx + 600, top + 100, 2);
    EXPECT_EQ(Remixstate::state().state, "selection_1");
    frames(150, 0, 0);
    ASSERT_TRUE(RunRemixes::state().remixes[1]);
    EXPECT_EQ(RunRemixes::state().remixes[1]->name, "Sharp Edges");
    EXPECT_EQ(Remixstate::state().scene, "dungeon");
    EXPECT_FALSE(states::Dungeon::state().descendingfromcontinue) << "the floor started";
}

// The free slots and the offered cards are solid: across one, over a spotlight's beam and
// over the dark stage beside it alike, it shows its own face.
TEST_F(RemixScreenGlTest, SlotsAndCardsHideTheStageBehindThem) {
    Remixstate::offerremixes({"Sharp Edges", "Thick Skin"});
    Remixstate::run();
    const auto shot = frames(60, 0, 0);
    save(shot, "remix_solid");
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 8; shift < 32; shift += 8)
            if (std::abs(static_cast<int>(a >> shift & 0xFF) -
                         static_cast<int>(b >> shift & 0xFF)) > 6)
                return false;
        return true;
    };
    for (std::int32_t slot = 1; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const double y = Remixstate::sloty(slot) + Remixstate::slotheight(slot) * 0.8;
        // Over a spotlight's beam and over the dark stage beside it, inside a later floor's
        // plate.
        const double left = Remixstate::slotx() + 160, right = Remixstate::slotx() + 1000;
        EXPECT_TRUE(near(at(shot, left, y), at(shot, right, y)))
            << std::hex << at(shot, left, y) << " " << at(shot, right, y);
    }
    const auto& p = Remixstate::state().elementpositions;
    const double y = p[1].y + Remixstate::OFFERH * 0.8;
    EXPECT_TRUE(near(at(shot, p[1].x + 400, y), at(shot, p[1].x + 1100, y)))
        << "an offered card over a beam's edge";
}

// The column of slots stays between the headings and the stage's floor however many floors
// wait: the later plates share out the room, each still tall enough for its label and note.
TEST_F(RemixScreenGlTest, TheSlotsColumnFitsTheStageInEveryMode) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard);
        RunRemixes::resetfornewrun();
        RunRemixes::sethardmode(hard);
        Remixstate::offerremixes({"Sharp Edges", "Thick Skin"});
        Remixstate::run();
        const std::int32_t n = RunRemixes::state().totalremixes;
        EXPECT_GE(Remixstate::sloty(0), Remixstate::COLUMNTOP);
        EXPECT_LE(Remixstate::sloty(n - 1) + Remixstate::slotheight(n - 1), Remixstate::COLUMNFOOT);
        EXPECT_GE(Remixstate::laterheight(), 200) << "a later plate holds its two lines";
        Remixstate::decompose();
    }
}

TEST_F(RemixScreenGlTest, TheRandomCardSpinsAndLandsOnTheSecondCandidate) {
    Remixstate::offerremixes({"Sharp Edges", "Thick Skin"});
    Remixstate::run();
    ASSERT_EQ(Remixstate::state().remixoptions.at(1)->name, "Random");
    const auto& p = Remixstate::state().elementpositions;
    frames(1, p[2].x + 100, p[2].y + 100, 2);
    EXPECT_EQ(Remixstate::state().selectedremix, 1);
    frames(60, 0, 0);
    EXPECT_EQ(Remixstate::state().state, "randomiseremix");
    frames(300, 0, 0);
    ASSERT_TRUE(RunRemixes::state().remixes[0]);
    EXPECT_EQ(RunRemixes::state().remixes[0]->name, "Thick Skin");
}

TEST_F(RemixScreenGlTest, PreviewShowsTheSlotsAndBackLeaves) {
    RunRemixes::state().remixes[0] = Gamedata::getremixtemplate("Hot Headed");
    Remixstate::preview();
    lumenkit::Scene::change(Remixstate::reflection());
    const auto shot = frames(60, 0, 0);
    save(shot, "remix_preview");
    const double left = StageSize::current().widthmid - states::RemixPanel::width() / 2;
    EXPECT_NE(at(shot, left + 60, Remixstate::sloty(0)), at(shot, 60, Remixstate::sloty(0)))
        << "the slots are centred";
    EXPECT_EQ(Remixstate::state().scene, "");
}

} // namespace
