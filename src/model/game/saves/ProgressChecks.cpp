// The checks that fights, cards and the run screens push at fixed moments, the run's
// snapshot of what was open at its start, and the end-of-run report.
#include "elements/turns/Fight.h"
#include "game/saves/ProgressTracking.h"

#include "dyn/Std.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "kit/log/Log.h"
#include "elements/mechanics/Spellbook.h"

#include <algorithm>

namespace {

using elements::Fighter;
using Report = std::vector<std::string>;

bool playersturn() { return elements::Fight::state().turn == "player"; }

// Exact, case-sensitive search. checkpostgame relies on it to leave out what jesterquest or unlock
// already put in the report during the run.
bool inreport(const std::string& entry) {
    const Report& r = ProgressTracking::state().endgamereport;
    return std::find(r.begin(), r.end(), entry) != r.end();
}

// Inserts at index 0, so of several calls the last one ends up first.
void tofront(const std::string& entry) {
    Report& r = ProgressTracking::state().endgamereport;
    r.insert(r.begin(), entry);
}

bool hasnightmare(const Fighter& enemy) {
    if (!enemy.equipmenthistory) return false;
    for (const dyn::Value& entry : *enemy.equipmenthistory) {
        // A history entry that is not an Equipment casts to null and is skipped.
        const auto card = std::dynamic_pointer_cast<elements::Equipment>(entry.instancePtr());
        if (card && Savedata::lower(card->name) == "nightmare") return true;
    }
    return false;
}

} // namespace

// The caller has already worked out the condition. The isunlocked test keeps a completed challenge
// from being reported a second time. unlock does nothing while "challenges" is closed, so a
// condition met before then leaves no trace and must be met again.
void ProgressTracking::check(const std::string& id, bool condition) {
    if (!isunlocked(id) && condition) unlock(id);
}

// Takes the snapshot that checkpostgame compares against. It has to run before the run changes any
// flag, win or played mark, or content opened in between counts as already open and is never
// reported. jesterrun is left as it is.
void ProgressTracking::resetfornewrun() {
    auto& s = state();
    s.endgamereport.clear();
    s.charunlockedbefore.clear();
    s.challengecompletebefore.clear();
    for (const auto& c : Gamedata::state().charactertemplates)
        s.charunlockedbefore[c->name] = isunlocked(c->name);
    for (const auto& t : Gamedata::state().challengetemplates)
        s.challengecompletebefore[t->challenge] = isunlocked(t->challenge);
}

void ProgressTracking::dicerollchecks() {
    const auto& h = Game::state().dicehistory;
    // The size test also protects the index below, which is unsigned and would wrap with fewer
    // than ten rolls.
    bool ten = h && h->size() >= 10;
    // Walks back from the newest roll and stops at the first that is not 1. With 12 rolls it reads
    // indices 11 down to 2.
    for (std::size_t i = 0; ten && i < 10; ++i) ten = (*h)[h->size() - 1 - i].toInt() == 1;
    check("challenge_tenonesinarow", ten);
}

void ProgressTracking::startturnchecks() {
    const auto player = Game::player();
    const auto enemy = Game::monster();
    // The null tests must stay ahead of the reads of player and *enemy, since && stops at the
    // first false.
    check("challenge_nightmare",
          playersturn() && player && enemy && player->hp > 0 && hasnightmare(*enemy));
}

void ProgressTracking::equipmentusechecks(const elements::Equipment& card) {
    // Both limits are inclusive: a dagger at 20 damage this turn passes, at 19 it does not. The 40
    // damage check below takes a card of any name, but counts damagethisscript instead of the
    // turn's total.
    check("challenge_dagger",
          playersturn() && Savedata::lower(card.name) == "dagger" && card.damagethisturn >= 20);
    check("challenge_40damage", playersturn() && card.damagethisscript >= 40);
}

void ProgressTracking::limitbreakchecks() {
    check("challenge_limitbreak",
          static_cast<int>(elements::Fight::state().limitusedthisturn) >= 2);
}

void ProgressTracking::enemydefeatedchecks() {
    endturnchecks();
    const auto player = Game::player();
    const auto enemy = Game::monster();
    // Each check asks only for the fighters it reads.
    check("challenge_perfectwin",
          player && enemy && enemy->level >= 6 && player->hp >= player->maxhp);
    check("challenge_firstturn", playersturn() && elements::Fight::state().turncount == 1);
    if (enemy && enemy->name == "Jester") jesterquest();
}

void ProgressTracking::jesterquest() {
    const std::int32_t run = state().jesterrun;
    if (run == -1) {
        kit::log::Log::trace("Not saving Jester progress, since this was the tutorial battle.");
        return;
    }
    // Stages 0 to 2 become 3, and from 3 on the stage goes up by one: 3 gives 4, 6 gives 7.
    const std::int32_t stage = run >= 3 ? run + 1 : 3;
    Savedata::setflagint("jesterquest", stage);
    Savedata::saveprogress();
    kit::log::Log::trace("Updating Jester progress variable to: " + std::to_string(stage));
    // Reads the flag just written, so a win at run stage 6 stores 7 and opens the Jester at once.
    // This is the same threshold that isunlocked uses for "jester".
    if (Savedata::getflagint("jesterquest") >= 7) {
        tofront("newcharacter_Jester");
        kit::log::Log::trace("We've unlocked the Jester!");
    }
}

