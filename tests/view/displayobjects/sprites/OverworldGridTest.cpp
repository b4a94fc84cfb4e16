/*
 * Generates the connector pieces for a floor of two linked nodes and checks which picture is
 * chosen, where it is placed, and when it is created and freed. The fixture writes a small atlas
 * to the scratch data, and its helper builds the floor, runs generate() on the shared grid and
 * returns the position of the piece. Because that one grid is used again for each case, the tests
 * also show that generating replaces the earlier pieces.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <fstream>

#include "displayobjects/sprites/OverworldGrid.h"
#include "game/art/Art.h"
#include "game/ui/Pal.h"

using namespace displayobjects;

namespace {

// A map-sprite atlas of the dungeon style's three connector pieces in the scratch data.
class OverworldGridTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the scratch folder is used.
        if (HasFatalFailure()) return;
        picture("overworld/overworld_sprites", 30, 10, 0xFFFF00FF);
        // The stream is a temporary, closed at the end of this statement, so the atlas is complete
        // on disk before initassets() runs.
        std::ofstream(folder_ / "data/graphics/overworld/overworld_sprites.pck")
            << "<TextureAtlas imagePath=\"overworld_sprites.png\">" << region("linevertical", 0)
            << region("lineright", 10) << region("lineleft", 20) << "</TextureAtlas>";
        lumenkit::Data::initassets();
    }
    void TearDown() override {
        // The grid is a member and outlives this call, so its pieces are freed here, before the
        // base class tears down.
        grid.dispose();
        WidgetFixture::TearDown();
    }
    // The three regions lie side by side, at x of 0, 10 and 20, and fill the 30 x 10 picture.
    static std::string region(const std::string& piece, int x) {
        return "<SubTexture name=\"grid/dungeon/dungeon" + piece + "\" x=\"" + std::to_string(x) +
               "\" y=\"0\" width=\"10\" height=\"10\"/>";
    }
    // One floor of two linked nodes; the piece of the first node's link.
    std::array<double, 2> piece(double ax, double ay, double bx, double by) {
        elements::Floor floor;
        floor.style = elements::FloorStyle::DUNGEON;
        auto a = floor.addnode(ax, ay, elements::DungeonBlockType::EMPTY);
        // Linked one way only, so the pair can give at most one piece.
        a->connections.push_back(floor.addnode(bx, by, elements::DungeonBlockType::EMPTY).get());
        grid.generate(floor, 0, 0);
        // NaN equals nothing, itself included, so a missing piece fails the caller's comparison
        // whatever position was expected.
        if (grid.pieces.empty()) return {NAN, NAN};
        return {grid.pieces[0]->get_x(), grid.pieces[0]->get_y()};
    }
    OverworldGrid grid;
};

TEST_F(OverworldGridTest, PiecesSitAtTheMidpointByDirection) {
    ASSERT_EQ(Pal::getgridtiles(0).value_or(""), "grid/dungeon/dungeon");
    struct Case {
        double ax, ay, bx, by, x, y;
        std::string name;
    };
    // A vertical piece sits at the midpoint less (118, 152), a diagonal one at the midpoint less
    // (168, 92). For 100 to 301 the midpoint 200.5 is cut to 200, giving 32 and 108. Ends that
    // differ in the same direction on both axes take "lineright", whichever end comes first;
    // opposite directions take "lineleft".
    const Case cases[] = {
        {100, 100, 100, 300, -18, 48, "grid/dungeon/dungeonlinevertical"},
        {100, 100, 301, 301, 32, 108, "grid/dungeon/dungeonlineright"},
        {100, 300, 300, 100, 32, 108, "grid/dungeon/dungeonlineleft"},
        {300, 300, 100, 100, 32, 108, "grid/dungeon/dungeonlineright"},
        {0, -1, 0, 0, -118, -152, "grid/dungeon/dungeonlinevertical"}, // -0.5 truncates to 0
    };
    for (const Case& c : cases) {
        const auto at = piece(c.ax, c.ay, c.bx, c.by);
        EXPECT_EQ(at[0], c.x) << c.name;
        EXPECT_EQ(at[1], c.y) << c.name;
        // Stops the test before the first piece is indexed, and shows that the previous case's
        // piece is gone.
        ASSERT_EQ(grid.pieces.size(), 1u);
        EXPECT_EQ(grid.pieces[0]->imgname, c.name);
    }
    piece(100, 100, 300, 100); // same row: no piece
    EXPECT_TRUE(grid.created);
    EXPECT_TRUE(grid.pieces.empty());
}

TEST_F(OverworldGridTest, DrawShowsPiecesAndDisposeFreesThem) {
    OverworldGrid fresh;
    fresh.dispose(); // never generated: nothing happens
    EXPECT_FALSE(fresh.created);
    piece(100, 100, 100, 300);
    grid.draw();
    ASSERT_TRUE(grid.pieces[0]->img);
    EXPECT_EQ(grid.pieces[0]->img->get_alpha(), 1);
    grid.dispose();
    EXPECT_FALSE(grid.created);
    EXPECT_TRUE(grid.pieces.empty());
}

} // namespace
