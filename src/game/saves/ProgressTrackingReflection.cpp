// "ProgressTracking" and "Achievements" by name. The achievement table lists no operation
// that writes its local file, so no script can reach one through Game.achievements.
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "game/saves/Achievements.h"
#include "game/saves/ProgressTracking.h"

namespace {

using Marks = std::map<std::string, bool>;

// Builds a new object on each call, so a script that changes a key of the result changes only its
// copy. To change the marks it has to assign a whole record back to the field.
dyn::Value recordof(const Marks& marks) {
    dyn::Value out = dyn::Value::object();
    for (const auto& [key, mark] : marks) out.asDict().set(key, dyn::Value(mark));
    return out;
}

// The reverse of recordof. The result replaces the old marks instead of merging with them: keys
// missing from the record are gone afterwards, and a value that is not an object, null included,
// gives no marks at all. Values of other types count by their truth.
Marks marksof(const dyn::Value& v) {
    Marks marks;
    if (v.isObject())
        for (const auto& e : v.asDict().entries()) marks[e.first] = e.second.truth();
    return marks;
}

// Copies the record into a fresh object, so writing "achieved" on it from a script leaves the
// table as it was. An unknown id arrives here as a null pointer and becomes a null value.
dyn::Value achievementof(const Achievements::Record* r) {
    if (!r) return dyn::Value();
    dyn::Value out = dyn::Value::object();
    auto& d = out.asDict();
    d.set("id", dyn::Value(r->id));
    d.set("title", dyn::Value(r->title));
    d.set("desc", dyn::Value(r->desc));
    d.set("sort", dyn::Value(r->sort));
    d.set("achieved", dyn::Value(r->achieved));
    return out;
}

} // namespace

const dyn::Class& ProgressTracking::reflection() {
    // The plain fields are bound by address once, so the state has to stay where it is for as long
    // as the class is used; a reset must assign in place. The two mark maps call state() at each
    // access instead, because they need converting both ways.
    auto& s = state();
    using P = ProgressTracking;
    // Built on the first call and kept. A null passed to completedepisodes turns into -1 before
    // the call.
    static const dyn::Class& cls =
        dyn::ClassBuilder<P>("ProgressTracking")
            .staticField("jesterrun", &s.jesterrun)
            .staticField("endgamereport", &s.endgamereport)
            .staticField(
                "charunlockedbefore", [] { return recordof(state().charunlockedbefore); },
                [](const dyn::Value& v) { state().charunlockedbefore = marksof(v); })
            .staticField(
                "challengecompletebefore", [] { return recordof(state().challengecompletebefore); },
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
                              // The check function takes a reference, so a null card has to be
                              // stopped here; the call then does nothing.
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

// Lookups go through achievementof, so scripts receive copies and never a pointer into the table.
// The wrappers also fix the arguments a script may not choose: setAchievement passes false for
// save, although the C++ default is true.
const dyn::Class& Achievements::reflection() {
    using A = Achievements;
    using S = const std::string&;
    static const dyn::Class& cls =
        dyn::ClassBuilder<A>("Achievements")
            .method("getAchievement",
                    [](A& a, S id) { return achievementof(a.getAchievement(id)); })
            .method("setAchievement", [](A& a, S id) { return a.setAchievement(id, false); })
            .method("clearAchievement",
                    [](A& a, S id, bool store, bool here) {
                        // The last parameter, flag, is not offered to scripts and keeps its
                        // default of false.
                        return a.clearAchievement(id, store, here);
                    })
            .method("API_getAchievement", &A::API_getAchievement)
            .method("API_setAchievement", &A::API_setAchievement)
            .method("saveAchievementsToXMLStr", &A::saveAchievementsToXMLStr)
            .staticMethod("allowSteam", &allowSteam)
            .staticMethod("allowCheevos", &allowCheevos)
            .staticMethod("isDebug", &isDebug)
            .staticMethod("modActive", &modActive)
            .build();
    return cls;
}
