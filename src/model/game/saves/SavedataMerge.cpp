// Merging a remote copy of a slot into the local one, so that progress only grows, and the
// cloud hooks, which find no cloud in this system.
#include "game/saves/Savedata.h"

#include "dyn/Std.h"
#include "kit/log/Log.h"
#include "lumenkit/Debug.h"

#include <ctime>

namespace {

bool startswith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
bool endswith(const std::string& s, const std::string& e) {
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// How two values of one key combine: BOOL stays true once either copy is true, INT keeps the
// larger number, and NEWER takes the text of the newer copy.
enum class Merge { BOOL, INT, NEWER };

// Only keys that hold "true" or "false" belong under BOOL, because reconcilekeys turns any other
// text there into "false". Among the episode keys, "episode_1_win" is a number and "episode_1" a
// flag. A new key that matches nothing here falls to NEWER, so a progress key needs a rule to be
// kept from going backwards.
Merge mergeof(const std::string& key) {
    for (const char* p : {"accepted_", "challenge_", "cutscene_", "receivedunlock_"})
        if (startswith(key, p)) return Merge::BOOL;
    if (endswith(key, "_playedas")) return Merge::BOOL;
    if (startswith(key, "episode_"))
        return endswith(key, "_win") || endswith(key, "_loss") ? Merge::INT : Merge::BOOL;
    if (key == "jesterepcomplete" || key == "tutorialcomplete") return Merge::BOOL;
    if (key == "jesterquest" || key == "numberofgames" || key == "specialguest") return Merge::INT;
    return Merge::NEWER;
}

// Compares as numbers, so "12" beats "3", but returns the text as it was stored. A text that is no
// number loses to one that is, and two such texts give "0".
std::string intmerge(const std::string& older, const std::string& newer) {
    const dyn::Value a = dyn::Std::parseInt(older), b = dyn::Std::parseInt(newer);
    if (a.isNull() && b.isNull()) return "0";
    if (a.isNull()) return newer;
    if (b.isNull()) return older;
    return a.toInt() > b.toInt() ? older : newer;
}

// Seconds of a "%Y-%m-%d %H:%M:%S" text; none when it is not one.
std::optional<std::time_t> when(const Savedata::Slot& slot) {
    auto at = slot.find("timestamp");
    if (at == slot.end()) return std::nullopt;
    std::tm t{};
    if (!strptime(at->second.c_str(), "%Y-%m-%d %H:%M:%S", &t)) return std::nullopt;
    // Lets mktime work out whether daylight saving applied on that date; the 0 from the
    // initialisation would shift summer times by an hour.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// A copy that cannot be taken in (a version this program does not know, not a record) is
// no progress to throw away: it is kept beside the slot and reported.
void keepunmerged(const std::string& name, const std::string& text, const std::string& problem) {
    const std::string path = Savedata::fname(name);
    if (path.empty())
        lumenkit::Debug::log("ERROR: a copy of the slot \"" + name + "\" could not be read (" +
                             problem + ") and has nowhere to be kept");
    else
        SlotFile::keepaside(path, text, problem);
}

} // namespace

std::string Savedata::reconcilekeys(const std::string& key, const std::string& older,
                                    const std::string& newer) {
    switch (mergeof(key)) {
    case Merge::BOOL: return older == "true" || newer == "true" ? "true" : "false";
    case Merge::INT: return intmerge(older, newer);
    case Merge::NEWER: break;
    }
    return newer;
}

// The by-value newer copy becomes the result, so keys found only there stay as they are. Keys
// found only in the older copy are added, and no key is dropped.
Savedata::Slot Savedata::joinmaps(const Slot& older, Slot newer) {
    for (const auto& [key, value] : older) {
        auto at = newer.find(key);
        if (at == newer.end())
            newer[key] = value;
        else
            at->second = reconcilekeys(key, value, at->second);
    }
    return newer;
}

void Savedata::reconcilefiles(const std::map<std::string, std::string>& files) {
    for (const auto& [file, text] : files) {
        if (text.empty()) continue;
        std::string problem;
        const auto remote = SlotFile::decode(text, problem);
        const std::string name = file.substr(0, file.find(".json"));
        if (!remote) {
            keepunmerged(name, text, problem);
            continue;
        }
        // Reloads so that the merge starts from the file and not from a cached copy. The last slot
        // merged stays current afterwards, so later callers have to choose their own.
        setsavefile(name, true);
        const Slot local = cache();
        const auto tl = when(local), tr = when(*remote);
        // The remote copy counts as newer only with a readable timestamp that is later than the
        // local one, or when the local copy has none. On a tie, or with no timestamps, the local
        // copy wins the NEWER keys.
        const bool remotenewer = tr && (!tl || *tr > *tl);
        state().currdata = remotenewer ? joinmaps(local, *remote) : joinmaps(*remote, local);
        writesave(name, *state().currdata);
    }
}

std::map<std::string, std::string> Savedata::getfilesfromcloud() { return {}; }

// The result of initcloud is only logged; cloudenabled alone decides whether the merge runs.
void Savedata::cloudsync() {
    kit::log::Log::trace(initcloud() ? "Steam Cloud init: Success" : "Steam Cloud init: Failed");
    if (!cloudenabled()) {
        kit::log::Log::trace("Steam Cloud enabled: false");
        return;
    }
    kit::log::Log::trace("Steam Cloud enabled: true");
    reconcilefiles(getfilesfromcloud());
}
