// The flag map, the progress and last-words slots, the pending saves and the settings
// actions that reset or open everything.
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "game/saves/Savedata.h"
#include "dyn/Std.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/config/BuildConfig.h"
#include "kit/log/Log.h"

namespace {

constexpr const char* PROGRESS = "rollmire";
constexpr const char* ENEMIES = "enemyprogress";

const char* const CHALLENGES[] = {"preparedspells", "perfectwin", "firstturn", "tenonesinarow",
                                  "limitbreak",     "nightmare",  "dagger",    "40damage"};
const char* const CHARACTERS[] = {"warrior", "thief", "robot", "inventor", "witch", "jester"};
// These flags hold numbers as text, so resetting and unlocking give them digits instead of "false"
// and "true".
const char* const COUNTERS[] = {"jesterquest", "numberofgames", "specialguest"};

bool iscounter(const std::string& flag) {
    for (const char* c : COUNTERS)
        if (flag == c) return true;
    return false;
}

// The whole key is lowercased: character "Witch" and episode "Rust" give "episode_witch_rust".
// Loading and saving both build it here, so a change of form loses the stored episodes.
std::string episodekey(const std::string& character, const std::string& episode) {
    return Savedata::lower("episode_" + character + "_" + episode);
}

template <class F>
void eachepisode(F&& f) {
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) f(*c, *e);
}

// Writes into the record the episode already holds, so e.progress must be set by then.
void setprogress(elements::templates::EpisodeTemplate& e, std::int32_t win, std::int32_t loss) {
    e.progress->set("win", dyn::Value(win));
    e.progress->set("loss", dyn::Value(loss));
}

} // namespace

// Creates an empty map on first use, so a flag can be written before anything is loaded.
// checkflagvalue and getflagint look at state().progress directly and leave it unset.
Savedata::Flags& Savedata::flags() {
    auto& s = state();
    if (!s.progress) s.progress.emplace();
    return *s.progress;
}

// Loading, saving, resetting and unlocking all walk this list, so a flag left out of it stays in
// memory and never reaches the slot. Cutscene flags are the exception: saveepisodes and
// loadepisodes carry them with their episodes.
std::vector<std::string> Savedata::getflaglist() {
    std::vector<std::string> list = {"tutorialcomplete"};
    for (const char* c : CHALLENGES) {
        list.push_back(std::string("challenge_") + c);
        list.push_back(std::string("accepted_challenge_") + c);
    }
    list.push_back("accepted_challenges");
    for (int n : {1, 3, 6, 9, 12, 15, 18}) list.push_back("accepted_episode" + std::to_string(n));
    list.push_back("accepted_episodeall6");
    for (const char* e : {"curseofgreed", "finderskeepers", "youchooseyoulose", "rust", "countdown",
                          "losersweepers"})
        list.push_back(std::string("accepted_episode_") + e);
    for (const char* kind : {"elimination", "parallel", "bonushardmode"})
        for (int n = 1; n <= 6; ++n)
            list.push_back(std::string("accepted_episode_") + kind + std::to_string(n));
    for (const char* c : CHARACTERS) list.push_back(std::string("receivedunlock_") + c);
    list.push_back("receivedunlock_backstage");
    for (const char* c : CHARACTERS) list.push_back(std::string("bonusround_hardmode_") + c);
    list.push_back("jesterepcomplete");
    for (const char* c : COUNTERS) list.push_back(c);
    return list;
}

void Savedata::flagsafetycheck(const std::string& flag) {
    if (!BuildConfig::state().launch_warnaboutmissingsaveflags) return;
    // Cutscene flags are stored per episode and are not in getflaglist, so they would raise a
    // false warning here.
    if (flag.find("cutscene_") != std::string::npos) return;
    for (const auto& tracked : getflaglist())
        if (tracked == flag) return;
    Mods::alert("Missing Flag Value",
                {"Warning: The \"" + flag + "\" flag is not being tracked by the savefile.",
                 "This progress file will be incorrect."});
}

