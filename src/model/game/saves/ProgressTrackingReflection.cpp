// "ProgressTracking" by name.
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "game/saves/ProgressTracking.h"

namespace {

using Marks = std::map<std::string, bool>;

// Builds a new map on every read, so a change made to the returned map does not reach State; the
// whole field has to be assigned back.
dyn::Value mapof(const Marks& marks) {
    dyn::Value out = dyn::Value::map();
    for (const auto& [key, mark] : marks) out.asDict().set(key, dyn::Value(mark));
    return out;
}

// The reverse of mapof. A value that is not a map gives no marks, and checkpostgame then treats
// everything open as new. Other value types are turned into bool by truth().
Marks marksof(const dyn::Value& v) {
    Marks marks;
    if (v.isDict())
        for (const auto& e : v.asDict().entries()) marks[e.first] = e.second.truth();
    return marks;
}

} // namespace

const dyn::Class& ProgressTracking::reflection() {
    // The addresses of jesterrun and endgamereport are bound below on the first call and kept, so
    // the State object must stay in one place. reset() assigns into it and keeps them valid.
    auto& s = state();
    using P = ProgressTracking;
    // Built once, on the first call. The two snapshot maps go through a getter and a setter
    // because they need converting. completedepisodes is wrapped because a function pointer
    // carries no default argument: a null level becomes -1, meaning every level.
    static const dyn::Class& cls =
        dyn::ClassBuilder<P>("ProgressTracking")
            .staticField("jesterrun", &s.jesterrun)
            .staticField("endgamereport", &s.endgamereport)
            .staticField(
                "charunlockedbefore", [] { return mapof(state().charunlockedbefore); },
                [](const dyn::Value& v) { state().charunlockedbefore = marksof(v); })
            .staticField(
                "challengecompletebefore", [] { return mapof(state().challengecompletebefore); },
                [](const dyn::Value& v) { state().challengecompletebefore = marksof(v); })
            .staticMethod("isunlocked", &isunlocked)
            .staticMethod(
                "completedepisodes",
                [](const dyn::Value& l) { return completedepisodes(l.isNull() ? -1 : l.toInt()); })
            .staticMethod("episodecomplete", &episodecomplete)
            .staticMethod("numepisodeswon", &numepisodeswon)
            .staticMethod("gethardbonusroundcount", &gethardbonusroundcount)
            .staticMethod("checkchallengestatus", &checkchallengestatus)
            .staticMethod("unlock", &unlock)
            .staticMethod("resetfornewrun", &resetfornewrun)
            .staticMethod("dicerollchecks", &dicerollchecks)
            .staticMethod("startturnchecks", &startturnchecks)
            .staticMethod("endturnchecks", &endturnchecks)
            .staticMethod("equipmentusechecks",
                          [](const std::shared_ptr<elements::Equipment>& card) {
                              // A null card is dropped here, since equipmentusechecks takes a
                              // reference and reads it at once.
                              if (card) equipmentusechecks(*card);
                          })
            .staticMethod("limitbreakchecks", &limitbreakchecks)
            .staticMethod("enemydefeatedchecks", &enemydefeatedchecks)
            .staticMethod("failedepisodechecks", &failedepisodechecks)
            .staticMethod("episodecompletechecks", &episodecompletechecks)
            .staticMethod("markcharacterasplayed", &markcharacterasplayed)
            .staticMethod("selectepisodecompletecutscene", &selectepisodecompletecutscene)
            .staticMethod("checkpostgame", &checkpostgame)
            .build();
    return cls;
}
