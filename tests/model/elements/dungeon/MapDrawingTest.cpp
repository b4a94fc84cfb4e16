/*
 * Builds a small floor from a level string, composes it and reads back what each node's widgets
 * were given: which spot ellipse is visible, which picture the content uses, what the label says.
 * The tests steer the result through shared state, the hovered node in Game::ui() and the mimic
 * curse in Rules::state(), which must be set before compose() runs. Label text is read after
 * FloorView::labels(), called once the floor is composed. Image names and visibility flags are
 * compared, not pixels.
 */
#include "elements/display/MapPictures.h"
#include "FloorFixture.h"
#include "displayobjects/sprites/OverworldGrid.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Error.h"
#include "elements/display/FloorView.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"

namespace {

using elements::GraphNodeData;

// A dungeon-style floor: the player's start, a wizard, a health node and the stairs.
class MapDrawing : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // Each row gives a number, a kind and, where there is one, a link. Node 9 has no link to
        // or from it, and the last test relies on it having become INVISIBLE. There are five rows,
        // so at(*floor, 9) finds a node by its number and not by its position.
        level("t_draw", "0,EDITOR_PLAYER,1|1,EMPTY,2|2,EMPTY,3|3,EDITOR_STAIRS|9,EMPTY");
        floor = load("t_draw");
        floor->setlocation("DUNGEON");
        // The level string leaves nodes 1 and 2 EMPTY; the wizard and the health are put on them
        // after loading.
        floor->updatenodedata(at(*floor, 1), *GraphNodeData::createenemy("Wizard"));
        floor->updatenodedata(at(*floor, 2), *GraphNodeData::createhealth());
        player = hero("Warrior");
        Game::set_player(player);
    }
    void TearDown() override {
        // The floor is decomposed while it is still held, and released before the base fixture
        // tears down.
        floor->decompose();
        floor.reset();
        FloorFixture::TearDown();
    }
    Node::Parts& parts(std::size_t i) { return *at(*floor, i).parts; }
    std::string details(std::size_t i) {
        // A node with no text field reads as "", so an empty result covers both a missing field
        // and an empty one.
        const auto& t = parts(i).nodedetails->textfield;
        return t ? t->get_text() : "";
    }

    Floor::Ptr floor;
    FighterPtr player;
};

TEST_F(MapDrawing, TheHoveredNodeShowsTheHighlightedSpotAndItsText) {
    Game::ui().hovernode = floor->nodes[1];
    floor->compose();
    elements::FloorView::labels(*floor);
    EXPECT_TRUE(parts(1).highlightellipse->get_visible());
    EXPECT_FALSE(parts(1).ellipse->get_visible());
    EXPECT_EQ(parts(1).highlightellipse->imgname, "grid/dungeon/dungeonspothighlight");
    EXPECT_EQ(parts(0).ellipse->imgname, "grid/dungeon/dungeonspot");
    auto monster = Game::monster();
    ASSERT_TRUE(monster);
    // Level 6 is labelled as a boss without its number; a level 2 wizard would read "Wizard
    // [white](lvl 2)[]".
    EXPECT_EQ(details(1), monster->level == 6
                              ? "Wizard [yellow](BOSS)[]"
                              : "Wizard [white](lvl " + std::to_string(monster->level) + ")[]");
    EXPECT_EQ(monster->name, "Wizard") << "hovering builds the fighter once";
    // Moving on swaps the spots back; a health node names a fifth of the maximum.
    Game::ui().hovernode = floor->nodes[2];
    floor->compose();
    elements::FloorView::labels(*floor);
    EXPECT_FALSE(parts(1).highlightellipse->get_visible());
    EXPECT_TRUE(parts(1).ellipse->get_visible());
    EXPECT_NE(details(2).find(std::to_string(player->maxhp / 5)), std::string::npos) << details(2);
    EXPECT_EQ(Game::get_monster(), monster) << "the fighter stays";
}

TEST_F(MapDrawing, ContentGraphicsByKindAndUnderTheMimicCurse) {
    floor->compose();
    auto animated = [this](std::size_t i) {
        // The image is tested first, so a node without one counts as not animated.
        const auto& img = parts(i).featuregraphic->img;
        return img && img->animated;
    };
    EXPECT_TRUE(animated(3)) << "the stairs' trapdoor";
    EXPECT_EQ(parts(2).featuregraphic->imgname, "apple");
    EXPECT_TRUE(at(*floor, 1).enemyanimationexists) << "the atlas has the wizard's frames";
    EXPECT_TRUE(animated(1));
    // The floor has already been composed once without the curse, so the second compose() must
    // replace the pictures of nodes 1 and 2, not just choose them the first time.
    Rules::state().mimiccurse = true;
    Game::ui().hovernode = floor->nodes[2];
    floor->compose();
    elements::FloorView::labels(*floor);
    EXPECT_EQ(parts(1).featuregraphic->imgname, "treasure");
    EXPECT_EQ(parts(2).featuregraphic->imgname, "treasure");
    EXPECT_TRUE(animated(3)) << "the stairs show";
    EXPECT_EQ(details(2), "") << "no health text under the curse";
}

TEST_F(MapDrawing, InvisibleNodesHideTheirPreLayerAndTheDebugDrawingFails) {
    floor->precompose();
    ASSERT_EQ(at(*floor, 9).type, Kind::INVISIBLE);
    EXPECT_FALSE(parts(9).extraellipse->get_visible());
    EXPECT_TRUE(parts(0).extraellipse->get_visible());
    EXPECT_EQ(parts(0).extraellipse->imgname, "grid/dungeon/dungeonspot2");
    EXPECT_THROW(floor->debugrender(), dyn::Error);
    // A floor straight from make() gets through the same call, so the error above depends on what
    // the loaded floor holds.
    EXPECT_NO_THROW(Floor::make()->debugrender());
    floor->regenerategrid();
    // The first grid is kept to show that the second call puts another in its place and leaves the
    // old one no longer created.
    auto first = elements::MapPictures::current().overworldgrid;
    floor->regenerategrid();
    ASSERT_TRUE(elements::MapPictures::current().overworldgrid);
    EXPECT_NE(elements::MapPictures::current().overworldgrid, first) << "one grid, made anew";
    EXPECT_FALSE(first->created);
}

} // namespace
