/*
 * Reads, checks, upgrades and writes profile files as flat JSON records. Reading goes through
 * readsound to decode and upgrade; a failure at any of these steps fills problem and leads to
 * setaside and then to the .prev copy. Writing consults the blocked list that setaside fills, so
 * both sides share state().
 */
#include "game/saves/SlotFile.h"

#include "dyn/Dict.h"
#include "dyn/Json.h"
#include "dyn/Std.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/MessageBox.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Debug.h"

#include <nlohmann/json.hpp>

namespace {

using kit::sys::AtomicFile;

// Profile files are small; anything far larger is not ours.
constexpr std::uint64_t LIMIT = 16u << 20;

void tellonce(const std::string& path, const std::string& message) {
    // insert reports whether the path is new, so a second problem with the same path is logged but
    // shows no box.
    if (!SlotFile::state().told.insert(path).second) return;
    kit::sys::MessageBox::show("Saved data could not be read", message);
}

} // namespace

std::optional<SlotFile::Slot> SlotFile::decode(const std::string& text, std::string& problem) {
    dyn::Value doc;
    try {
        doc = dyn::Json::parse(text, "slot");
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
    Slot slot;
    // A JSON null is a valid empty slot, not a problem.
    if (doc.isNull()) return slot;
    if (!doc.isObject()) {
        problem = "not a record";
        return std::nullopt;
    }
    for (const auto& e : doc.asDict().entries())
        slot[e.first] = e.second.isString() ? e.second.asString() : dyn::Std::string(e.second);
    if (!upgrade(slot, problem)) return std::nullopt;
    return slot;
}

// A slot without "version" predates versions and has the current form.
bool SlotFile::upgrade(Slot& slot, std::string& problem) {
    auto at = slot.find("version");
    if (at == slot.end()) return true;
    // One pass is enough because the table runs oldest first: "v1.0" becomes "v1.1" at the first
    // step and "v1.2" at the second. A step out of order would be skipped.
    for (const auto& step : state().upgrades) {
        if (at->second == VERSION) break;
        if (at->second != step.from) continue;
        step.apply(slot);
        slot["version"] = step.to;
        // The step may have changed the map, so the entry is looked up again.
        at = slot.find("version");
    }
    if (at->second == VERSION) return true;
    problem = "unknown version \"" + at->second + "\"";
    return false;
}

std::string SlotFile::encode(const Slot& slot) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : slot) doc[key] = value;
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw and lose the
    // whole save.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<SlotFile::Slot> SlotFile::readsound(const std::string& path, std::string& problem) {
    std::string text;
    if (!AtomicFile::read(path, text, &problem, LIMIT)) return std::nullopt;
    return decode(text, problem);
}

SlotFile::Slot SlotFile::read(const std::string& path) {
    if (path.empty() || !AtomicFile::exists(path)) return {};
    std::string problem;
    if (auto slot = readsound(path, problem)) return *slot;
    lumenkit::Debug::log("ERROR : " + path + ": " + problem);
    // This must come before any later write, which copies the present file to .prev and would
    // replace the sound copy with the unreadable one.
    setaside(path, problem);
    std::string ignored;
    if (auto previous = readsound(path + PREVIOUS, ignored)) {
        lumenkit::Debug::log("Reading the previous copy " + path + PREVIOUS + " instead");
        return *previous;
    }
    return {};
}

void SlotFile::setaside(const std::string& path, const std::string& problem) {
    std::string aside, error;
    std::string told = path + " could not be read (" + problem + ")";
    if (AtomicFile::moveAside(path, ASIDE, aside, error)) {
        told += "; it was kept as " + aside + ".";
    } else {
        state().blocked[path] = problem + "; it could not be moved aside: " + error;
        told += "; it is left as it is and will not be written over.";
    }
    lumenkit::Debug::log(told);
    tellonce(path, told);
}

void SlotFile::keepaside(const std::string& path, const std::string& text,
                         const std::string& problem) {
    std::string told = "A copy of " + path + " could not be read (" + problem + ")";
    std::string aside, error = "a thousand copies are already kept aside";
    for (int number = 1; number <= 1000; ++number) {
        aside = path + REMOTE;
        // The first copy has no number: .unmerged, then .unmerged.2, up to .unmerged.1000.
        if (number > 1) (aside += '.') += std::to_string(number);
        if (AtomicFile::exists(aside)) continue;
        error.clear();
        break;
    }
    // The error is empty only if the loop found a free name; otherwise its starting text is
    // reported.
    if (error.empty() && kit::sys::Storage::lock(&error) && AtomicFile::write(aside, text, &error))
        told += "; it was kept as " + aside + ".";
    else
        told += "; it could not be kept: " + error + ".";
    lumenkit::Debug::log(told);
    tellonce(path + REMOTE, told);
}

bool SlotFile::write(const std::string& path, const Slot& slot) {
    return writebytes(path, encode(slot));
}

bool SlotFile::writebytes(const std::string& path, const std::string& bytes) {
    auto failed = [&](const std::string& why) {
        const std::string what = path.empty() ? "a profile file" : path;
        lumenkit::Debug::log("ERROR: " + what + " was not saved: " + why);
        return false;
    };
    if (path.empty()) return failed("no storage folder");
    if (auto at = state().blocked.find(path); at != state().blocked.end())
        return failed(at->second);
    std::string why;
    if (!kit::sys::Storage::lock(&why)) return failed(why);
    std::string old;
    // With no old file to read, the backup is skipped. If the backup fails, writing stops while
    // the current file is still whole.
    if (AtomicFile::read(path, old, &why, LIMIT) && !AtomicFile::write(path + PREVIOUS, old, &why))
        return failed(why);
    if (!AtomicFile::write(path, bytes, &why)) return failed(why);
    return true;
}
