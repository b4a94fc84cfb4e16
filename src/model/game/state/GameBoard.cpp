#include "dyn/Error.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/Fight.h"
#include "game/config/AnimationPace.h"
#include "game/config/BuildConfig.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Data.h"

void Game::animateequipmentintoplace(const dyn::InstancePtr& fighter) {
    auto f = elements::Fighter::of(fighter);
    if (!f) return;
    const double seconds =
        0.5 / (AnimationPace::current().animationspeed * BuildConfig::state().speed);
    // Places are the caller's (giving cards places them): placing again here would put every
    // card at its end at once, and nothing would slide.
    const auto& cards = f->equipment;
    const std::size_t n = cards.size();
    // Temporary cards are put across at once and slide in after the others, from below.
    for (std::size_t i = 0; i < n; ++i) {
        if (cards[i]->temporary_thisturnonly && cards[i]->finalpos)
            cards[i]->x = cards[i]->finalpos->x;
        const auto& c = cards[n - 1 - i];
        // A card with no place on the board stays where it is.
        if (!c->ready || c->column < 0 || !c->finalpos) continue;
        c->playinganimation = true;
        kit::tween::Tweens::Spec spec;
        spec.seconds = seconds;
        spec.delay = c->temporary_thisturnonly ? seconds : 0;
        std::weak_ptr<elements::Equipment> card = c;
        spec.complete = [card] {
            if (auto live = card.lock()) live->playinganimation = false;
        };
        kit::tween::Tweens::shared().to(c,
                                        {elements::FieldSlide::property("x", c->x, c->finalpos->x),
                                         elements::FieldSlide::property("y", c->y, c->finalpos->y)},
                                        std::move(spec));
    }
}

// Beside the board, not the run's state: the fighters and the fight read that state, never
// the reverse.
std::shared_ptr<elements::Fighter> Game::player() { return elements::Fighter::of(state()._player); }

std::shared_ptr<elements::Fighter> Game::monster() {
    return elements::Fighter::of(state()._monster);
}

dyn::InstancePtr Game::getactivefighter() {
    return elements::Fight::state().turn == "player" ? state()._player : state()._monster;
}

std::shared_ptr<elements::Fighter> Game::activefighter() {
    return elements::Fight::state().turn == "player" ? player() : monster();
}
