#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// One profile file in the storage folder, a flat record of texts, read and written whole.
// A write keeps the file it replaces as NAME.prev and goes through AtomicFile under the
// storage lock, so a crash leaves the old file or the new one. A file that is there but
// cannot be taken in (not JSON, not a record, a version this program does not know) is logged,
// told to the player once, moved aside numbered and never written over; its sound .prev is
// read instead. One that cannot be moved aside stays, and its writes fail saying why.
class SlotFile {
public:
    using Slot = std::map<std::string, std::string>;
    // One step from an older form of a slot to the next; the table runs oldest first.
    struct Upgrade {
        std::string from, to;
        std::function<void(Slot&)> apply;
    };
    struct State {
        // The older versions' slots hold the same keys; reading them by name upgrades them.
        std::vector<Upgrade> upgrades = {{"v1.0", "v1.1", [](Slot&) {}},
                                         {"v1.1", "v1.2", [](Slot&) {}}};
        std::set<std::string> told;                 // files the player was told about
        std::map<std::string, std::string> blocked; // file -> why it is not written
        void reset() { *this = State(); }
    };
    static State& state();

    static constexpr const char* VERSION = "v1.2";
    static constexpr const char* PREVIOUS = ".prev";
    static constexpr const char* ASIDE = ".unreadable";
    static constexpr const char* REMOTE = ".unmerged";

    // The slot's record; empty when the file is missing or nothing sound could be read.
    static Slot read(const std::string& path);
    // False, with why logged, when the file must not or cannot be written.
    static bool write(const std::string& path, const Slot& slot);
    // The same for any whole text: under the storage lock, keeping the old file as .prev.
    static bool writebytes(const std::string& path, const std::string& bytes);
    // The record of a JSON text, brought to the current form; none with problem filled
    // when the text cannot be taken in.
    static std::optional<Slot> decode(const std::string& text, std::string& problem);
    static std::string encode(const Slot& slot);
    // Logs the problem, tells it once and moves the file aside numbered (or blocks it).
    static void setaside(const std::string& path, const std::string& problem);
    // The same for a copy of the slot at path that came from elsewhere: its text is kept
    // beside the slot under the next free aside name, which the slot itself never takes.
    static void keepaside(const std::string& path, const std::string& text,
                          const std::string& problem);

private:
    static std::optional<Slot> readsound(const std::string& path, std::string& problem);
    static bool upgrade(Slot& slot, std::string& problem);
};