// The order matters: the played mark and the win are recorded before checkpostgame, which derives
// what is open from them.
void ProgressTracking::episodecompletechecks() {
    const auto player = Game::player();
    const auto& precast = elements::Spellbook::state().precast;
    // A precast slot holding -1 is not counted as prepared.
    const auto prepared =
        std::count_if(precast.begin(), precast.end(), [](auto p) { return p != -1; });
    check("challenge_preparedspells",
          player && player->layout == elements::EquipmentLayout::SPELLBOOK && prepared >= 4);
    markcharacterasplayed();
    if (const auto& e = RunEpisode::state().activeepisode) {
        e->progress->set("win", dyn::Value(e->progress->get("win").toInt() + 1));
        // Sets the flag that gethardbonusroundcount looks up, with the character in lower case to
        // match its list.
        if (e->level == 6 && Rules::state().upgradeenemyequipment)
            Savedata::setflag("bonusround_hardmode_" + Savedata::lower(e->character));
        Savedata::saveprogress();
    }
    checkpostgame();
    // Added after checkpostgame so that it stands ahead of any new characters in the report.
    tofront("completedepisode");
}

void ProgressTracking::markcharacterasplayed() {
    const auto& e = RunEpisode::state().activeepisode;
    if (!e) return;
    for (const auto& c : Gamedata::state().charactertemplates) {
        if (Savedata::lower(c->name) != Savedata::lower(e->character)) continue;
        // Set on every call, even for a character already played. The immediate save below happens
        // only when playedas changes.
        Savedata::setflag("receivedunlock_" + Savedata::lower(c->name));
        if (c->playedas) continue;
        c->playedas = true;
        Savedata::reallysaveprogressrightnow();
    }
}

// Reports what is open now but was not in the snapshot. A name missing from the snapshot maps
// reads as false through operator[], so it counts as newly open.
void ProgressTracking::checkpostgame() {
    auto& s = state();
    std::map<std::string, bool> challenges, characters;
    for (const auto& t : Gamedata::state().challengetemplates)
        challenges[t->challenge] = isunlocked(t->challenge);
    for (const auto& c : Gamedata::state().charactertemplates)
        characters[c->name] = isunlocked(c->name);
    // Each new character goes to the front, so two opened together appear in reverse template
    // order, while challenges below are appended at the end.
    for (const auto& c : Gamedata::state().charactertemplates) {
        const std::string entry = "newcharacter_" + c->name;
        if (characters[c->name] && !s.charunlockedbefore[c->name] && !inreport(entry))
            tofront(entry);
    }
    if (!isunlocked("challenges")) return;
    for (const auto& t : Gamedata::state().challengetemplates) {
        const std::string entry = "c_" + t->challenge;
        if (challenges[t->challenge] && !s.challengecompletebefore[t->challenge] &&
            !inreport(entry))
            s.endgamereport.push_back(entry);
    }
}

// Choosing a scene also advances saved state (the specialguest counter and the jesterepcomplete
// flag), so a second call for the same episode can give a different scene.
std::string ProgressTracking::selectepisodecompletecutscene() {
    if (isunlocked("endgame")) return "episodecomplete_zizarava_postendgame";
    return isunlocked("jester") ? jesterunlockedcutscene() : jesterlockedcutscene();
}

std::string ProgressTracking::jesterunlockedcutscene() {
    // With the flag at 0, n is 1 and scene special1 is returned; this goes on to special6. At 7
    // the counter is stored but the choice falls through to the scenes below, and from then on n
    // is 8 and nothing more is written.
    const std::int32_t n = Savedata::getflagint("specialguest") + 1;
    if (n <= 7) {
        Savedata::setflagint("specialguest", n);
        Savedata::saveprogress();
        if (n <= 6) return "episodecomplete_special" + std::to_string(n);
    }
    const auto player = Game::player();
    if (!player) {
        kit::log::Log::trace("Error: Player is null, showing generic Ziza Rava wheel cutscene");
        return "episodecomplete_zizarava";
    }
    if (player->name == "Bear") return "episodecomplete_zizarava_bear";
    if (player->name != "Jester") return "episodecomplete_zizarava";
    // The first time the Jester gets here, the flag is unset and the one-time scene below is
    // chosen; later calls return here.
    if (Savedata::checkflag("jesterepcomplete")) return "episodecomplete_zizaravaandjester";
    Savedata::setflag("jesterepcomplete");
    Savedata::saveprogress();
    return "jester_episodecomplete1";
}

std::string ProgressTracking::jesterlockedcutscene() {
    const auto player = Game::player();
    if (!player) {
        kit::log::Log::trace("Error: Player is null, showing generic Ziza Rava wheel cutscene");
        return "episodecomplete_zizarava";
    }
    if (player->name == "Bear") return "episodecomplete_jester_bear";
    // A character with no recorded win gets its own scene: Thief gives "thief_episodecomplete1".
    if (numepisodeswon(player->name) == 0)
        return Savedata::lower(player->name) + "_episodecomplete1";
    return "episodecomplete_jester";
}
