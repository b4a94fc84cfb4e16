/*
 * Decides whether content is open by matching a lower-cased id against groups of rules, and
 * records completed challenges. isunlocked asks the episode rules first, then the counts, the
 * challenge flags, the fixed ids, the character chain and last the rules built on a character's
 * name. A rule helper returns an empty optional when the id is not its own, which passes the id
 * on; an id that no rule claims is locked. The win counts all go through countepisodes, which
 * reads the templates in Gamedata, while quest stages and flags come from Savedata.
 */
#include "game/saves/ProgressTracking.h"

#include "elements/templates/CharacterTemplate.h"
#include "elements/unlocks/Locked.h"
#include "game/data/Gamedata.h"
#include "game/saves/Savedata.h"
#include "dyn/Std.h"
#include "kit/log/Log.h"

#include <cmath>
#include <optional>

namespace {

using Episode = elements::templates::EpisodeTemplate;

// The order is the unlock order that isunlocked walks for the first five; the Jester stays last
// because a quest opens him instead. The spelling must equal the template names, since played and
// playedcount compare without changing case.
const char* const CHARACTERS[] = {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"};

// rfind from position 0 can match only at the start, so it does not search the rest of the string.
bool startswith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// How many times the episode was won: a number truncated, a flag as 0 or 1, else 0.
std::int32_t wins(const Episode& e) {
    const dyn::Value w = e.progress ? e.progress->get("win") : dyn::Value();
    if (w.isInt()) return w.asInt();
    // NaN and infinity are turned into 0 before the conversion.
    if (w.isFloat()) return std::isfinite(w.asFloat()) ? dyn::Std::floatToInt(w.asFloat()) : 0;
    if (w.isBool()) return w.asBool() ? 1 : 0;
    return 0;
}

// Some template of exactly this name has been played.
bool played(const std::string& name) {
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == name && c->playedas) return true;
    return false;
}

// Counts only templates named in CHARACTERS; others add nothing even when played.
std::int32_t playedcount() {
    std::int32_t n = 0;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const char* name : CHARACTERS)
            if (c->name == name && c->playedas) ++n;
    return n;
}

// Counts distinct won episodes, not wins: an episode won three times adds 1. The predicate sees
// the character template and the episode, and is asked only about episodes already won.
template <class F>
std::int32_t countepisodes(F&& counts) {
    std::int32_t n = 0;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes)
            if (wins(*e) > 0 && counts(*c, *e)) ++n;
    return n;
}

// The capitalised character of a lower-case word, or none.
std::optional<std::string> character(const std::string& word) {
    // Only the table's side is lowered, so the word must already be in lower case.
    for (const char* c : CHARACTERS)
        if (Savedata::lower(c) == word) return std::string(c);
    return std::nullopt;
}

// The number an id ends with after a prefix, 1 to 6; none otherwise.
std::optional<std::int32_t> suffix(const std::string& id, const std::string& prefix) {
    // Exactly one character may follow the prefix: "episode_parallel3" gives 3, while
    // "episode_parallel12" and "episode_parallel0" give none. The size test also means back() is
    // never called on an empty id.
    if (id.size() != prefix.size() + 1 || !startswith(id, prefix)) return std::nullopt;
    const char d = id.back();
    if (d < '1' || d > '6') return std::nullopt;
    return d - '0';
}

std::optional<bool> episodewinrule(const std::string& id) {
    // Keys are lower case because the id arrives lowered. Character and episode names are compared
    // exactly with the template data, "[;]" included.
    static const std::map<std::string, std::pair<const char*, const char*>> rules = {
        {"endgame", {"Backstage", "Backstage"}},
        {"episode_curseofgreed", {"Warrior", "Curse of Greed"}},
        {"episode_finderskeepers", {"Thief", "Finders Keepers"}},
        {"episode_youchooseyoulose", {"Robot", "You Choose[;] You Lose"}},
        {"episode_rust", {"Inventor", "The Inevitability of Rust"}},
        {"episode_countdown", {"Witch", "Countdown"}},
        {"episode_losersweepers", {"Jester", "Losers[;] Weepers"}},
    };
    auto at = rules.find(id);
    if (at == rules.end()) return std::nullopt;
    return ProgressTracking::episodecomplete(at->second.first, at->second.second);
}

std::optional<bool> countrule(const std::string& id) {
    // Won episodes of every level count here: "episode9" opens at nine.
    for (int n : {1, 3, 6, 9, 12, 15, 18})
        if (id == "episode" + std::to_string(n)) return ProgressTracking::completedepisodes() >= n;
    // The digit is the number of wins needed at a fixed level: "episode_elimination3" needs three
    // different level 4 episodes won.
    if (auto n = suffix(id, "episode_elimination"))
        return ProgressTracking::completedepisodes(4) >= *n;
    if (auto n = suffix(id, "episode_parallel"))
        return ProgressTracking::completedepisodes(5) >= *n;
    if (auto n = suffix(id, "episode_bonushardmode"))
        return ProgressTracking::gethardbonusroundcount() >= *n;
    // One level 6 win makes the backstage visible, but six different level 6 episodes are needed
    // to make it available.
    if (id == "backstageisvisible") return ProgressTracking::completedepisodes(6) >= 1;
    if (id == "backstageisavailable") return ProgressTracking::completedepisodes(6) >= 6;
    // Six won episodes must belong to one character; wins spread over several do not add up.
    if (id == "episodeall6") {
        for (const auto& c : Gamedata::state().charactertemplates)
            if (ProgressTracking::numepisodeswon(c->name) >= 6) return true;
        return false;
    }
    return std::nullopt;
}

