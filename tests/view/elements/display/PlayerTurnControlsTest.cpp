#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "elements/display/PlayerTurnControls.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/ZizaRavaCommands.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "lumenkit/Mouse.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"
#include "game/state/StageSize.h"

namespace {

using states::Combat;
using PTC = elements::PlayerTurnControls;

// A seeded Warrior against the Frog, stepped a frame of 1/60 s at a time up to the
// player placing dice; the mouse then points and clicks as the player's would.
class PlayerTurnControlsGame : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        player = beginwarriorvsfrog();
        for (int i = 0; i < 1200 && !Combat::playerallocating(); ++i) frames(1);
        ASSERT_TRUE(Combat::playerallocating());
        // Past the first strike and the dealing: the board is still.
        frames(60);
        ASSERT_TRUE(Combat::playerallocating());
    }
    void TearDown() override {
        lumenkit::Mouse::state().left.current = 0;
        Game::ui().active_dice = 0;
        for (const char* id :
             {"previewbutton", "endpreviewbutton", "endturnbutton", "fleebutton", "cheatbutton"})
            Art::getdrawimage(id).remove();
        player.reset();
        FightFixture::TearDown();
    }
    static void pointat(double x, double y) {
        Screen::state().mousex = x;
        Screen::state().mousey = y;
    }
    // The left button goes down for one frame at the point.
    void clickat(double x, double y) {
        pointat(x, y);
        lumenkit::Mouse::state().left.current = 2;
        frames(1);
        lumenkit::Mouse::state().left.current = 0;
    }
    static double alpha(const char* image) { return Art::getdrawimage(image).img->get_alpha(); }
    static std::string text(const char* field) {
        return Art::gettextfield(field).textfield->get_text();
    }
    // Inside each button's box, near its top left corner.
    static double endturnx() { return StageSize::current().width - 320 - PTC::LEFT + 10; }
    static double endturny() { return StageSize::current().height - 360 + 10; }
    static double previewx() { return StageSize::current().widthmid - 185 - PTC::LEFT + 10; }
    static constexpr double FLAGX = 105 - PTC::LEFT + 10, ROWY = 250;

    FighterPtr player;
};

TEST_F(PlayerTurnControlsGame, EndTurnEndsThePhaseOnlyOnAClickInsideItsBoxWithNoDieHeld) {
    struct Case {
        const char* name;
        double dx, dy;
        int activedice;
        bool ends;
    };
    for (const Case& c :
         {Case{"beside the box", -11, 0, 0, false}, Case{"above the box", 0, -11, 0, false},
          Case{"a die held", 0, 0, 1, false}, Case{"inside", 0, 0, 0, true}}) {
        Game::ui().active_dice = c.activedice;
        clickat(endturnx() + c.dx, endturny() + c.dy);
        Game::ui().active_dice = 0;
        EXPECT_EQ(player->doendturnnow, c.ends) << c.name;
        EXPECT_EQ(Combat::playerallocating(), !c.ends) << c.name;
    }
}

TEST_F(PlayerTurnControlsGame, EndTurnIsBrighterOnceNothingIsLeftToPlace) {
    struct Case {
        bool hovered, done;
        double alpha;
    };
    for (const Case& c : {Case{false, false, 0.5}, Case{true, false, 0.8}, Case{false, true, 0.8},
                          Case{true, true, 0.95}}) {
        if (c.done) player->dicepool.clear();
        ASSERT_EQ(Combat::fighterisdone(*player), c.done);
        pointat(c.hovered ? endturnx() : 1000, c.hovered ? endturny() : 1000);
        frames(1);
        EXPECT_DOUBLE_EQ(alpha("endturnbutton"), c.alpha) << c.hovered << c.done;
        EXPECT_EQ(text("endturntext"), "End Turn");
    }
}

// Whether a part of the Enemy Moves plate is on the screen.
bool shown(const std::string& id) {
    const auto& part = Art::getfillrect(id);
    return part.quad && part.quad->attached;
}

// Whether a button's pill is on the screen, in either of its looks.
bool pillshown(const std::string& id) {
    return Art::getplate(id).shown() || Art::getplate(id + "hot").shown();
}

std::string smallcard(std::size_t i) { return "enemymovescard" + std::to_string(i) + "_1"; }

