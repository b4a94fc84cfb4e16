/*
 * Holds a fighter's opening and closing words as two small state machines that a caller polls
 * until they report completion, with cleanuplastwords putting both back to the start.
 */
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterHooks.h"
#include "game/state/Game.h"
#include "elements/turns/Fight.h"

namespace elements {

bool Fighter::firstwordscomplete() {
    if (firstwordstate == 0) {
        firstwordstate = 1;
        firstwords_selected = "firstwords1";
    }
    return firstwordstate == 2;
}

bool Fighter::lastwordscomplete(const std::string& key) {
    // The key counts only on the call that finds state 0. Later polls leave the selection alone,
    // even with another key, and return false until the state is 2.
    if (lastwordstate == 0) {
        lastwordstate = 1;
        lastwords_selected = key;
    }
    return lastwordstate == 2;
}

void Fighter::cleanuplastwords() {
    firstwordstate = lastwordstate = 0;
    firstwords_selected.clear();
    lastwords_selected.clear();
    FighterHooks::call(FighterHooks::current().disposewords, *this);
}

std::string Fighter::lastwordstext(const std::string& key) const {
    if (key == "lastwords1") return lastwords1;
    if (key == "lastwords2") return lastwords2;
    if (key == "lastwords3") return lastwords3;
    if (key == "lastwords_iftheywin") return lastwords_iftheywin;
    if (key == "lastwords_endgame") return lastwords_endgame;
    if (key == "lastwords_finale") return Game::state().selectedlastwords_text;
    return "";
}

} // namespace elements
