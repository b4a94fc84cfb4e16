/*
 * Starts a Warrior against a Frog, steps frames until the player may place dice, then turns three
 * tutorial switches off and on and checks whether the matching button is drawn. Drawing is seen
 * through the `once` mark on the button's shared image, which `shown` clears, lets one run of the
 * turn controls set, and reads back.
 */
#include "displayobjects/widgets/DrawImage.h"
#include "elements/display/PlayerTurnControls.h"
#include "game/art/Art.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/TutorialSwitches.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"

namespace {

using states::Combat;

// The fight screen's buttons while the player places dice, each shown only while the
// tutorial's switch for it is on.
class CombatTutorialSwitches : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        auto [p, m] = matchup("Warrior", "Frog");
        begin(p, m);
        script->idle = true;
        // The bound of 600 frames turns a fight that never reaches this phase into a failed
        // assertion rather than an endless loop.
        for (int i = 0; i < 600 && Combat::state().state != "playerturn:allocatedice"; ++i)
            frames(1);
        ASSERT_EQ(Combat::state().state, "playerturn:allocatedice");
        Combat::state().canflee = true;
        Combat::state().fleedelay = 0;
    }
    // Whether one run of the dice-placing phase shows the button.
    static bool shown(const char* button) {
        auto& image = Art::getdrawimage(button);
        // Cleared first, since a mark left by an earlier run would read as drawn.
        image.once = false;
        elements::PlayerTurnControls::run(*Combat::player());
        return image.once;
    }
    void TearDown() override {
        for (const char* b : {"endturnbutton", "previewbutton", "fleebutton"})
            Art::getdrawimage(b).remove();
        FightFixture::TearDown();
    }
};

TEST_F(CombatTutorialSwitches, EachButtonShowsOnlyWhileItsSwitchIsOn) {
    struct Case {
        bool TutorialSwitches::State::*flag;
        const char* button;
    };
    for (const Case& c : {Case{&TutorialSwitches::State::show_endturn, "endturnbutton"},
                          Case{&TutorialSwitches::State::show_enemymovepreview, "previewbutton"},
                          Case{&TutorialSwitches::State::show_flee, "fleebutton"}}) {
        EXPECT_TRUE(shown(c.button)) << c.button;
        TutorialSwitches::state().*c.flag = false;
        EXPECT_FALSE(shown(c.button)) << c.button;
        // Switched back on so the next case differs from the full set by its own flag alone.
        TutorialSwitches::state().*c.flag = true;
    }
}

} // namespace
