/*
 * Loads the game data on init and counts the init and update calls in a shared state; both steps
 * can also be reached by name through reflection.
 */
#include "game/LoadStuffStandin.h"

#include "dyn/ClassBuilder.h"
#include "game/Game.h"

LoadStuffStandin::State& LoadStuffStandin::state() {
    static State s;
    return s;
}

void LoadStuffStandin::init() {
    // Counted before the load, so a load that throws still shows as an init.
    ++state().inits;
    Game::loadgamedata();
}

void LoadStuffStandin::update() { ++state().updates; }

const dyn::Class& LoadStuffStandin::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<LoadStuffStandin>("LoadStuffStandin")
                                       .constructor<>()
                                       .staticMethod("init", [] { init(); })
                                       .staticMethod("update", [] { update(); })
                                       .build();
    return cls;
}
