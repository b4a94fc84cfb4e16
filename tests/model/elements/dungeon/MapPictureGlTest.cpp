#include "elements/display/MapPictures.h"
#include "view/displayobjects/WidgetFixture.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/OverworldGrid.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "game/sim/EpisodeDungeon.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/ShippedGame.h"

namespace {

using Kind = elements::DungeonBlockType;
using elements::GraphNode;

// The Warrior's first floor (seed 7) drawn from the shipped art on Mesa as the dungeon screen
// draws it: pre-layer, connectors, nodes, the figure; a third of the logical screen, written
// under the build's test/shots/ for looking over.
class MapPictureGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        elements::Fighter::registerclass();
        loadshippedgame(7);
        shots = useshippedart("test/shots");
        states::Dungeon::state().reset();
        const auto episode = elements::EpisodeDungeon::find("warrior_1");
        ASSERT_TRUE(episode);
        ASSERT_TRUE(elements::EpisodeDungeon::build(*episode, 7));
        states::Dungeon::descend(false);
        floor = states::Dungeon::currentfloor();
        ASSERT_TRUE(floor);
        elements::MapPictures::current().playersprite =
            displayobjects::PlayerOverworld::load("warrior");
        figure().changetoidle();
        floor->regenerategrid();
    }
    void TearDown() override {
        if (floor) floor->decompose();
        auto& d = elements::MapPictures::current();
        if (d.overworldgrid) d.overworldgrid->dispose();
        if (d.playersprite) d.playersprite->dispose();
        d.reset();
        floor.reset();
        Game::ui().hovernode = nullptr;
        WidgetFixture::TearDown();
    }
    displayobjects::PlayerOverworld& figure() {
        return dynamic_cast<displayobjects::PlayerOverworld&>(
            *elements::MapPictures::current().playersprite);
    }
    struct Layers {
        bool grid = true, figure = true;
    };
    // One frame of the map in the dungeon screen's order.
    kit::gpu::Bitmap shoot(Layers layers) {
        const auto& d = elements::MapPictures::current();
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        if (floor->style == elements::FloorStyle::GROTTO) floor->precompose();
        if (layers.grid)
            d.overworldgrid->draw();
        else
            d.overworldgrid->remove();
        floor->compose();
        const GraphNode& at = *states::Dungeon::state().playerposition;
        figure().x = at.x + floor->camerax;
        figure().y = at.y + floor->cameray;
        if (layers.figure)
            figure().draw();
        else
            figure().remove();
        Screen::endrender();
        Gui::finish();
        return thirdshot();
    }
    // The shot's colour (red, green, blue) at a map point of the floor.
    std::uint32_t at(const kit::gpu::Bitmap& shot, double x, double y) const {
        return shot.pixel(static_cast<int>((x + floor->camerax) / 3),
                          static_cast<int>((y + floor->cameray) / 3)) >>
               8;
    }
    // Empty nodes of the map away from the player: only their spot lies at their centre.
    std::vector<const GraphNode*> emptynodes() const {
        std::vector<const GraphNode*> out;
        for (const auto& n : floor->nodes)
            if (n->type == Kind::EMPTY && n != states::Dungeon::state().playerposition)
                out.push_back(n.get());
        return out;
    }

    static constexpr std::uint32_t CLEAR = 0x000000;
    std::filesystem::path shots;
    elements::Floor::Ptr floor;
};

