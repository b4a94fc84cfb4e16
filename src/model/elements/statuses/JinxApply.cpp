/*
 * Counts down a fighter's jinxes and plays out those that fire, driven by the jinxstate string.
 * countdownjinxes() queues the fired ones and sets "start"; repeated calls to executejinxes() then
 * advance the show. While a card moves the state is "draw" and those calls change nothing; the end
 * of the second slide runs the script and sets "checknext", which drops the card and either starts
 * the next one or ends the show.
 */
#include "elements/statuses/JinxApply.h"

#include "dyn/ClassBuilder.h"
#include "elements/motion/FieldSlide.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/Jinx.h"
#include "elements/statuses/StatusEffect.h"
#include "game/config/AnimationPace.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

void slide(const std::shared_ptr<Jinx>& j, double to, double seconds, double delay,
           FieldSlide::Curve curve, std::function<void()> then) {
    FieldSlide::Spec spec;
    spec.seconds = seconds;
    spec.delay = delay;
    spec.curve = curve;
    spec.complete = std::move(then);
    FieldSlide::to(*j, "y", &Jinx::y, to, std::move(spec));
}

// A missing fighter does not count as fallen.
bool fallen(const std::shared_ptr<Fighter>& fighter) { return fighter && fighter->hp < 1; }

} // namespace

void JinxApply::countdownjinxes(Fighter& f) {
    State& s = state();
    s.midturnjinx = false;
    std::vector<StatusEffect::Ptr> fired;
    const std::size_t count = f.status.size();
    // Expired statuses are just noted here and removed after the loop, so the indexes stay valid
    // while the list is walked.
    for (std::size_t i = 0; i < count && i < f.status.size(); ++i) {
        StatusEffect::Ptr st = f.status[i];
        if (!st->jinx) continue;
        --st->value;
        st->set_displayvalue(st->get_displayvalue() - 1);
        // Fires on reaching exactly zero: a value of 1 drops to 0 and fires this turn, while 3
        // drops to 2 and stays.
        if (st->value == 0) fired.push_back(st);
        st->updatedescription();
    }
    auto target = std::static_pointer_cast<Fighter>(f.shared_from_this());
    // The cards must be built before the removal below, since they copy their text and script from
    // the status. They join the end of the queue, in status order.
    for (const auto& st : fired) s.jinxes.push_back(std::make_shared<Jinx>(*st, target));
    for (const auto& st : fired) f.removestatus(st->type);
    // Set even when nothing fired; the next executejinxes() call then finds an empty queue and
    // ends at once.
    s.jinxstate = "start";
}

void JinxApply::beginshow(Jinx& j, bool withdelay) {
    const double speed = BuildConfig::state().speed;
    double home = -480, shown;
    // The null test keeps a jinx whose target is gone from matching a missing player. The player's
    // card rises from below the stage, and the others drop in from y -480.
    if (j.target.lock() && j.target.lock() == Game::get_player()) {
        j.x = 408;
        j.y = home = StageSize::current().height + 20;
        // With heightmid 540 the player's card stops at 540 * 1.5 - 360 = 450; in the other branch
        // it stops at 540 - 270 = 270.
        shown = static_cast<int>(StageSize::current().heightmid * 1.5 - 360);
    } else {
        j.x = StageSize::current().width - 1200;
        j.y = -480;
        shown =
            static_cast<int>(StageSize::current().heightmid - StageSize::current().heightmid * 0.5);
    }
    // Set before the slide starts, so further executejinxes() calls do not begin the same card
    // again.
    state().jinxstate = "draw";
    auto self = std::static_pointer_cast<Jinx>(j.shared_from_this());
    std::weak_ptr<Jinx> weak = self;
    // The way back is scaled by the animation pace as well as by the game speed: with speed 2 and
    // pace 1.25 the card takes 0.25 seconds in and 0.2 out. Neither factor may be zero.
    const double back = 0.5 / (AnimationPace::current().animationspeed * speed);
    slide(self, shown, 0.5 / speed, withdelay ? 0.25 / speed : 0, lumenkitaddons::Easing::backOut,
          [weak, home, back, speed] {
              auto j = weak.lock();
              if (!j) return;
              slide(j, home, back, 0.25 / speed, lumenkitaddons::Easing::backIn, [] {
                  State& s = state();
                  // reset() may have emptied the queue during the slide, in which case there is no
                  // front card to run.
                  if (s.jinxes.empty()) return;
                  s.jinxes.front()->execute();
                  s.jinxstate = "checknext";
              });
          });
}

void JinxApply::checknext() {
    State& s = state();
    // The panel is removed while the card is still in the queue, because erasing it may destroy
    // the Jinx.
    s.jinxes.front()->remove();
    s.jinxes.erase(s.jinxes.begin());
    // Deaths are handled before the hit points are read, so the test below sees the outcome.
    Fight::checktargetdeath();
    const bool down = fallen(Game::player()) || fallen(Game::monster());
    // After a fall the remaining cards stay in the queue, but "end" keeps them from being drawn or
    // run. A further card gets the short delay that the first one does not.
    s.jinxstate = !down && !s.jinxes.empty() ? "start_withdelay" : "end";
}

bool JinxApply::executejinxes() {
    State& s = state();
    if (s.jinxstate == "start" || s.jinxstate == "start_withdelay") {
        if (s.jinxes.empty())
            s.jinxstate = "end";
        else
            beginshow(*s.jinxes.front(), s.jinxstate == "start_withdelay");
    } else if (s.jinxstate == "checknext") {
        // checknext() reads the front card without a test, so an empty queue has to be caught
        // here; a script that resets the jinxes can cause one.
        if (s.jinxes.empty())
            s.jinxstate = "end";
        else
            checknext();
    }
    // Tested after the steps above, so the call that reaches "end" also reports it: an empty queue
    // in "start" returns true straight away.
    if (s.jinxstate != "end") return false;
    s.midturnjinx = false;
    return true;
}

void JinxApply::drawjinxes() {
    State& s = state();
    if (s.jinxstate != "end" && !s.jinxes.empty()) s.jinxes.front()->draw();
}

void JinxApply::reset() {
    State& s = state();
    s.jinxes = {};
    s.jinxstate = "end";
}

const dyn::Class& JinxApply::reflection() {
    using J = JinxApply;
    // jinxes has a getter alone, and it returns a copy of the vector, so a script can inspect the
    // queue but not replace it.
    static const dyn::Class& cls = dyn::ClassBuilder<J>("elements.JinxApply")
                                       .staticField("jinxes", [] { return state().jinxes; })
                                       .staticField(
                                           "jinxstate", [] { return state().jinxstate; },
                                           [](const std::string& v) { state().jinxstate = v; })
                                       .staticField(
                                           "midturnjinx", [] { return state().midturnjinx; },
                                           [](bool v) { state().midturnjinx = v; })
                                       .staticMethod("countdownjinxes",
                                                     [](const std::shared_ptr<Fighter>& f) {
                                                         if (f) countdownjinxes(*f);
                                                     })
                                       .staticMethod("executejinxes", &J::executejinxes)
                                       .staticMethod("drawjinxes", &J::drawjinxes)
                                       .staticMethod("reset", &J::reset)
                                       .build();
    return cls;
}

} // namespace elements