// Only the exact text "true" counts: a counter holding "7" gives false, so counters are read with
// getflagint.
bool Savedata::checkflag(const std::string& flag) { return checkflagvalue(flag) == "true"; }

std::string Savedata::checkflagvalue(const std::string& flag) {
    flagsafetycheck(flag);
    const auto& p = state().progress;
    // A map not loaded yet and a flag not in it both read as "false", and neither case adds an
    // entry.
    if (!p) return "false";
    auto at = p->find(flag);
    return at == p->end() ? "false" : at->second;
}

void Savedata::setflag(const std::string& flag) {
    kit::log::Log::trace("setting " + flag + " to true");
    flags()[flag] = "true";
    saveprogress();
    flagsafetycheck(flag);
}

void Savedata::clearflag(const std::string& flag, bool requestsave) {
    flags()[flag] = "false";
    // Callers that clear many flags pass false and ask for one save themselves at the end.
    if (requestsave) saveprogress();
    flagsafetycheck(flag);
}

// Changes the map only and asks for no save; the new text reaches the slot with the next progress
// save.
void Savedata::setflagvalue(const std::string& flag, const std::string& text) {
    flags()[flag] = text;
    flagsafetycheck(flag);
}

void Savedata::setflagint(const std::string& flag, std::int32_t value) {
    setflagvalue(flag, std::to_string(value));
}

std::int32_t Savedata::getflagint(const std::string& flag, std::int32_t fallback) {
    flagsafetycheck(flag);
    auto& p = state().progress;
    if (!p) return 0;
    auto at = p->find(flag);
    if (at == p->end()) {
        // Reading an absent flag stores the fallback, so later reads and the next save see it.
        // With no map loaded, the result is 0 and nothing is stored.
        setflagint(flag, fallback);
        return fallback;
    }
    return dyn::Std::leadingInt(at->second);
}

// Names are compared without regard to case; a character with no template counts as not played.
bool Savedata::hasplayedas(const std::string& character) {
    for (const auto& c : Gamedata::state().charactertemplates)
        if (lower(c->name) == lower(character)) return c->playedas;
    return false;
}

std::string Savedata::flagtext() {
    std::string text = "{";
    // A size above 1 means that something already follows the brace, so the first entry gets no
    // comma: {a: true, b: 0}.
    for (const auto& [flag, value] : flags())
        text += (text.size() > 1 ? ", " : "") + flag + ": " + value;
    return text + "}";
}

void Savedata::loadepisodes() {
    for (const auto& c : Gamedata::state().charactertemplates) {
        const std::string played = lower(c->name + "_playedas");
        // A key missing from the slot leaves the template's own value as it is.
        if (saveexists(played)) c->playedas = loadbool(played);
        for (const auto& e : c->episodes) {
            const std::string key = episodekey(c->name, e->episodename);
            // The bare episode key is a marker written by saveepisodes. Without it the episode
            // keeps its present progress, and its cutscene flag is not read either.
            if (!saveexists(key)) continue;
            // A new record has to be in place before setprogress, which fills the one it finds.
            e->progress = elements::templates::EpisodeTemplate::newprogress();
            setprogress(*e, dyn::Std::leadingInt(loadvalue(key + "_win", "")),
                        dyn::Std::leadingInt(loadvalue(key + "_loss", "")));
            if (!e->cutscene.empty()) {
                const std::string flag = "cutscene_" + e->cutscene;
                setflagvalue(flag, loadvalue(flag, "false"));
            }
        }
    }
}

void Savedata::loadprogress() {
    auto& s = state();
    setsavefile(PROGRESS);
    if (BuildConfig::state().debug_forgetprogressoneachlaunch) deletesave(PROGRESS);
    // The map is emptied before loadepisodes, which puts cutscene flags in it; emptying it later
    // would lose them.
    s.progress.emplace();
    loadepisodes();
    // SlotFile takes a slot without a version as current, so it is stamped with the current one.
    // An empty currfile means there is no file to stamp.
    if (!saveexists("version") && !s.currfile.empty()) savevalue("version", SlotFile::VERSION);
    for (const auto& flag : getflaglist()) flags()[flag] = loadvalue(flag, "false");
    kit::log::Log::trace("loading progress: " + flagtext());
}

