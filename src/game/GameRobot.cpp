#include "dyn/Error.h"
#include "elements/Dice.h"
#include "elements/Fighter.h"
#include "game/Game.h"
#include "game/MechanicsStandin.h"
#include "kit/tween/Tweens.h"

namespace {

constexpr std::int32_t kBottom = 1; // lumenkit.Gfx.BOTTOM

std::shared_ptr<elements::Fighter> robot(const dyn::InstancePtr& fighter, const char* op) {
    auto f = std::dynamic_pointer_cast<elements::Fighter>(fighter);
    if (!f) throw dyn::Error(std::string(op) + " needs a fighter.");
    return f;
}

} // namespace

Game::DicePtr Game::robotroll(const dyn::InstancePtr& fighter, std::optional<double> x,
                              std::optional<double> y) {
    auto f = robot(fighter, "robotroll");
    DicePtr die = f->rolldice(1, kBottom).front();
    if (x && y) {
        // Lands where the counter asks at once, arrival counted like any other die.
        kit::tween::Tweens::shared().stop(die.get(), true);
        die->x = die->targetx = *x;
        die->y = die->targety = *y;
    }
    return die;
}

// combat display: the robot's counter cards light up after a roll.
void Game::robotactivateequipment(const dyn::InstancePtr& fighter) {
    MechanicsStandin::record("robotactivateequipment",
                             robot(fighter, "robotactivateequipment")->name);
}

// game core: the error penalty and the jackpot come with the robot's own rules; an
// overshoot is only flagged.
void Game::robotcheckresult(const dyn::InstancePtr& fighter, double delay) {
    auto f = robot(fighter, "robotcheckresult");
    f->roll_error = f->roll_total > f->roll_target;
    MechanicsStandin::record("robotcheckresult", std::to_string(f->roll_total) + "/" +
                                                     std::to_string(f->roll_target) + " after " +
                                                     std::to_string(delay));
}
