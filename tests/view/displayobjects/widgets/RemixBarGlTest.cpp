/*
 * Checks a bar of remix icons against the shared slot list in RunRemixes::state(). Tests fill
 * slots with take, build a RemixBar and, for the most part, draw it in a frame and read back image
 * names, scales, positions and the backing panel. The bar counts its slots on construction, so
 * slots have to be filled before it is built. SetUp puts empty slots in the list and TearDown
 * clears it, which keeps one test's remixes out of the next.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/RemixBar.h"
#include "elements/templates/RemixTemplate.h"
#include "game/art/Art.h"
#include "states/runsetup/Remixstate.h"

using displayobjects::RemixBar;

namespace {

// The remix bar over run slots the test fills; what each icon asked for is read back.
class RemixBarGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so this one has to
        // check for it and stop.
        if (HasFatalFailure()) return;
        // Sized up front because take assigns by index and never grows the list; a slot must stay
        // below SLOTS.
        RunRemixes::state().remixes.assign(states::Remixstate::SLOTS, nullptr);
    }
    void TearDown() override {
        RunRemixes::state().remixes.clear();
        WidgetFixture::TearDown();
    }
    static void take(std::size_t slot, const std::string& image, double ox = 0, double oy = 0) {
        auto r = std::make_shared<elements::templates::RemixTemplate>();
        r->image = image;
        r->imageoffset = utils::Point::make(ox, oy);
        RunRemixes::state().remixes[slot] = r;
    }
    void draw(RemixBar& bar) {
        drawnframe([&] { bar.draw(); });
    }
};

TEST_F(RemixBarGlTest, NoRemixShowsNothingNotEvenThePanel) {
    RemixBar bar;
    EXPECT_EQ(bar.numremixes, 0);
    EXPECT_FALSE(bar.visible);
    draw(bar);
    EXPECT_FALSE(bar.backingpanel->attached);
}

TEST_F(RemixBarGlTest, EachKindOfIconShowsItsImageAtItsSlot) {
    struct Case {
        const char* image;
        const char* shown; // empty: the slot stays blank
        double scale;
        bool offset;
    } cases[] = {
        {"_random", "ui/random", 0.32, false},
        {"_zizarava", "zizaravaicon", 0.108, true},
        {"_jester", "characters/jester/overworld_jester1", 0.32, true},
        {"*anvil", "anvil", 0.4, true},
        {"*tradingpost", "trading_post", 0.4, true},
        {"*exit", "trapdoor_02", 0.4, true},
        {"*pond", "", 0, true},
        {"slime", "enemies/slime_01", 0.4, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.image);
        take(1, k.image, 40, -20);
        RemixBar bar;
        draw(bar);
        const auto& icon = *bar.remiximage[1];
        // With slot 0 empty and slot 1 filled the count is 2, so it runs up to the last filled
        // slot and is not the number of remixes.
        EXPECT_EQ(bar.numremixes, 2) << "an empty slot before still counts";
        EXPECT_EQ(icon.imgname, k.shown);
        if (!*k.shown) continue;
        EXPECT_DOUBLE_EQ(icon.img->get_scale(), k.scale);
        // Slot 1 stands at 204, which is 144 to the right of slot 0 at 60. The template's offset
        // counts for a quarter: 40, -20 moves the icon by 10, -5. The "_random" icon ignores it.
        EXPECT_DOUBLE_EQ(icon.get_x(), 204 + (k.offset ? 10 : 0));
        EXPECT_DOUBLE_EQ(icon.get_y(), 79.2 + (k.offset ? -5 : 0));
    }
}

TEST_F(RemixBarGlTest, ThePanelGrowsWithTheSlotsInUse) {
    take(0, "slime");
    take(1, "_random");
    RemixBar bar;
    draw(bar);
    EXPECT_TRUE(bar.visible);
    // From -120 a width of 468 puts the right edge at 348, which is 144 past the second icon at
    // 204.
    EXPECT_DOUBLE_EQ(bar.backingpanel->get_width(), 468);
    EXPECT_DOUBLE_EQ(bar.backingpanel->get_height(), 144);
    EXPECT_DOUBLE_EQ(bar.backingpanel->x, -120);
    EXPECT_DOUBLE_EQ(bar.backingpanel->y, 60);
    EXPECT_DOUBLE_EQ(bar.backingpanel->get_alpha(), 0.8);
    EXPECT_DOUBLE_EQ(bar.remiximage[0]->get_x(), 60);
}

// The map's hero may stand under the panel: the box of a figure meets it only where they
// overlap, and a faded bar draws its panel lighter.
TEST_F(RemixBarGlTest, AFigureUnderThePanelMeetsItAndTheFadeLightensIt) {
    take(0, "slime");
    take(1, "_random");
    RemixBar bar; // -120, 60 to 348, 204
    // Edges that merely touch do not meet: a box starting at x 348 or y 204 misses the panel,
    // while one starting at 340, 200 overlaps it by 8 by 4 and counts.
    const struct {
        double left, top, right, bottom;
        bool meets;
    } cases[] = {{0, 0, 100, 100, true},      {340, 200, 400, 260, true},
                 {348, 0, 400, 100, false},   {0, 204, 100, 300, false},
                 {-300, 0, -120, 100, false}, {100, -300, 200, 60, false}};
    // Asked before the first draw, so the answer must not depend on the panel having been shown.
    for (const auto& c : cases)
        EXPECT_EQ(bar.meets(c.left, c.top, c.right, c.bottom), c.meets)
            << c.left << "," << c.top << " " << c.right << "," << c.bottom;
    bar.fade = 0.35;
    draw(bar);
    EXPECT_DOUBLE_EQ(bar.backingpanel->get_alpha(), 0.8 * 0.35);
    RunRemixes::state().remixes.assign(states::Remixstate::SLOTS, nullptr);
    // A new bar is needed, since the first one keeps the slots it read when it was built.
    RemixBar none;
    EXPECT_FALSE(none.meets(0, 0, 100, 100)) << "no rule change, no panel";
}

TEST_F(RemixBarGlTest, TheBarReadsTheSlotsOnceAndRemoveKeepsItForLater) {
    picture("ui/random", 100, 100, 0xFFFFFFFF);
    take(0, "_random");
    RemixBar bar;
    // Had the draw read the slots again, the count would be 3.
    take(2, "slime");
    draw(bar);
    EXPECT_EQ(bar.numremixes, 1) << "made before the second remix";
    bar.remove();
    EXPECT_FALSE(bar.backingpanel->attached);
    EXPECT_FALSE(bar.remiximage[0]->img->attached);
    draw(bar);
    EXPECT_TRUE(bar.remiximage[0]->img->attached);
    bar.dispose();
    EXPECT_FALSE(bar.backingpanel);
    // The panel pointer is empty by now, so these three calls check that a disposed bar can be
    // drawn, removed and disposed again without touching it.
    bar.draw();
    bar.remove();
    bar.dispose();
}

} // namespace