// Fills the cache of whichever slot is selected and writes nothing itself, so the caller must
// select the progress slot first and write it afterwards.
void Savedata::saveepisodes() {
    Slot& slot = cache();
    for (const auto& c : Gamedata::state().charactertemplates) {
        slot[lower(c->name + "_playedas")] = booltostring(c->playedas);
        for (const auto& e : c->episodes) {
            const std::string key = episodekey(c->name, e->episodename);
            // This marker is what loadepisodes looks for before it reads the win and loss entries.
            slot[key] = "true";
            slot[key + "_win"] = std::to_string(e->progress->get("win").toInt());
            slot[key + "_loss"] = std::to_string(e->progress->get("loss").toInt());
            if (!e->cutscene.empty())
                slot["cutscene_" + e->cutscene] = checkflagvalue("cutscene_" + e->cutscene);
        }
    }
}

// The whole slot is filled in the cache and written once.
void Savedata::reallysaveprogressrightnow() {
    state().requestsaveatnextfade = false;
    // Selecting the slot comes first, because saveepisodes and the reference below both work on
    // the current cache.
    setsavefile(PROGRESS);
    saveepisodes();
    Slot& slot = cache();
    for (const auto& flag : getflaglist()) slot[flag] = checkflagvalue(flag);
    slot["version"] = SlotFile::VERSION;
    writesave(PROGRESS, slot);
    kit::log::Log::trace("saving progress: " + flagtext());
}

void Savedata::loadenemylastwordsprogress() {
    setsavefile(ENEMIES);
    if (BuildConfig::state().debug_forgetsettingsoneachlaunch) deletesave(ENEMIES);
    for (const auto& f : Gamedata::state().fightertemplates)
        f->lastwordprogress = loadint(lower(f->name), 0);
}

void Savedata::reallysaveenemylastwordsprogress() {
    state().requestsaveenemylastwordprogressatnextfade = false;
    setsavefile(ENEMIES);
    Slot& slot = cache();
    // The key is the lowercased fighter name, as in loading; names that differ only in case would
    // share one entry.
    for (const auto& f : Gamedata::state().fightertemplates)
        slot[lower(f->name)] = std::to_string(f->lastwordprogress);
    writesave(ENEMIES, slot);
}

// Each save function clears its own request, so a second call with no new request does nothing.
void Savedata::savepending() {
    if (state().requestsaveatnextfade) reallysaveprogressrightnow();
    if (state().requestsaveenemylastwordprogressatnextfade) reallysaveenemylastwordsprogress();
}

void Savedata::resetprogress() {
    for (const auto& c : Gamedata::state().charactertemplates) c->playedas = false;
    // Episodes are reset in place, so each must already have its progress record.
    eachepisode([](auto&, auto& e) { setprogress(e, 0, 0); });
    for (const auto& flag : getflaglist()) flags()[flag] = iscounter(flag) ? "0" : "false";
    saveprogress();
}

void Savedata::unlockallprogress() {
    for (const auto& c : Gamedata::state().charactertemplates) c->playedas = true;
    eachepisode([](auto&, auto& e) { setprogress(e, 1, 0); });
    // Counters get "7" and the other flags "true".
    for (const auto& flag : getflaglist()) flags()[flag] = iscounter(flag) ? "7" : "true";
    // This has to follow the loop, which has just set the same counter to "7".
    flags()["numberofgames"] = "0";
    saveprogress();
}

void Savedata::resetcutscenes() {
    eachepisode([](auto&, auto& e) {
        // No save is asked for per flag; the single request after the loop covers them all.
        if (!e.cutscene.empty()) clearflag("cutscene_" + e.cutscene, false);
    });
    saveprogress();
}

void Savedata::viewallcutscenes() {
    eachepisode([](auto&, auto& e) {
        if (!e.cutscene.empty()) setflag("cutscene_" + e.cutscene);
    });
    saveprogress();
}