// The closed preview's plate shows what the foe is about to do: a small card for each of its
// cards, where a lone arrow stood; its stone lights under the pointer; open, the foe's cards
// are on the board and the small ones are gone.
TEST_F(PlayerTurnControlsGame, ThePlateShowsTheFoesCardsInSmallUntilThePreviewOpens) {
    const auto foe = Game::monster();
    ASSERT_TRUE(foe);
    const std::size_t count = foe->equipment.size();
    ASSERT_GT(count, 0u);
    pointat(0, 0);
    frames(1);
    PTC::drawwidgets();
    for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(shown(smallcard(i))) << i;
    EXPECT_FALSE(shown(smallcard(count)));
    EXPECT_FALSE(shown("enemymoveslit"));
    // Under the host's command not to look at her moves the plate gives none away.
    auto& host = elements::ZizaRavaCommands::state();
    host.active = true;
    host.currentrule = "no_viewingequipment";
    frames(1);
    EXPECT_TRUE(Art::getdrawimage("previewbutton").once);
    PTC::drawwidgets();
    host.active = false;
    host.currentrule.clear();
    EXPECT_FALSE(shown(smallcard(0)));
    pointat(previewx(), ROWY);
    frames(1);
    PTC::drawwidgets();
    EXPECT_TRUE(shown("enemymoveslit"));
    clickat(previewx(), ROWY);
    ASSERT_TRUE(Combat::state().previewingequipment);
    frames(120);
    PTC::drawwidgets();
    EXPECT_FALSE(shown(smallcard(0)));
    EXPECT_FALSE(shown("enemymoveslit"));
}

TEST_F(PlayerTurnControlsGame, ThePreviewOpensAndClosesAndHidesEndTurnAndFleeMeanwhile) {
    Combat::state().fleedelay = 0;
    frames(1);
    PTC::drawwidgets();
    EXPECT_TRUE(pillshown("endturnpill")) << "End Turn's arrow and label stand on one pill";
    EXPECT_TRUE(pillshown("previewplatepill")) << "the preview's arrow stands on a pill";
    clickat(previewx(), ROWY);
    ASSERT_TRUE(Combat::state().previewingequipment);
    frames(120);
    ASSERT_FALSE(Combat::state().previewtransition);
    // Hovered, the closing widgets show; End Turn and the flag are gone.
    pointat(previewx(), ROWY);
    auto& endturn = Art::getdrawimage("endturnbutton");
    auto& flag = Art::getdrawimage("fleebutton");
    endturn.once = flag.once = false;
    frames(1);
    EXPECT_TRUE(Art::getdrawimage("endpreviewbutton").once);
    EXPECT_EQ(text("endpreviewtext"), "End Preview");
    EXPECT_FALSE(endturn.once);
    EXPECT_FALSE(flag.once);
    PTC::drawwidgets();
    EXPECT_FALSE(pillshown("endturnpill")) << "the pill goes with its button";
    PTC::drawpreviewwidgets();
    EXPECT_TRUE(Art::getplate("endpreviewplatepillhot").shown()) << "lit under the pointer";
    // No End Turn while previewing, wherever the click.
    clickat(endturnx(), endturny());
    EXPECT_FALSE(player->doendturnnow);
    clickat(previewx(), ROWY);
    EXPECT_FALSE(Combat::state().previewingequipment);
    EXPECT_TRUE(Combat::playerallocating());
}

TEST_F(PlayerTurnControlsGame, TheFlagCountsTheTurnsLeftThenAClickAsksToFlee) {
    Combat::state().fleedelay = 2;
    clickat(FLAGX, ROWY);
    EXPECT_EQ(text("fleetcountdown"), "2");
    EXPECT_EQ(text("fleetext"), "FLEE IN");
    EXPECT_FALSE(Combat::state().flee_showprompt) << "no click while counting down";
    Combat::state().fleedelay = 0;
    clickat(FLAGX, ROWY);
    EXPECT_EQ(text("fleetext"), "[115%]TURN  " + std::to_string(Combat::state().turncount));
    EXPECT_TRUE(Combat::state().flee_showprompt);
    EXPECT_TRUE(Combat::playerallocating()) << "the prompt asks before the turn ends";
}

// A player who fled twice waits three turn starts: the first turn shows 2, the next 1, and
// the third offers the flag. The count goes down one a turn and the flag comes at 0.
TEST_F(PlayerTurnControlsGame, TheFleeCountdownGoesDownOneATurnUntilTheFlagShows) {
    Combat::state().fleedelay = 3 - 1; // set at the fight's start, lowered by the first turn
    const auto nextturn = [&] {
        player->endturnnow();
        for (int i = 0; i < 3000 && Combat::playerallocating(); ++i) frames(1);
        for (int i = 0; i < 3000 && !Combat::playerallocating(); ++i) frames(1);
        ASSERT_TRUE(Combat::playerallocating());
        frames(1);
    };
    frames(1);
    EXPECT_EQ(text("fleetcountdown"), "2");
    nextturn();
    EXPECT_EQ(Combat::state().turncount, 2);
    EXPECT_EQ(text("fleetcountdown"), "1");
    EXPECT_EQ(text("fleetext"), "FLEE IN");
    nextturn();
    EXPECT_EQ(Combat::state().fleedelay, 0);
    EXPECT_EQ(text("fleetext"), "[115%]TURN  3") << "the flag, no countdown";
}

TEST_F(PlayerTurnControlsGame, InfiniteDealsADieEveryHalfSecond) {
    player->addstatus("infinite", 1);
    Combat::state().infinitecounter = 0.5;
    const auto before = player->dicepool.size();
    // Dice at half a second and at one second; the next would come at one and a half.
    frames(70);
    EXPECT_EQ(player->dicepool.size(), before + 2);
}

} // namespace