TEST_F(MapPictureGlTest, WarriorsFirstFloorShowsSpotsConnectorsAndTheFigure) {
    // Warming Up opens in its own area, the jungle.
    ASSERT_EQ(floor->style, elements::FloorStyle::JUNGLE);
    const auto empty = emptynodes();
    ASSERT_GE(empty.size(), 4u);
    Game::ui().hovernode = floor->nodeptr(empty.back());
    const auto shot = shoot({});
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "map_warrior1.png").string(), error)) << error;

    // Every plain spot wears one colour, the hovered one another; both stand out of the
    // cleared screen.
    const std::uint32_t spot = at(shot, empty.front()->x, empty.front()->y);
    EXPECT_NE(spot, CLEAR);
    for (std::size_t i = 0; i + 1 < empty.size(); ++i)
        EXPECT_EQ(at(shot, empty[i]->x, empty[i]->y), spot) << "node at " << empty[i]->x;
    const std::uint32_t lit = at(shot, empty.back()->x, empty.back()->y);
    EXPECT_NE(lit, spot) << "the hovered node's spot";
    EXPECT_NE(lit, CLEAR);
    // Each area's spots wear its own tones.
    floor->setlocation("DUNGEON");
    const auto dungeon = shoot({});
    EXPECT_NE(at(dungeon, empty.front()->x, empty.front()->y), spot);
    EXPECT_NE(at(dungeon, empty.back()->x, empty.back()->y), lit);
    floor->setlocation("JUNGLE");
    // Hidden dead ends draw no spot at all.
    for (const auto& n : floor->nodes)
        if (n->type == Kind::INVISIBLE) {
            EXPECT_EQ(at(shot, n->x, n->y), CLEAR) << n->x;
        }

    // Without the connectors the middle of each link between two empty nodes goes dark.
    const auto bare = shoot({false, true});
    int links = 0;
    for (const GraphNode* n : empty)
        for (const GraphNode* m : n->connections) {
            // A link to the start node runs under the figure standing there.
            if (m->type != Kind::EMPTY || m == states::Dungeon::state().playerposition.get())
                continue;
            const double mx = (n->x + m->x) / 2, my = (n->y + m->y) / 2;
            EXPECT_NE(at(shot, mx, my), CLEAR) << n->x << "," << n->y << " to " << m->x;
            EXPECT_EQ(at(bare, mx, my), CLEAR) << n->x << "," << n->y << " to " << m->x;
            ++links;
        }
    EXPECT_GE(links, 4);

    // The figure stands on the start node: drawn, it changes the picture there.
    const auto alone = shoot({true, false});
    const GraphNode& start = *states::Dungeon::state().playerposition;
    int changed = 0;
    for (double dx = -120; dx <= 120; dx += 30)
        for (double dy = -240; dy <= 60; dy += 30)
            changed +=
                at(shot, start.x + dx, start.y + dy) != at(alone, start.x + dx, start.y + dy);
    EXPECT_GT(changed, 10) << "the figure near " << start.x << "," << start.y;
}

// The game centres a figure's frame on its node: the character stands over the spot, as much
// to its right as to its left, and reaches well above it (it once stood off the node's upper
// left, its frame's corner on the spot).
TEST_F(MapPictureGlTest, TheFigureStandsCentredOnItsNode) {
    const auto shot = shoot({});
    const auto alone = shoot({true, false});
    const GraphNode& start = *states::Dungeon::state().playerposition;
    auto changedin = [&](double x0, double x1, double y0, double y1) {
        int n = 0;
        for (double dx = x0; dx <= x1; dx += 6)
            for (double dy = y0; dy <= y1; dy += 6)
                n += at(shot, start.x + dx, start.y + dy) != at(alone, start.x + dx, start.y + dy);
        return n;
    };
    const int left = changedin(-90, -12, -240, 0), right = changedin(12, 90, -240, 0);
    EXPECT_GT(left, 20);
    EXPECT_GT(right, 20);
    EXPECT_LT(std::abs(left - right), (left + right) / 3) << left << " left, " << right << " right";
    EXPECT_GT(changedin(-30, 30, -220, -170), 0) << "the head above the spot";
    EXPECT_EQ(changedin(-30, 30, -330, -280), 0) << "nothing higher: on a top-row node the head "
                                                    "stays on the screen";
}

// The band over the top of an area's map scenery shades the edge; it never blacks out the
// upper nodes (it once was a black wedge across the whole width).
TEST_F(MapPictureGlTest, TheSceneryTopBandLeavesTheTopRowOfTheMapVisible) {
    for (const auto area : {elements::FloorStyle::DUNGEON, elements::FloorStyle::CASTLE}) {
        SCOPED_TRACE(elements::FloorStyles::name(area));
        const auto scenery = Art::getanimatedoverworldbackground(area);
        ASSERT_TRUE(scenery);
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        scenery->update();
        scenery->drawBottom();
        scenery->drawTop();
        Screen::endrender();
        Gui::finish();
        const auto shot = thirdshot();
        for (int y : {0, shot.height / 40})
            for (int x = 0; x < shot.width; x += shot.width / 16)
                EXPECT_NE(shot.pixel(x, y) >> 8, CLEAR) << x << "," << y;
        scenery->remove();
    }
}

} // namespace
