/*
 * Plays the innate trait box at both ends of a fight as a chain of timed steps. announce() slides
 * the box in, the end of that slide fires the start-of-fight traits, and after a pause the box is
 * hidden and either the monster or the player begins. The callbacks hold the monster weakly and
 * give up if it is gone. tidy() fires the end-of-fight traits and sends the box off.
 */
#include "elements/statuses/InnateAnnouncement.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "elements/motion/FieldSlide.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/Innate.h"
#include "elements/turns/Fight.h"
#include "game/state/Game.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CS = Fight;
using lumenkitaddons::Easing;
using FighterPtr = std::shared_ptr<Fighter>;

// The trait box's place is the monster's innateypos.
void slidebox(const FighterPtr& f, double to, double seconds, FieldSlide::Curve curve,
              std::function<void()> then = {}) {
    FieldSlide::to(*f, "innateypos", &Fighter::innateypos, to, seconds, curve, std::move(then));
}

void startturnof(const FighterPtr& f, const char* side) {
    Fight::startturn(*f);
    CS::addcommand(side, "rolldice");
}

void playerstarts() {
    if (auto p = CS::player()) startturnof(p, "playerturn");
}

// The box goes up and away; a trait that only said who goes first is spent.
void hidebox(const FighterPtr& m) {
    Game::sfx("hideinnate");
    // With goesfirst as the sole trait the box goes to -25 and the list is left alone. With others
    // present it comes to rest at 2, and goesfirst is taken out once the slide has finished.
    if (m->innate.size() == 1 && m->innate.front() == "goesfirst") {
        slidebox(m, -25, CS::scaled(1), nullptr);
        return;
    }
    std::weak_ptr<Fighter> weak = m;
    slidebox(m, 2, CS::scaled(0.5), Easing::backOut, [weak] {
        auto f = weak.lock();
        if (!f) return;
        // Removes at most two copies of goesfirst, searching again after each erase because
        // erasing invalidates the iterator.
        for (int i = 0; i < 2; ++i)
            if (auto at = std::find(f->innate.begin(), f->innate.end(), "goesfirst");
                at != f->innate.end())
                f->innate.erase(at);
    });
}

} // namespace

void InnateAnnouncement::announce() {
    FighterPtr m = CS::monster();
    // With nothing to show, the player's turn starts at once and no startcombat check is made.
    if (!m || m->innate.empty()) {
        playerstarts();
        return;
    }
    Game::sfx("showinnate");
    std::weak_ptr<Fighter> weak = m;
    slidebox(m, StageSize::current().heightmid - 10, CS::scaled(0.5), Easing::backOut, [weak] {
        auto monster = weak.lock();
        if (!monster) return;
        // The traits fire as the box arrives; the answer is kept for the delayed call, so they are
        // not fired a second time when the turn is handed out.
        const bool first = Innate::check(monster, "startcombat");
        Game::delaycall(
            [weak, first] {
                auto f = weak.lock();
                // If a scene has been set during the pause, the box is not hidden and no turn is
                // started from here.
                if (!f || !CS::state().scene.empty()) return;
                hidebox(f);
                if (first)
                    startturnof(f, "monsterturn");
                else
                    playerstarts();
            },
            CS::scaled(2));
    });
}

void InnateAnnouncement::tidy() {
    FighterPtr m = CS::monster();
    if (!m) return;
    Innate::check(m, "endcombat");
    slidebox(m, -125, CS::scaled(0.5), Easing::backOut);
    Game::sfx("hideinnate");
}

} // namespace elements