bool haswonlevel6(const std::string& lowername) {
    for (const auto& c : Gamedata::state().charactertemplates)
        if (Savedata::lower(c->name) == lowername)
            for (const auto& e : c->episodes)
                if (e->level == 6 && wins(*e) > 0) return true;
    return false;
}

// The rules on one character word: hard mode, the episode doors and the played marks.
std::optional<bool> characterrule(const std::string& id) {
    const auto cut = id.find('_');
    if (startswith(id, "hardmode_") && character(id.substr(9))) return haswonlevel6(id.substr(9));
    // "playedaswarrior" is passed over here and, having no underscore, matches no rule below, so
    // isunlocked answers false for it.
    if (startswith(id, "playedas") && id != "playedaswarrior")
        if (auto c = character(id.substr(8))) return played(*c);
    // Must come before substr(cut), which throws when cut is npos.
    if (cut == std::string::npos) return std::nullopt;
    const auto c = character(id.substr(0, cut));
    if (!c) return std::nullopt;
    static const std::map<std::string, std::int32_t> doors = {
        {"_ateliminationround", 2}, {"_atparalleluniverse", 3}, {"_atremix", 4}};
    // The rest keeps its underscore: "witch_atremix" splits into "witch" and "_atremix", which
    // needs four won Witch episodes.
    auto at = doors.find(id.substr(cut));
    if (at == doors.end()) return std::nullopt;
    return ProgressTracking::numepisodeswon(*c) >= at->second;
}

} // namespace

std::int32_t ProgressTracking::completedepisodes(std::int32_t level) {
    return countepisodes(
        [level](auto&, const Episode& e) { return level == -1 || e.level == level; });
}

bool ProgressTracking::episodecomplete(const std::string& character, const std::string& name) {
    return countepisodes([&](auto& c, const Episode& e) {
               return c.name == character && e.episodename == name;
           }) > 0;
}

std::int32_t ProgressTracking::numepisodeswon(const std::string& character) {
    return countepisodes([&](auto& c, auto&) { return c.name == character; });
}

std::int32_t ProgressTracking::gethardbonusroundcount() {
    std::int32_t n = 0;
    // Six flags are checked, so the result is 0 to 6, the same range that suffix accepts for
    // "episode_bonushardmode".
    for (const char* c : {"warrior", "thief", "robot", "witch", "inventor", "jester"})
        if (Savedata::checkflag(std::string("bonusround_hardmode_") + c)) ++n;
    return n;
}

bool ProgressTracking::isunlocked(const std::string& raw) {
    const std::string id = Savedata::lower(raw);
    // A rule that knows the id settles it, even with false; only an empty optional moves on.
    if (auto r = episodewinrule(id)) return *r;
    if (auto r = countrule(id)) return *r;
    if (startswith(id, "challenge_") && id.size() > 10) {
        // A challenge id missing from the flag list stays locked, whatever its flag holds.
        for (const auto& flag : Savedata::getflaglist())
            if (flag == id) return Savedata::checkflag(id);
        return false;
    }
    if (id == "onlywarrior") {
        // Calls back into isunlocked with plain character names, which never lead to "onlywarrior"
        // again, so the recursion ends.
        for (const char* c : {"thief", "robot", "inventor", "witch", "jester"})
            if (isunlocked(c)) return false;
        return true;
    }
    if (id == "showthatepisodesneedfivecharacterstounlock") return playedcount() >= 2;
    if (id == "challenges" || id == "episodes") return playedcount() >= 5;
    if (id == "jester") return Savedata::getflagint("jesterquest") >= 7;
    // The chain: each character opens once every one before it has been played.
    for (std::size_t i = 0; i < 5; ++i) {
        if (id != Savedata::lower(CHARACTERS[i])) continue;
        // For the Warrior this loop is empty, so he is always open. "robot" is index 2 and needs
        // both the Warrior and the Thief played.
        for (std::size_t j = 0; j < i; ++j)
            if (!played(CHARACTERS[j])) return false;
        return true;
    }
    if (auto r = characterrule(id)) return *r;
    return false;
}

// Copies the answers into the templates, which do not follow later changes until this runs again.
// A locked challenge is never accepted, even if its accepted flag is set.
void ProgressTracking::checkchallengestatus() {
    for (const auto& t : Gamedata::state().challengetemplates) {
        t->unlocked = isunlocked(t->challenge);
        t->accepted = t->unlocked && Savedata::checkflag("accepted_" + t->challenge);
    }
}

// Does not test whether the challenge is already done, so a direct call can report it twice; check
// does that test first. The id should be lower case, since isunlocked lowers it before looking up
// the flag set here.
void ProgressTracking::unlock(const std::string& id) {
    if (!isunlocked("challenges")) return;
    std::string text;
    for (const auto& line : elements::Locked::getchallengetext(id))
        text += (text.empty() ? "" : " ") + line;
    kit::log::Log::trace("Completed challenge: " + text);
    state().endgamereport.push_back("c_" + id);
    Savedata::setflag(id);
    Savedata::saveprogress();
}
